// The records of a table as lines of text.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/context.h"
#include "platform/table/table.h"

namespace quarn {

class Writer;

struct Listing {
  std::string fields;     // a comma list of expressions; every field when empty
  std::string condition;  // every record when empty
  bool record_numbers = false;
  bool plain = false;  // no heading, and nothing between the values
  // Is told each record's line, without its line end.
  std::function<void(Row, std::string_view)> on_line;
};

// Appends to out CR LF, the heading and one line per record, with tabs between the values. Deleted records are listed
// like the others. Throws Error.
void listfields(Context& context, const Table& table, const Listing& listing, Writer& out);

enum class ListingFile { Create, Append };

// The same into a file. Appending overwrites a final 0x1A. When the file cannot be opened, says so and returns false;
// any other failure is thrown, and leaves a file that was to be created anew as it was.
bool listfields(Context& context, const Table& table, const Listing& listing, const Path& file,
                ListingFile mode = ListingFile::Create);

// Writes a finished text in the same way, but throws every failure.
void write_listing_file(Context& context, const Path& file, ListingFile mode, std::string_view text);

}  // namespace quarn

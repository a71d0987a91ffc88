// Finding elements by the letters that are typed for their names: 张三 by "zs".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/context.h"
#include "platform/table/table.h"

namespace quarn {

// The undeleted elements of a table. Both columns have one cell for each of the records.
struct NameLookup {
  Rows records;
  Column names;
  Column codes;  // their keys, where those serve as codes
};

struct NameMatches {
  Rows records;
  Column names;  // one for each of the records
};

// The code of each name: the one that the name-code table holds, else a new one, which is added to that table.
Column hzdmreplace(Context& context, const Column& names);

// Throws the unknown name Error when the table lacks the name field.
NameLookup createxmdmdbf(Context& context, const Table& elements);

// The elements whose name holds typed, if that begins with a Chinese character; else those whose code holds it, a blank
// standing for any letter, or whose key it is. Tells the user when there are none.
NameMatches find_names(Context& context, const NameLookup& lookup, std::string_view typed);

// How many typed bytes make a whole code.
std::size_t name_code_length(const Settings& settings);

}  // namespace quarn

// Pieces of the text reports, in which a line end comes before each line rather than after it.
#pragma once

#include <string>
#include <string_view>

#include "core/context.h"
#include "core/tables/listing.h"
#include "platform/table/table.h"

namespace quarn {

inline constexpr char kFormFeed = '\f';

// Starts a new line with text.
void add_line(std::string& report, std::string_view text = {});

// What listfields writes.
std::string listing_text(Context& context, const Table& table, const Listing& listing = {});

// A card for each record: its number, a line for each field, and an empty line.
std::string listtocardtxt(const Table& table);

// Adds text to the end of a file. When that fails, says so and returns false.
bool fileappendtext(Context& context, const Path& file, std::string_view text);

// text without the characters that a file name cannot have on every system.
std::string legalfilename(std::string_view text);

}  // namespace quarn

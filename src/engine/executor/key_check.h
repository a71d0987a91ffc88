// Warnings about a record set whose keys do not fit those of the table that reads it.
#pragma once

#include <string>

#include "engine/executor/join.h"

namespace quarn {

// Writes to the screen log how many of the set's records meet none of the table's, and how many repeat a key.
void log_key_check(Context& context, const Join& join, const std::string& set, const std::string& table_name);

}  // namespace quarn

// A table's files as a whole, for callers that want an answer rather than an Error. TableStore does the work.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/context.h"
#include "platform/value/value.h"

namespace quarn {

// The accessory information of the named table; empty when it has none or cannot be read.
std::string fhreadaccessory(Context& context, std::string_view table);
// False when the accessory file could not be written, and is as it was.
bool fhwriteaccessory(Context& context, std::string_view table, std::string_view accessory);

// Move or copy a table with its memo and accessory files. False, with the old files kept, when that fails.
bool renamedbffpt(Context& context, std::string_view from, std::string_view to);
bool copydbffpt(Context& context, std::string_view from, std::string_view to);

// What windows show after "文件类型:" for a table that begins with this byte; empty for 0.
std::string table_version_text(std::uint8_t version_byte);
// The same for a file; empty when it cannot be read.
std::string dbffiletype(Context& context, const Path& file);

// Appends count copies of a record to a table file: a blank one for an empty value, the record of that number, or one
// given by its stored bytes. With a first number other than 0, the records end in consecutive numbers. Throws Error.
// This serves scripts; C++ callers append to a Table.
void fhappenddata(Context& context, std::string_view table, const Value& record, std::uint32_t count,
                  std::int64_t first_number = 0);

}  // namespace quarn

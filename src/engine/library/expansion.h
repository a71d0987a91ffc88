// Replacing the references to named record sets and conditions by what they stand for.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/host.h"
#include "engine/library/definitions_library.h"

namespace quarn {

// Before the table name of a record set whose one record is related to every record it meets.
inline constexpr char kSingleRecordMark = '\x0E';

// The record sets that the current table editor supplies.
enum class EditorSet { VisibleRecords, CurrentRecord };
// The name of a table that holds those records; nothing when no table editor is current.
using EditorSetTables = std::function<std::optional<std::string>(EditorSet)>;

// Expands every <<记录集.…>> and [条件.…] outside quotes, and those inside the definitions, and dates the definitions
// used. A missing one is reported to the host: a record set vanishes, a condition is false. Without editor_tables the
// editor's record sets stay as they are written. Gives "" for a result that is blank or "()". Throws Error, without
// reporting it, for a definition that refers to itself.
std::string extendcondi(DefinitionsLibrary& library, Host& host, std::string_view text,
                        const EditorSetTables& editor_tables = {});
// Expands the [条件.…] only, those inside them too, and leaves every record set as it is written.
std::string expand_conditions(DefinitionsLibrary& library, Host& host, std::string_view text);

}  // namespace quarn

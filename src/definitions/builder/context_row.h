// What the rows of the expression builder's context list stand for.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/library/definitions_library.h"
#include "platform/table/table.h"

namespace quarn {

enum class ContextRowKind { Field, ValueGrouping, ComputedField, Condition, ScriptField, ScriptCondition };

ContextRowKind kind_of_row(std::string_view row);

// The type letter of a row's values, for the records of table.
char row_type_letter(const DefinitionsLibrary& library, const Table& table, std::string_view row);

// What stands behind a flag of a computed field: its condition, or the description of the custom expression.
std::string fz3somevalue(const DefinitionsLibrary& library, std::string_view reference, std::string_view flag);

// The text of the named condition that the row refers to; any other row as it is.
std::string condition_definition(const DefinitionsLibrary& library, std::string_view row);

// How a value grouping is applied to another field; empty for other rows.
std::string row_tool_tip(std::string_view row);

// The rows added up; as display texts unless they are all texts or all numbers.
std::string sum_of_rows(const DefinitionsLibrary& library, const Table& table, std::span<const std::string> rows);

// The type-ahead code of each row: its pinyin initials, without the brackets of a reference.
std::vector<std::string> list3pycreate(std::span<const std::string> rows);

// What a typed text adds to the letters of a type-ahead; nothing when it is no letter, digit or punctuation.
std::optional<char> type_ahead_letter(std::string_view typed);

}  // namespace quarn

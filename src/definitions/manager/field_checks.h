// The tests that the extended field editors make of what is entered. Each tells the user what it finds wrong.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace quarn {

// Whether the condition of the grouping with that reference can be evaluated on base. An empty one can. One that reads
// the grouping's parameters, which have no values before a reference gives them, is tried for what they do not decide.
bool check_rule_condition(Engine& engine, const Table& base, std::string_view reference, std::string_view condition);
// Whether base has every field that the condition of the grouping with that reference uses.
bool check_rule_fields(Engine& engine, const Table& base, std::string_view reference, std::string_view condition);

// The type letter of the value of the custom field with that reference, found on a blank record of base; empty, after
// a message, when it cannot be computed. A field whose parameters the expression or key pair reads takes the type
// that it has with some value for each of them: a number, else a text, a logical value or a date.
std::string custom_field_type(Engine& engine, const Table& base, std::string_view reference,
                              std::string_view expression, std::string_view key_pair);

// A table to take conditions or flags from, if it can be read and has those fields.
std::optional<Table> read_table_with_fields(Engine& engine, const Path& file, const std::vector<std::string>& fields);

}  // namespace quarn

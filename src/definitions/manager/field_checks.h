// The tests that the extended field editors make of what is entered. Each tells the user what it finds wrong.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace quarn {

// Whether the condition of the grouping with that reference can be evaluated on base. An empty one can, and so can
// one that reads the grouping's parameters, which have no values before a reference gives them.
bool check_rule_condition(Engine& engine, const Table& base, std::string_view reference, std::string_view condition);
// Whether base has every field that the condition of the grouping with that reference uses.
bool check_rule_fields(Engine& engine, const Table& base, std::string_view reference, std::string_view condition);

// The type letter of a custom field's value, found on a blank record of base; empty when it cannot be computed.
std::string custom_field_type(Engine& engine, const Table& base, std::string_view expression,
                              std::string_view key_pair);

// A table to take conditions or flags from, if it can be read and has those fields.
std::optional<Table> read_table_with_fields(Engine& engine, const Path& file, const std::vector<std::string>& fields);

}  // namespace quarn

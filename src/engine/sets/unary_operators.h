// The record-set operators that take one table and a list of arguments. Each fails when no item of a list that it needs
// can be computed.
#pragma once

#include <string_view>

#include "engine/engine.h"

namespace quarn {

// "1".
Table first_record(const Table& table);

// "!": the first record of each combination of the items; without a list, of each element key.
Table unique_records(Engine& engine, const Table& table, std::string_view list);

// "*": the table followed by the computed items; for the list "-", with its numbers negated.
Table computed_columns(Engine& engine, const Table& table, std::string_view list);

// ":": the listed fields, "*" standing for all others, or after "!" all but those. Without a list, the fields that hold
// some value; for "!" alone, those that hold none.
Table selected_columns(const Table& table, std::string_view list);

// "%": the records in the order of the list, followed by its computed items; without a list, in reverse order.
Table sorted_records(Engine& engine, const Table& table, std::string_view list);

}  // namespace quarn

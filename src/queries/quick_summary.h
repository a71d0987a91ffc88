// The texts of the quick summaries, which go to the screen log. Deleted records count like the others.
#pragma once

#include <optional>
#include <string>

#include "engine/engine.h"

namespace quarn {

// For each field its sum and the number of its values other than 0, or the number of those that are not empty.
std::string field_totals(const Table& table);

// The same for each item of an expression list that can be computed; nothing when none can.
std::optional<std::string> expression_totals(Engine& engine, const Table& table, std::string_view list);

// The field names, and a line of values for each record.
std::string record_values(const Table& table);

// A line with the field's name and all its values.
std::string gather1fieldvalue(const Column& column);

// Logs a summary and says so; without one, says that there was nothing to sum up.
void show_summary(Context& context, const std::optional<std::string>& summary);

// Shows the field totals of a table file, which may be open in an editor. The path may be empty.
void summarize_table_file(Context& context, const Path& file);

}  // namespace quarn

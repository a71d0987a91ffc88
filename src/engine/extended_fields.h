// The values of extended fields: [字段.F.G], [字段.F(F2).G], [字段..G] and [字段..G(values)].
#pragma once

#include <optional>
#include <string_view>

#include "engine/engine.h"

namespace quarn {

// The flag, or the custom value, of each record of table. Nothing when it cannot be computed; but a value grouping
// without a definition is reported and gives blank flags. Messages call the table table_name. current_row says that
// table is a copy of the current record of the editor in front (Linking::current_row).
std::optional<Column> extended_field_column(Engine& engine, const Table& table, std::string_view reference,
                                            std::string_view table_name = {}, bool current_row = false);

// Adds those values to table under the given name, or replaces the column of that name.
bool sjkfz(Engine& engine, Table& table, std::string_view reference, std::string_view column,
           std::string_view table_name = {});

// A column as text: the stored characters of numbers and logicals, C(10) for dates and C(24) for date-times.
Column altertablefieldc(const Column& column);

}  // namespace quarn

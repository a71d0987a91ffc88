// The kinds of new table. Each is temporary until it is first saved. Those that can fail say why and give nothing.
#pragma once

#include <optional>
#include <string_view>

#include "core/settings/settings.h"
#include "editor/files/opening.h"

namespace quarn {

// With the elements' name and key fields.
std::optional<TableToOpen> new_element_fields_table(Context& context);
// The same with 应处理额 between them.
std::optional<TableToOpen> new_supplement_table(Context& context);
// Of that many text columns.
TableToOpen new_plain_table(Context& context, int columns);
std::optional<TableToOpen> new_table_from_template(Context& context, const TableTemplate& model);
// From definitions such as 姓名 C(8),金额 N(10,2), separated by commas or line ends.
std::optional<TableToOpen> createdbffilewithstring(Context& context, std::string_view text);

enum class WithAccessory { No, Yes };

// With the editor's columns. Without its accessory information, it asks whether to take the marked columns only.
std::optional<TableToOpen> new_table_like(const Document& document, WithAccessory accessory);

enum class EmptyColumns { Keep, Drop };

// The editor's selection, or else its view.
std::optional<TableToOpen> outtoanewactivedbf(const Document& document, EmptyColumns empty_columns);

}  // namespace quarn

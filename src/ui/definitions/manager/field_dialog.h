// The frame that the extended field editors share.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/table/table.h"
#include "ui/widgets/dialog.h"
#include "ui/widgets/layouts.h"

namespace quarn {

struct Shell;

// Only 取消 and the close box cancel it: Escape would throw away too much.
class FieldDialog : public Dialog {
 public:
  explicit FieldDialog(std::string_view caption);

  // content, above a row of the tools, 确定 and 取消. 确定 closes the dialog when may_close says so.
  void lay_out(const LayoutItems& content, LayoutItems tools, std::function<bool()> may_close);
};

// Lets the user pick rows, by a double click or 确定, until take accepts one. False when the user gives up.
bool pick_in_field_dialog(std::string_view caption, std::vector<std::string> rows, std::function<bool(int row)> take);

// Asks for a table with those fields to take conditions or flags from.
std::optional<Table> ask_for_flag_table(Shell& shell, const std::vector<std::string>& fields);

}  // namespace quarn

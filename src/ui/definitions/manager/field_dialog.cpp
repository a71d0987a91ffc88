/*
 * Provides the frame of the field editors, a pick list built on it and a question for a table to
 * import. lay_out() puts the editor's content above the buttons and asks may_close before
 * accepting, so an editor can hold back 确定 until its last text is stored.
 */
#include "ui/definitions/manager/field_dialog.h"

#include <QKeyEvent>

#include "definitions/manager/field_checks.h"
#include "ui/core/file_dialogs.h"
#include "ui/core/shell.h"
#include "ui/widgets/widgets.h"

namespace quarn {

FieldDialog::FieldDialog(std::string_view caption) : Dialog("editfz", caption) {
  intercept_event(this, QEvent::KeyPress,
                  [](QEvent& event) { return static_cast<QKeyEvent&>(event).key() == Qt::Key_Escape; });
  set_initial_size(760, 520);
}

void FieldDialog::lay_out(const LayoutItems& content, LayoutItems tools, std::function<bool()> may_close) {
  const auto confirm = [this, may_close] {
    if (may_close()) accept();
  };
  tools.insert(tools.end(), {kStretch, make_button("Command2", "确定"_gbk, confirm),
                             make_button("Command3", "取消"_gbk, [this] { reject(); })});
  setLayout(vbox({grow(vbox(content)), hbox(tools)}));
}

bool pick_in_field_dialog(std::string_view caption, std::vector<std::string> rows, std::function<bool(int row)> take) {
  FieldDialog dialog(caption);
  auto* list = new ListBox("List1", std::move(rows));
  // Shared by the double click and 确定; without a current row take is not called, and the dialog
  // stays open.
  const auto take_current = [&] { return list->current() >= 0 && take(list->current()); };
  list->on_double_click([&] {
    if (take_current()) dialog.accept();
  });
  dialog.lay_out({grow(list)}, {}, take_current);
  dialog.set_initial_size(520, 420);
  return dialog.run();
}

std::optional<Table> ask_for_flag_table(Shell& shell, const std::vector<std::string>& fields) {
  const Path file = GetFileName(shell.context, "数据表(*.dbf):*.dbf;所有文件(*.*):*.*"_gbk,
                                "请输入含有“条件”和“分组标志”的字段数据表以便导入"_gbk);
  // Nothing comes back either when no file was chosen or when reading it gives no table.
  return file.empty() ? std::nullopt : read_table_with_fields(shell.engine, file, fields);
}

}  // namespace quarn

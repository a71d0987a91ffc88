/*
 * Lets the user type, pick or browse for a table, and reports through on_named_ when Enter is
 * pressed, the box is left or the file dialog returns.
 */
#include "ui/scripts/dialogs/table_box.h"

#include "platform/files/file_operations.h"
#include "platform/table/table_store.h"
#include "ui/core/file_dialogs.h"

namespace quarn {

// The base class gets a copy of on_named before the member takes the original, so the order of
// initialisation matters.
TableBox::TableBox(const StatementTables& tables, const std::vector<std::string>& dbflist, std::string_view name,
                   Action on_named)
    : ComboBox("table", {}, on_named), tables_(tables), on_named_(std::move(on_named)) {
  on_signal(make_editable(), &QLineEdit::returnPressed, on_named_);
  set_items(dbflist);
  set_value(name);
  on_leave(this, this, on_named_);
}

// Analyses a name once and repeats the remembered answer until the name changes.
bool TableBox::resolve() {
  if (resolved_.change_to(name())) readable_ = tables_.comboanalyzefile(name());
  return readable_;
}

// The button keeps a reference to context, which must outlive it.
QPushButton* TableBox::make_file_button(Context& context, std::string_view caption) {
  return make_button("choose_table", caption, [this, &context] { inputcombo1file(context); });
}

void TableBox::inputcombo1file(Context& context) {
  const Path file = predirgetfile(context, "数据表文件(*.dbf):*.dbf;所有文件(*.*):*.*"_gbk, "输入数据表文件名"_gbk);
  // A cancelled dialog or a file that does not exist leaves the name as it was, yet on_named_
  // still runs.
  if (!file.empty() && file_exists(context.files, file)) set_value(TableStore::name_of(file));
  on_named_();
}

}  // namespace quarn

/*
 * Shows the decomposed formulas of a script's computed tables as editable text, one table at a
 * time, and exports them. Choosing a table regenerates the text through the engine; copying and
 * exporting take the text from the box, so the user's edits count. as_list_ records which of the
 * two layouts the box holds and must change together with the text.
 */
#include "ui/scripts/decomposition_window.h"

#include "core/files/save_name.h"
#include "scripts/formula_decomposition.h"
#include "ui/core/file_dialogs.h"
#include "ui/core/shell.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

class DecompositionWindow : public Dialog {
 public:
  DecompositionWindow(Shell& shell, std::vector<ComputedTable> tables);

 private:
  // at() throws when no table is selected, because the combo box's index of -1 becomes a huge
  // unsigned number.
  const ComputedTable& chosen() const { return tables_.at(dbflist_->currentIndex()); }
  void show_table();
  void switch_form();
  void set_form(bool as_list);
  void copy_text();
  void export_table();

  Shell& shell_;
  std::vector<ComputedTable> tables_;
  // Its callback uses text_ and switch_form_, which are initialized after it.
  ComboBox* dbflist_ = new ComboBox("dbflist", {}, [this] { show_table(); });
  TextBox* text_ = new TextBox("lines");
  QPushButton* switch_form_ = make_button("switch_form", {}, [this] { switch_form(); });
  bool as_list_ = false;
};

DecompositionWindow::DecompositionWindow(Shell& shell, std::vector<ComputedTable> tables)
    : Dialog("decomposition", "应变字段可按公式中记录集来源分解导出，注意此时关联字段均应为默认关联"_gbk),
      shell_(shell),
      tables_(std::move(tables)) {
  for (const ComputedTable& table : tables_) dbflist_->addItem(to_qt(table.name));
  set_tip(text_, "每行一个字段表达式。可编缉"_gbk);
  on_event(text_, QEvent::FocusIn, [this] { set_background(text_, Qt::white); });
  set_form(false);
  setLayout(vbox({hbox({"选择数据表"_gbk, grow(dbflist_)}), grow(text_),
                  hbox({switch_form_, make_button("copy", "复制文字至剪贴板"_gbk, [this] { copy_text(); }),
                        make_button("export", "导出为含以上字段的文件"_gbk, [this] { export_table(); }), kStretch,
                        make_button("cancel", "取消"_gbk, [this] { reject(); })})}));
  set_initial_size(780, 520);
  // Deferred, so the first text is produced after the constructor has returned.
  run_later(this, [this] { show_table(); });
}

// Replaces the whole text, so edits made for the previous table are lost, and returns to one field
// per line.
void DecompositionWindow::show_table() {
  set_form(false);
  text_->set_value(decomposition_text(shell_.engine, chosen()));
}

// Converts the current text instead of regenerating it, which keeps the user's edits. The
// conversion depends on the old as_list_, so set_form comes last.
void DecompositionWindow::switch_form() {
  const std::string text = text_->value();
  text_->set_value(as_list_ ? decomposition_as_lines(text) : decomposition_as_list(text));
  set_form(!as_list_);
}

// The button's caption names the layout that a press would switch to, not the one on display.
void DecompositionWindow::set_form(bool as_list) {
  as_list_ = as_list;
  set_caption(switch_form_, as_list ? "显示为每行一个字段(表达式)"_gbk : "显示为逗号分隔的字段(表达式)列表"_gbk);
}

void DecompositionWindow::copy_text() {
  set_clipboard_text(text_->value());
  // Yellow marks the text as copied until the box next gets the focus, when the FocusIn handler
  // turns it white again.
  set_background(text_, Qt::yellow);
}

void DecompositionWindow::export_table() {
  const std::string filter = "电子表格(*.xls):*.xls;数据表(*.dbf):*.dbf;文本文件(*.txt):*.txt"_gbk;
  const Path chosen_file = predirgetfile(shell_.context, filter, "另存为文件"_gbk, FileUse::Save);
  if (chosen_file.empty()) return;
  const SaveName output = chkfilename(shell_.context, chosen_file.with_default_extension("xls"));
  // The window closes only after a successful export. A refused name or a failed export leaves it
  // open with the text intact.
  if (output && export_decomposition(shell_.engine, chosen(), text_->value(), output.file)) accept();
}

}  // namespace

void show_formula_decomposition(Shell& shell, std::string_view script) {
  if (auto tables = computed_tables(shell.engine, script)) DecompositionWindow(shell, std::move(*tables)).run();
}

}  // namespace quarn

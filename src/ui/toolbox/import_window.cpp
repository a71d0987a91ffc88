#include "ui/toolbox/import_window.h"

#include "core/host.h"
#include "core/screen_log.h"
#include "core/tables/temp_names.h"
#include "platform/files/file_operations.h"
#include "platform/table/table_store.h"
#include "platform/text/gbk.h"
#include "ui/core/file_dialogs.h"
#include "ui/toolbox/import_field_grid.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

class ImportWindow : public Dialog {
 public:
  explicit ImportWindow(Shell& shell);

 private:
  void choose_workbook();
  void choose_sheet();
  void import_sheet();
  SheetTexts read_chosen_sheet() const;
  void show_fields(std::vector<ImportField> fields);
  // Runs a step that waits for the spreadsheet program, and reports its failure.
  void attempt(const Action& step);

  Shell& shell_;
  Context& context_ = shell_.context;
  Path workbook_;
  std::vector<std::string> sheet_names_;  // UTF-8
  std::size_t chosen_sheet_ = 0;
  QLabel* source_ = make_note("Label1", "");
  ListBox* sheets_ = new ListBox("List1");
  ImportFieldGrid* grid_ = new ImportFieldGrid;
  QPushButton* import_ = make_button("import", "按照以上确定的各列字段名导入数据"_gbk, [this] { import_sheet(); });
};

ImportWindow::ImportWindow(Shell& shell) : Dialog("importxlstodbf", "电子表格导入生成数据文件"_gbk), shell_(shell) {
  set_title_buttons(*this, Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  QLabel* sheet_help = make_note(
      "Label2",
      "先选择欲导入数据的工作表(该表中第一行系字段名，第二行开始为各记录数据；在导入前先令各列有合适的列宽）"_gbk);
  QLabel* type_help =
      make_note("Label3", "字段类型(C字符型 N数字型 D日期型 T日期时间型 L逻辑型),长度(每个汉字长度为2）"_gbk);
  setLayout(vbox({hbox({make_button("choose", "选择电子表格"_gbk, [this] { choose_workbook(); }), grow(source_)}),
                  sheet_help, grow(hbox({grow(sheets_), grow(grid_, 4)})), type_help,
                  hbox({kStretch, import_, make_button("quit", "退出"_gbk, [this] { close(); })})}));
  set_initial_size(760, 480);
  sheets_->on_click([this] { choose_sheet(); });
  sheets_->on_enter([this] { choose_sheet(); });
  show_fields({});
}

void ImportWindow::choose_workbook() {
  const Path chosen =
      GetFileName(context_, "电子表格(*.xls,*.xlsx):*.xls,*.xlsx;所有文件(*.*):*.*"_gbk, "选择电子表格文件"_gbk);
  if (!file_exists(context_.files, chosen)) return;
  workbook_ = chosen;
  set_caption(source_, workbook_.text());
  sheets_->set_items({});
  show_fields({});
  attempt([this] {
    sheet_names_ = context_.spreadsheets.sheet_names(workbook_);
    sheets_->set_rows(static_cast<int>(sheet_names_.size()),
                      [this](int row) { return Path::from_native(sheet_names_[row]).text(); });
  });
}

void ImportWindow::choose_sheet() {
  if (sheets_->current() < 0) return;
  chosen_sheet_ = sheets_->current();
  show_fields({});
  set_tip(sheets_, sheets_->current_item());
  set_caption(source_, sheets_->current_item() + "<" + workbook_.text());
  attempt([this] { show_fields(propose_fields(read_chosen_sheet())); });
}

void ImportWindow::import_sheet() {
  std::vector<ImportField> fields = grid_->fields();
  replace_illegal_names(fields);
  show_fields(fields);
  if (const std::optional<std::size_t> repeated = repeated_name(fields)) {
    context_.host.message("!!不可出现重复字段名："_gbk + fields[*repeated].field_name + "\n请修改之"_gbk);
    grid_->focus_name(*repeated);
    return;
  }
  std::string name;
  attempt([&] {
    // Read again, since the user may have saved the workbook meanwhile.
    const ImportedTable imported = import_records(read_chosen_sheet(), fields);
    if (!imported.losses.empty()) screendisp(context_, imported.losses);
    name = store_temp_table(context_, imported.table);
  });
  if (!name.empty()) shell_.services.open_table(context_.tables.locate(name));
}

SheetTexts ImportWindow::read_chosen_sheet() const {
  return context_.spreadsheets.read_sheet(workbook_, sheet_names_.at(chosen_sheet_));
}

void ImportWindow::show_fields(std::vector<ImportField> fields) {
  import_->setEnabled(!fields.empty());
  grid_->set_fields(std::move(fields));
}

void ImportWindow::attempt(const Action& step) {
  context_.host.wait_message("正在读取电子表格..."_gbk);
  try {
    step();
    context_.host.wait_message("");
  } catch (const Error& error) {
    context_.host.wait_message("");
    context_.host.message(error.text());
  }
}

}  // namespace

void importxlstodbf(Shell& shell) {
  shell.windows.add_tool(std::make_unique<ImportWindow>(shell), Tool::WorksheetImport);
}

}  // namespace quarn

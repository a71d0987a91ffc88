// The dialog of 记录集（排序汇总）形成数据表.
#include "core/workbook_export.h"
#include "ui/core/sheet_list.h"
#include "ui/scripts/dialogs/statement_dialogs.h"

namespace quarn {
namespace {

// The record set feeds the three lists: its table is the source for the output list, and that
// table with the output items added is the source for sorting and grouping. resolve_boxes keeps
// both tables in step with the boxes, and the builder buttons work from them.
class SortedTotalsDialog : public StatementDialog {
 public:
  SortedTotalsDialog(StatementSetting setting, const SortedTotals& statement);

  void resolve_boxes() override;

 private:
  void confirm() override;
  void lay_out();
  QPushButton* list_button(const char* name, std::string_view caption, Action action);
  void edit_record_set();
  void edit_output_list();
  void edit_sort_list();
  void edit_group_list();
  void offer_sheets();

  TextBox* record_set_;
  TextBox* output_list_;
  TextBox* sort_list_;
  TextBox* group_list_;
  LineBox* output_;
  SheetList* sheets_ = nullptr;
  // The buttons that need a resolved record set; resolve_boxes enables and disables them together.
  std::vector<QPushButton*> list_buttons_;

  ResolvedText resolved_set_;
  ResolvedText resolved_list_;
  // Empty until resolve_boxes has run, and again when the record set is blank or cannot be formed.
  std::optional<Table> records_;
  std::optional<Table> with_items_;  // the records with the computed output items, which may be sorted and grouped by
};

SortedTotalsDialog::SortedTotalsDialog(StatementSetting setting, const SortedTotals& statement)
    : StatementDialog(std::move(setting), statement_form(StatementKind::SortedTotals).name),
      record_set_(with_enter(new TextBox("record_set", statement.record_set), [this] { resolve_boxes(); })),
      output_list_(new TextBox("output_list", statement.output_list)),
      sort_list_(with_enter(new TextBox("sort_list", statement.sort_list))),
      group_list_(new TextBox("group_list", statement.group_list)),
      output_(new LineBox("output", statement.output)) {
  set_tip(
      output_,
      "文件名写为\"<S>\"则直接输出至屏幕;如果输出的是DBF数据表文件，若在后面再写入“(3)”则输出表的格式为dbase3格式"_gbk);
  for (TextBox* box : {record_set_, output_list_}) on_leave(box, this, [this] { resolve_boxes(); });
  lay_out();
  // The handlers below use sheets_, so it is created before they are attached.
  sheets_ = new SheetList(*output_, SheetList::Place::Above);
  output_->on_edit([this] { offer_sheets(); });
  // A click can move the caret without an edit, and the offer depends on the text before the
  // caret.
  on_event(output_, QEvent::MouseButtonRelease, [this] { offer_sheets(); });
}

void SortedTotalsDialog::lay_out() {
  const std::string output_note =
      "提示:1:对文件名为后缀为xls的电子表格文件,可按语法:电子表格文件名[>工作表名[>目标起始行[+清空相对区域行]]]定位导出后位置。2:当数据表文件名后增加两个字符“>+”时,则文件已存在时将被替换并保留其附加信息。3:TXT文件后缀增加字符\">\"时,为原文本文件追加"_gbk;
  const auto choose_file = [this] { choose_output(*output_, "输出文件名"_gbk); };
  // Buttons made with list_button are disabled while there is no record set. Those for the record
  // set and the output file stay usable.
  QGridLayout* rows = grid({
      {"备注"_gbk, grow(make_remark_box())},
      {make_button("edit_record_set", "记录集"_gbk, [this] { edit_record_set(); }), record_set_},
      {list_button("edit_output_list", "输出字段表达式列表"_gbk, [this] { edit_output_list(); }), output_list_},
      {kStretch, "提示：输出列表中若在某表达式项前加*键则表示汇总后该项只取首记录值"_gbk},
      {list_button("edit_sort_list", "排序字段表达式列表"_gbk, [this] { edit_sort_list(); }), sort_list_},
      {kStretch, "提示：如果在排序字段表达式前面加入\",\",则排序为压缩式排序"_gbk},
      {list_button("edit_group_list", "汇总分组字段表达式列表"_gbk, [this] { edit_group_list(); }), group_list_},
      {kStretch, "提示：如果在汇总分组字段表达式中只输入\",\"，则表示汇总全部记录时不再分组"_gbk},
      {make_button("choose_output", "输出表(文件名)"_gbk, choose_file), output_},
      {kStretch, make_note("output_note", output_note)},
  });
  setLayout(vbox({grow(rows), make_buttons("确认"_gbk)}));
  set_initial_size(760, 600);
}

// emplace_back returns the stored pointer, so the button is registered and handed to the layout in
// one step.
QPushButton* SortedTotalsDialog::list_button(const char* name, std::string_view caption, Action action) {
  return list_buttons_.emplace_back(make_button(name, caption, std::move(action)));
}

// Forms the tables again only for changed texts. A new record set renews both tables, a new output
// list just with_items_. The first call counts as a change even for empty boxes, because
// ResolvedText starts without a text.
void SortedTotalsDialog::resolve_boxes() {
  const std::string text = record_set_->trimmed();
  const bool new_set = resolved_set_.change_to(text);
  // Both comparisons run before either result is tested. Joined in one condition with ||, a
  // changed record set would skip this one and leave the old list remembered.
  const bool new_list = resolved_list_.change_to(output_list_->trimmed());
  if (new_set) {
    const std::string failure = "无法形成处理该记录集,请关闭相关文件或重新编缉该记录集"_gbk;
    // An empty box clears the records without trying to form a set, so it brings no failure
    // message.
    records_ = text.empty() ? std::nullopt : tables().record_set(text, failure);
  }
  // Without records with_items_ keeps its earlier table, but the buttons that use it are disabled
  // below.
  if (records_ && (new_set || new_list)) with_items_ = tables().with_output_items(*records_, output_list_->value());
  for (QPushButton* button : list_buttons_) button->setEnabled(records_.has_value());
}

// The builder's text is resolved at once, without waiting for the focus to leave the box.
void SortedTotalsDialog::edit_record_set() {
  if (build_into(*record_set_, {.mode = BuilderMode::RecordSet})) resolve_boxes();
}

// Takes the plain records as source, since the computed items are what this list defines.
void SortedTotalsDialog::edit_output_list() {
  if (build_into(*output_list_, {.mode = BuilderMode::FieldList, .source = records_})) resolve_boxes();
}

void SortedTotalsDialog::edit_sort_list() {
  const std::string caption =
      "格式:表达式1[/D][/B][/C],表达式2[/D][/B][/C],.... 选项说明:/D为逆序排列，/B为笔划排序,/C为忽略大小写"_gbk;
  build_into(*sort_list_,
             {.mode = BuilderMode::FieldList, .source = with_items_, .caption = caption, .sort_options = true});
}

void SortedTotalsDialog::edit_group_list() {
  build_into(*group_list_, {.mode = BuilderMode::FieldList, .source = with_items_});
}

// Offers the sheets of a workbook when the text up to the caret ends in "xls>", in any case. With
// "a.XLS>" the names are looked up; one more letter before the caret and the list just goes away.
// Hiding first also removes an offer made for earlier text.
void SortedTotalsDialog::offer_sheets() {
  const std::string typed = output_->text_before_caret();
  sheets_->hide();
  if (!ends_with(typed, "xls>", Case::Ignore)) return;
  if (std::vector<std::string> items = xlslistsheet(context(), typed); !items.empty()) sheets_->offer(std::move(items));
}

// OK has already called resolve_boxes, but its outcome is not consulted: the trimmed texts are
// written as they stand.
void SortedTotalsDialog::confirm() {
  makeabcabc(SortedTotals{.record_set = record_set_->trimmed(),
                          .output_list = output_list_->trimmed(),
                          .sort_list = sort_list_->trimmed(),
                          .group_list = group_list_->trimmed(),
                          .output = output_->trimmed()});
}

}  // namespace

StatementDialog* make_statement_dialog(StatementSetting setting, const SortedTotals& statement) {
  return new SortedTotalsDialog(std::move(setting), statement);
}

}  // namespace quarn

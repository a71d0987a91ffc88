/*
 * Edits the settings of a query over one record set and runs the query. The fields depend on that
 * set: the pages and the run button start disabled and are enabled once its text has been
 * evaluated into records_ or the builder has supplied it. evaluated_text_ holds the text last
 * tried, so leaving the box unchanged does not evaluate it again. settings() reads the controls
 * afresh at each call, and the holder learns of changes through owner_.changed. A run first takes
 * up the typed record set, then writes the output and passes a resulting table to the holder.
 */
#include "ui/queries/query_form.h"

#include "core/screen_log.h"
#include "core/text/scanning.h"
#include "core/workbook_export.h"
#include "engine/record_sets.h"
#include "platform/text/chars.h"
#include "queries/outprint.h"
#include "queries/query_options.h"
#include "ui/core/file_dialogs.h"
#include "ui/core/sheet_list.h"
#include "ui/core/template_menu.h"
#include "ui/core/text_viewer.h"
#include "ui/definitions/expression_builder.h"
#include "ui/editor/table_editors.h"
#include "ui/queries/box_events.h"

namespace quarn {
namespace {

constexpr std::size_t kLongestLine = 255;
constexpr int kMostRecordsPerLine = 99;
constexpr QSize kSize(680, 540);

std::string stored_text(const TextInput* box) { return std::string(trim_right(box->value())); }

void add_edit_menu(Context& context, TextInput& box) {
  // The entries are built by a function, so the selection and the clipboard are examined when it
  // runs, not when the box is set up. It refers to the context and the box, which must outlive it.
  box.set_popup([&context, &box] {
    return MenuEntries{{.caption = "复制"_gbk, .action = [&box] { box.copy_selection(); }, .shown = box.has_selection()},
                       {.caption = "粘贴"_gbk, .action = [&box] { box.paste_clipboard(); }, .shown = clipboard_has_text()},
                       popupbarjbxxkeymacro(context, box)};
  });
}

const std::string& output_name_tip(const QuerySettings& query) {
  if (writes_folder(query)) {
    return "最后一级目录名字为DBF时，则形成DBF文件。名字为xls时，则形成xls电子表格文件。其它则形成txt文本文件"_gbk;
  }
  // The added ">" lets one search cover a bare name and one with a sheet. "a.xls" becomes "a.xls>"
  // and matches, as does "a.xls>Sheet1", while "a.xlsx" becomes "a.xlsx>" and does not.
  if (contains(query.cx_scwjm + ">", ".xls>", Case::Ignore)) {
    return "语法:电子表格文件名[>工作表名[>目标起始行[+清空相对区域行]]]继续输入"_gbk;
  }
  return "文件名写为“<S>”系直接输出至屏幕；对于文本文件，后缀txt后增加一个“>”则为追加文本"_gbk;
}

Path ask_for_output(Context& context, const QuerySettings& query) {
  if (writes_folder(query)) {
    const Path folder = getwindowdirectory(context);
    show_message("若最终子目录名为dbf,则生成dbf格式文件"_gbk + "\n" + "若最终子目录名为xls,则生成xls格式文件"_gbk +
                 "\n" + "最终子目录名为其它,则生成txt格式文本文件"_gbk);
    return folder;
  }
  // The same three kinds of file are offered either way, with spreadsheets first for a cross table
  // and text first otherwise.
  const std::string& filter = output_style(query) == OutputStyle::CrossTable
                                  ? "电子表格(*.xls):*.xls;表文件(*.dbf):*.dbf;文本文件(*.txt):*.txt"_gbk
                                  : "文本文件(*.txt):*.txt;电子表格(*.xls):*.xls;表文件(*.dbf):*.dbf"_gbk;
  return GetFileName(context, filter, "输出文件名"_gbk, FileUse::Save);
}

}  // namespace

QueryForm::QueryForm(Shell& shell, const QuerySettings& settings, QueryFormOwner owner)
    : shell_(shell), owner_(std::move(owner)) {
  // The controls start from a copy with defaults filled in, so settings() can differ from the
  // argument before the user has touched anything.
  const QuerySettings query = with_defaults(settings);
  title_ = new LineBox("cx_btm", query.cx_btm, kLongestLine);
  record_set_ = new TextBox("cx_jlj", query.cx_jlj);
  column_groups_ = new TextBox("cx_btfzzd", query.cx_btfzzd);
  row_groups_ = new TextBox("cx_bjfzzd", query.cx_bjfzzd);
  body_totals_ = new TextBox("cx_bthjzd", query.cx_bthjzd);
  // This box and the next each show one bit of cx_dybym; settings() joins the two bits again.
  rows_by_appearance_ =
      make_check_box("bjysfz", "表肩压缩分组"_gbk, query.cx_dybym & kRowsInFirstAppearance, owner_.changed);
  no_count_ =
      make_check_box("jzhzgs", "禁止自动生成字段“个数_num”"_gbk, query.cx_dybym & kNoCountColumn, owner_.changed);
  groups_ = new TextBox("cx_fzhzzd", query.cx_fzhzzd);
  outputs_ = new TextBox("cx_sczd", query.cx_sczd);
  totals_ = new TextBox("cx_hjzd", query.cx_hjzd);
  per_line_ = make_spinner("cx_mhjls", 0, kMostRecordsPerLine, query.cx_mhjls, owner_.changed);
  grouping_ = new OptionGroup("cx_fzscxpx", {"不排序"_gbk, "压缩分组"_gbk, "重排分组"_gbk}, owner_.changed);
  // Grouping, print mode and page are stored counting from 1 but selected counting from 0: a
  // stored 2 selects entry 1, and settings() adds the 1 back.
  grouping_->set_value(query.cx_fzscxpx - 1);
  print_mode_ = new ComboBox("cx_dyfs", print_mode_captions(), [this] { check_print_mode(); });
  print_mode_->setCurrentIndex(query.cx_dyfs - 1);
  output_name_ = new LineBox("cx_scwjm", query.cx_scwjm, kLongestLine);
  lay_out();
  // The pages and buttons are created by lay_out(), so this line, connect_boxes() and
  // allow_output() have to come after it.
  pages_->setCurrentIndex(query.cx_pagenumber - 1);
  connect_boxes();
  allow_output(false);
  explain_output_name();
}

QuerySettings QueryForm::settings() const {
  return {.cx_btm = stored_text(title_),
          .cx_jlj = stored_text(record_set_),
          .cx_pagenumber = pages_->currentIndex() + 1,
          .cx_btfzzd = stored_text(column_groups_),
          .cx_bjfzzd = stored_text(row_groups_),
          .cx_bthjzd = stored_text(body_totals_),
          .cx_dybym = (rows_by_appearance_->isChecked() ? kRowsInFirstAppearance : 0) |
                      (no_count_->isChecked() ? kNoCountColumn : 0),
          .cx_fzhzzd = stored_text(groups_),
          .cx_sczd = stored_text(outputs_),
          .cx_hjzd = stored_text(totals_),
          .cx_mhjls = per_line_->value(),
          .cx_fzscxpx = grouping_->value() + 1,
          .cx_dyfs = print_mode_->currentIndex() + 1,
          .cx_scwjm = stored_text(output_name_)};
}

QSize QueryForm::sizeHint() const { return kSize; }

// The button above the box opens the expression builder on it. Sorting tells whether the builder
// offers sort options, which the pages ask for with grouping fields but not with output or total
// fields.
QLayout* QueryForm::field_list(const char* button, std::string_view caption, TextBox* box, Sorting sorting) {
  return vbox({make_button(button, caption, [this, box, sorting] { build_field_list(*box, sorting); }), grow(box)});
}

QLayout* QueryForm::cross_table_page() {
  set_tip(body_totals_,
          "非数字型字段表达式的汇总为其值的文本累加，累加时的分隔符写为[/分隔字符]，默认为逗号,"
          "回车写为[/P]，紧跟相应字段表达式后面"_gbk);
  return vbox({grow(hbox({field_list("build_btfzzd", "表头分组字段"_gbk, column_groups_, Sorting::Offered),
                          field_list("build_bjfzzd", "表肩分组字段"_gbk, row_groups_, Sorting::Offered),
                          field_list("build_bthjzd", "表体合计字段"_gbk, body_totals_, Sorting::None)})),
               hbox({rows_by_appearance_, no_count_, kStretch})});
}

QLayout* QueryForm::card_listing_page() {
  return vbox({grow(hbox({field_list("build_fzhzzd", "分组汇总字段"_gbk, groups_, Sorting::Offered),
                          field_list("build_sczd", "输出字段"_gbk, outputs_, Sorting::None),
                          field_list("build_hjzd", "合计字段"_gbk, totals_, Sorting::None)})),
               hbox({grouping_, kStretch, "每行记录数"_gbk, per_line_, "打印方式"_gbk, print_mode_})});
}

void QueryForm::lay_out() {
  build_set_ = make_button("build_jlj", "记录集表达式"_gbk, [this] { build_record_set(); });
  pages_ = make_tabs("cx_pagenumber", {{"cross_table", "表式汇总"_gbk, cross_table_page()},
                                       {"card_listing", "清单式输出"_gbk, card_listing_page()}});
  run_ = make_button("run", "输出至文件或浏览"_gbk, [this] { run_output(); });
  // Taking up the record set first wraps a text typed without its brackets before the holder reads
  // the settings.
  confirm_ = make_button("confirm", "确定参数并退出"_gbk, [this] {
    take_record_set();
    owner_.confirm();
  });
  cancel_ = make_button("cancel", "取消"_gbk, owner_.cancel);
  setLayout(vbox({hbox({"标题名"_gbk, title_}), grow(hbox({vbox({build_set_, kStretch}), grow(record_set_)})),
                  grow(pages_, 3),
                  hbox({make_button("choose_output", "输出文件名"_gbk, [this] { choose_output(); }), output_name_}),
                  hbox({run_, kStretch, confirm_, cancel_})}));
  // Both buttons are created in any case, because the layout and other methods use them. Hiding
  // them keeps the user from reaching an empty std::function, whose call would throw.
  if (!owner_.table_written) run_->hide();
  if (!owner_.confirm) confirm_->hide();
  // A click on a page that is still disabled leaves the record-set box, which may enable it.
  setFocusPolicy(Qt::ClickFocus);
}

void QueryForm::connect_boxes() {
  for (TextInput* box : std::initializer_list<TextInput*>{title_, record_set_, column_groups_, row_groups_,
                                                          body_totals_, groups_, outputs_, totals_, output_name_}) {
    add_edit_menu(shell_.context, *box);
    on_leave(box->widget(), this, owner_.changed);
  }
  // Pressing the cancel button also takes the focus from the box; the test avoids an evaluation,
  // and perhaps an error message, for a form that is being given up.
  on_leave(record_set_, this, [this] {
    if (!cancel_->isDown()) take_record_set();
  });
  // Enter moves the focus away, and leaving the box is what takes up the text. Without a confirm
  // action its button is hidden, so the focus goes to the builder button instead.
  replace_enter(record_set_, [this] { (owner_.confirm ? confirm_ : build_set_)->setFocus(); });
  replace_enter(body_totals_);
  // Typing and clicking can both move the caret, and the sheets offered depend on the text before
  // it.
  output_name_->on_edit([this] { explain_output_name(); });
  on_event(output_name_, QEvent::MouseButtonRelease, [this] { explain_output_name(); });
}

void QueryForm::analyze() {
  build_set_->setFocus();
  // An empty record set is no error; the form just stays disabled until one is entered.
  if (record_set_->trimmed().empty()) return;
  if (evaluate()) return allow_output(true);
  // Forgetting the failed text lets the next leaving of the box try it again, even unchanged.
  // take_record_set() keeps a failed text instead, so the same error is not reported at each
  // leaving.
  evaluated_text_.clear();
  refuse_record_set("本查询的记录集表达式无法解析，请予编缉修改有关错误"_gbk);
}

void QueryForm::take_record_set() {
  const std::string text = record_set_->trimmed();
  if (text == evaluated_text_) return;
  evaluated_text_ = text;
  if (text.empty()) return;
  // A text such as A becomes <<A>>. evaluate() then reads the box again and remembers the wrapped
  // form, so the next comparison with the box finds no difference.
  if (!text.starts_with("<<")) record_set_->set_value("<<" + text + ">>");
  owner_.changed();
  if (evaluate()) return allow_output(true);
  refuse_record_set("记录集表达式中有错误，请重新检查"_gbk);
}

bool QueryForm::evaluate() {
  evaluated_text_ = record_set_->trimmed();
  show_wait_message("正在分析数据，请...稍候"_gbk);
  // The expanded text is used for the evaluation alone; the box and evaluated_text_ keep what the
  // user sees. A failure empties records_, so no table of an earlier text is left behind.
  records_ = evaluate_record_set(shell_.engine, owner_.expand(evaluated_text_));
  show_wait_message("");
  return records_.has_value();
}

void QueryForm::allow_output(bool allowed) {
  pages_->setEnabled(allowed);
  run_->setEnabled(allowed);
}

void QueryForm::refuse_record_set(std::string_view message) {
  show_message(message);
  // The focus goes to a button that stays enabled before the pages are disabled, since a disabled
  // widget cannot keep it.
  build_set_->setFocus();
  allow_output(false);
}

void QueryForm::build_record_set() {
  const BuilderResult built = jljtj(shell_, {.text = record_set_->trimmed()});
  // Closing the builder without a text leaves the box and the earlier records as they were.
  if (!built.has_text()) {
    if (record_set_->trimmed().empty()) allow_output(false);
    return;
  }
  record_set_->set_value(built.text);
  // The builder has already delivered the table for this text, so the text is marked as evaluated
  // and leaving the box does not evaluate it a second time.
  evaluated_text_ = record_set_->trimmed();
  records_ = built.table;
  allow_output(true);
  owner_.changed();
  if (built.outcome == BuilderOutcome::Counted) show_message("共有符合条件记录"_gbk + std::to_string(built.count));
}

void QueryForm::build_field_list(TextBox& box, Sorting sorting) {
  // Evaluated anew even if the text is unchanged, so that the builder gets records read now. If
  // this fails, records_ is empty and the next line ends the attempt.
  if (!record_set_->trimmed().empty()) evaluate();
  if (!records_) return show_message("当前无法解析这个记录集"_gbk);
  const BuilderResult built = jljtj(shell_, {.mode = BuilderMode::FieldList,
                                             .text = box.value(),
                                             .source = records_,
                                             .sort_options = sorting == Sorting::Offered});
  if (built.closed()) return;
  box.set_value(built.text);
  owner_.changed();
}

void QueryForm::check_print_mode() {
  const QuerySettings query = settings();
  std::string_view further_groups = query.cx_fzhzzd;
  // Outline numbering needs at least two grouping fields: "A1,A2" has levels, whereas "A1" alone
  // or "A1," with nothing after the comma has not.
  const bool has_levels = strbeforecommas(further_groups) && !is_blank(further_groups);
  if (print_mode(query) == PrintMode::Outline && !has_levels) {
    show_message("使用多级分组编号时必须有多个分组字段表达式的列表于“分组汇总字段”中,格式:A1,A2,A3,..."_gbk);
    // Falls back to the first print mode, before the holder is told below, so that it sees the
    // mode that finally stands.
    print_mode_->setCurrentIndex(0);
  }
  owner_.changed();
}

void QueryForm::choose_output() {
  const Path chosen = ask_for_output(shell_.context, settings());
  if (chosen.empty()) return;
  output_name_->set_value(chosen.text());
  owner_.changed();
}

void QueryForm::explain_output_name() {
  const QuerySettings query = settings();
  set_tip(output_name_, output_name_tip(query));
  std::vector<std::string> sheets;
  // The constructor calls this before the form is visible, and no file is searched for sheets
  // then. Folder outputs have no sheets to offer either.
  if (isVisible() && !writes_folder(query)) sheets = xlslistsheet(shell_.context, output_name_->text_before_caret());
  if (sheets.empty()) {
    if (sheets_) sheets_->hide();
    return;
  }
  // The list is created the first time there are sheets to offer and reused afterwards, which is
  // why the branch above has to test for null.
  if (!sheets_) sheets_ = new SheetList(*output_name_, SheetList::Place::Above);
  sheets_->offer(std::move(sheets));
}

void QueryForm::run_output() {
  take_record_set();
  // The button's state doubles as the result of the evaluation: a record set refused just now has
  // disabled it, and the run ends here.
  if (!run_->isEnabled()) return;
  QuerySettings query = settings();
  // Trims the text settings at both ends, in this copy alone; the boxes keep their texts, and
  // settings of other types pass through untouched.
  for_each_query_setting(query, []<typename Setting>(Setting& setting) {
    if constexpr (std::is_same_v<Setting, std::string>) setting = std::string(trim(setting));
  });
  shell_.context.executeready = true;
  const std::optional<Path> table = outprint(
      shell_.engine, query, {.interactive = true, .essfrom = owner_.source_text, .view_text = [this](const Path& file) {
                               fileshowtext(shell_, {file});
                             }});
  // Without a resulting table the holder is not called. The call needs table_written to be set,
  // which holds because the run button is hidden otherwise.
  if (table) owner_.table_written(*table);
}

void open_output_table(Shell& shell, const Path& table) {
  screendisp(shell.context, "\n");
  log_event(shell.context, "编缉数据表文件:"_gbk + table.text());
  TableEditors::of(shell).open(TableToOpen{.file = table, .origin = table.text()});
}

}  // namespace quarn

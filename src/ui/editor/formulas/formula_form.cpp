/*
 * Carries formula groups between a FormulaGroupEditing and the controls that show one of them.
 * show_group() fills the controls from the shown group, and store() writes all of them back at
 * once. Changes to the formulas or the trigger pass through check_and_store(), which can reset the
 * trigger before storing. list_groups() then brings the list of groups into line with the result.
 * The expression builder and the picking dialogs put their answers into the same controls, so
 * these answers are stored in the same way.
 */
#include "ui/editor/formulas/formula_form.h"

#include "editor/open_documents.h"
#include "editor/view_export.h"
#include "engine/record_sets.h"
#include "ui/core/open_dispatch.h"
#include "ui/core/picture_windows.h"
#include "ui/core/select_list.h"
#include "ui/definitions/expression_builder.h"
#include "ui/definitions/key_pair_dialog.h"
#include "ui/editor/editor_window.h"
#include "ui/editor/settings_copy_menu.h"

namespace quarn {
namespace {

// Limits the key pair and the remark. The box for the trigger fields is created without this
// limit.
constexpr std::size_t kLongestEntry = 255;

// The caption goes into the trigger box; the tip is looked up by the box's index whenever the
// choice changes.
struct TriggerChoice {
  std::string caption;
  std::string tip;
};

// In the order of FormulaTrigger, from Manual on.
std::vector<TriggerChoice> trigger_choices() {
  // The position decides the meaning: the third entry has index 2 and is stored as trigger 3. An
  // entry inserted in the middle would therefore change what the later ones stand for.
  return {
      {"手工全记录"_gbk, "公式列表内各公式为顺序执行且与其它公式列表无关联"_gbk},
      {"自动当前记录"_gbk,
       "与其它因更改数据而“自动执行”的公式列表一起以递归调用的顺序执行各公式，计算范围为当前记录。"_gbk},
      {"iif自动当前记录"_gbk,
       "应变量字段在符合iif函数规定的条件范围内时为只读，否则为可写。其它功能同“自动当前记录”计算范围为当前记录"_gbk},
      {"进入该记录"_gbk, "可用于显示图片等"_gbk},
      {"记录增加"_gbk, "增加或插入记录时只运行一次"_gbk},
      {"自动全记录"_gbk, "与其它“自动执行”的公式列表一起以递归调用的顺序执行各公式。计算范围为全部记录"_gbk},
  };
}

std::vector<std::string> trigger_captions() {
  std::vector<std::string> captions;
  for (const TriggerChoice& choice : trigger_choices()) captions.push_back(choice.caption);
  return captions;
}

// Triggers and periods are numbered from 1. One that is unset, or unknown to this program, shows as the first.
template <typename Numbered>
void choose(ComboBox& box, Numbered value) {
  // Value 3 selects index 2. An unset 0 gives -1, which falls back to index 0, as does a value
  // beyond the last entry.
  const int index = static_cast<int>(value) - 1;
  box.setCurrentIndex(index >= 0 && index < box.count() ? index : 0);
}

// The reverse of choose(): index 0 becomes value 1. A value that choose() could not show comes
// back as the first one, so the next store() replaces it.
template <typename Numbered>
Numbered chosen(const ComboBox& box) {
  return static_cast<Numbered>(box.currentIndex() + 1);
}

}  // namespace

FormulaForm::FormulaForm(EditorWindow& editor)
    : Dialog("FORMULAFORM", ""), editform_(editor), editing_(editor.document()) {
  // The make_ functions create the controls that are still null, such as trigger_ and leave_. They
  // must run before start_over(), which fills those controls.
  setLayout(vbox(
      {grow(splitter(Qt::Horizontal, {grow(make_group_list()), grow(make_group_details(), 2)})), make_last_row()}));
  set_initial_size(940, 480);
  editor.pictures().permittoshowpicture = false;
  start_over();
}

// Deleting the form, as FormulaWindowOwner does when its editor closes, does not pass through
// done(), so a builder linked to this window has to be cancelled here too.
FormulaForm::~FormulaForm() { cancel_builder(); }

// Has the editing state begin afresh before the title and the controls are read from it.
void FormulaForm::start_over() {
  editing_.start_over();
  set_title(this, editing_.caption());
  show_group();
}

void FormulaForm::show_group() {
  const FormulaGroup& group = editing_.shown();
  formulas_->set_value(group.items);
  choose(*trigger_, group.trigger);
  choose(*period_, group.period);
  set_caption(last_run_, group.last_run);
  key_pair_->set_value(group.key_pair);
  trigger_fields_->set_value(group.trigger_fields);
  remark_->set_value(group.remark);
  // Reads the trigger box, so it has to come after choose() has set it.
  show_trigger();
  list_groups();
}

void FormulaForm::done(int result) {
  guarded([this] {
    // The builder is linked to formulas_ and to this window, so it goes before the editing is
    // finished and the dialog closes.
    cancel_builder();
    editing_.finish();
  });
  Dialog::done(result);
}

QLayout* FormulaForm::make_group_list() {
  groups_->on_current_change([this] {
    // A negative row means that the list has no current entry, so the group on show stays.
    if (groups_->current() < 0) return;
    editing_.show(groups_->current());
    show_group();
  });
  groups_->accept_drags_from(groups_, [this](int row) {
    // A drop that hits no row counts as one behind the last: with five groups, -1 becomes 5.
    editing_.move_to(row < 0 ? groups_->count() : row);
    show_group();
  });
  return vbox({grow(groups_),
               hbox({make_button("insert", "插入"_gbk, changing_groups(&FormulaGroupEditing::insert_blank)),
                     make_button("insert_copy", "复制插入"_gbk, changing_groups(&FormulaGroupEditing::insert_copy)),
                     make_button("remove", "删除"_gbk, changing_groups(&FormulaGroupEditing::remove))}),
               make_button("copy_to_table", "复制当前至其它打开表"_gbk,
                           [this] { copythistoanothereditdbf(editform_, editing_.shown()); })});
}

QLayout* FormulaForm::make_group_details() {
  // The user cannot type here. The text comes from the builder, and the popup menu works on a
  // selection in it.
  formulas_->set_read_only();
  formulas_->on_edit([this] { check_and_store(); });
  formulas_->set_popup([this] { return formula_menu(); });
  // Another trigger can make the present formulas unacceptable, so this box checks before it
  // stores. The period has no part in that check and is stored directly.
  trigger_ = new ComboBox("trigger", trigger_captions(), [this] { check_and_store(); });
  period_ = new ComboBox("period", {"无"_gbk, "按日"_gbk, "按月"_gbk, "按年"_gbk, "每次"_gbk}, [this] { store(); });
  key_pair_ = new LineBox("key_pair", {}, kLongestEntry);
  remark_ = new LineBox("remark", {}, kLongestEntry);
  for (LineBox* box : {key_pair_, trigger_fields_, remark_}) box->on_edit([this] { store(); });
  pick_trigger_fields_ =
      make_button("pick_trigger_fields", "此公式组运行的指定触发字段列表"_gbk, [this] { choose_trigger_fields(); });
  QPushButton* pick_key_pair =
      make_button("pick_key_pair", "替换目标表与源表的关联字段表达式"_gbk, [this] { choose_key_pair(); });

  const std::string& format =
      "格式：字段名1=表达式1,字段名2=表达式2,...注意:在运行触发方式设为自动当前记录和IIF自动情况下，各公式将递归调用"_gbk;
  return vbox({hbox({grow(make_note("format", format)),
                     make_button("edit_formulas", "编缉公式"_gbk, [this] { edit_formulas(); })}),
               grow(formulas_), hbox({"运行触发方式"_gbk, trigger_, "打开表时运行周期"_gbk, period_, kStretch}),
               grid({{pick_key_pair, grow(key_pair_)},
                     {pick_trigger_fields_, trigger_fields_},
                     {"本公式备注："_gbk, remark_},
                     {"上次计算时间"_gbk, last_run_}})});
}

QLayout* FormulaForm::make_last_row() {
  // Kept as a member because run_group() gives it the focus.
  leave_ = make_button("leave", "退出"_gbk, [this] { leave(); });
  // The label completes the first box's caption, and keeps its distance from the second box.
  QBoxLayout* trace =
      hbox({make_option_box("trace", "自动公式执行"_gbk, EditOption::TraceFormulas), "情况跟踪(显示在屏幕)"_gbk});
  trace->setSpacing(0);
  trace->addSpacing(fontMetrics().height());
  // The calculation goes through operate(), so input still open in the grid is committed first,
  // and the group does not run if that is refused. An Error from the run is shown as a message.
  return hbox({trace,
               with_tip(make_option_box("no_recursion", "禁止自动递归"_gbk, EditOption::NoFormulaRecursion),
                        "在运行方式为“自动”状态下，不再进行递归调用，而只按公式的先后顺序进行"_gbk),
               kStretch, make_button("run", "计算"_gbk, [this] { editform_.operate([this] { run_group(); }); }),
               leave_});
}

QCheckBox* FormulaForm::make_option_box(const char* name, std::string_view caption, EditOption option) {
  // The box reads the option once, when it is made. From then on each click writes the new state
  // through editing_.
  QCheckBox* box = make_check_box(name, caption, editform_.document().has_option(option));
  on_signal(box, &QCheckBox::clicked, [this, box, option] { editing_.set_option(option, box->isChecked()); });
  return box;
}

MenuEntries FormulaForm::formula_menu() {
  // Both entries work on the selected text, so without a selection there is no menu.
  if (!formulas_->has_selection()) return {};
  return {{"复制"_gbk, [this] { formulas_->copy_selection(); }},
          {"打开选定文本字串所示文件(目录/记录集)"_gbk,
           [this] { openafile22(editform_.shell(), formulas_->selected_text()); }}};
}

// The list is left alone where it is right, since it may be in the middle of a click.
void FormulaForm::list_groups() {
  std::vector<std::string> texts = editing_.listvalue();
  // listvalue_ remembers what was last put into the list, so an edit that leaves the texts as they
  // were does not rebuild it.
  if (texts != listvalue_) {
    listvalue_ = std::move(texts);
    groups_->set_items(listvalue_);
  }
  const int shown = static_cast<int>(editing_.prei());
  // Setting the row just when it differs also keeps show_group() from selecting again the row
  // whose click called it.
  if (groups_->current() != shown) groups_->set_current(shown);
}

void FormulaForm::show_trigger() {
  // The index must be valid here. choose() sees to that by falling back to the first entry.
  set_tip(trigger_, trigger_choices()[trigger_->currentIndex()].tip);
  // Trigger fields are offered for every trigger but Manual. Hiding their box does not clear it,
  // and store() still saves its text.
  const bool automatic = chosen<FormulaTrigger>(*trigger_) != FormulaTrigger::Manual;
  pick_trigger_fields_->setVisible(automatic);
  trigger_fields_->setVisible(automatic);
}

void FormulaForm::check_and_store() {
  // Formulas that fail the check leave the group on Manual. This has to happen before the two
  // calls below, which read the trigger box to show its tip and to store it.
  if (!editing_.check_targets(formulas_->value())) choose(*trigger_, FormulaTrigger::Manual);
  show_trigger();
  store();
}

void FormulaForm::store() {
  // All controls are written together, so each must already hold the shown group's values. A
  // control left over from another group would overwrite this one's.
  editing_.store({.trigger = chosen<FormulaTrigger>(*trigger_),
                  .period = chosen<RunPeriod>(*period_),
                  .items = formulas_->value(),
                  .key_pair = key_pair_->value(),
                  .trigger_fields = trigger_fields_->value(),
                  .remark = remark_->value()});
  list_groups();
}

// Wraps a member function of FormulaGroupEditing for use by a button. The controls are filled
// again afterwards because the change may have put another group on show.
Action FormulaForm::changing_groups(void (FormulaGroupEditing::*change)()) {
  return [this, change] {
    (editing_.*change)();
    show_group();
  };
}

// A click on a column header of the editor types the field's name into the builder, so the headers stay in sight.
void FormulaForm::edit_formulas() {
  editform_.operate([this] {
    const DataGrid& grid = editform_.grid();
    const QRect headers = grid.header_area();
    // The header area is moved from grid to screen coordinates, since the builder is a window of
    // its own. With no header in sight it gets an empty rectangle.
    open_linked_builder(editform_.shell(),
                        {.mode = BuilderMode::Formulas,
                         .source = savetodbf(editform_.document()),
                         .caption = "录入公式组,格式:字段1=表达式1,字段2=表达式2,...."_gbk},
                        *formulas_, *this, LinkedWindow::Hidden,
                        headers.isEmpty() ? QRect() : headers.translated(grid.mapToGlobal(QPoint())));
  });
}

void FormulaForm::choose_key_pair() {
  // Stays in force until the function returns, and so covers both the parsing of the formulas and
  // the dialog.
  const AsCurrentEditor acting(editform_.document());
  const std::optional<Table> records = parsejlj(editform_.shell().engine, formulas_->value());
  // Without a record set in the formulas there is no second table to relate, so no dialog opens.
  if (!records) return;
  const std::optional<std::string> keys = inputkey1key2(editform_.shell(), {.table_a = savetodbf(editform_.document()),
                                                                            .table_b = *records,
                                                                            .caption_a = "当前活动编缉数据表"_gbk,
                                                                            .caption_b = "公式中所含记录集"_gbk,
                                                                            .key_pair = key_pair_->value()});
  // Cancelling leaves the key pair as it was.
  if (!keys) return;
  key_pair_->set_value(*keys);
  store();
}

void FormulaForm::choose_trigger_fields() {
  // The dialog starts from the fields already listed, so the user amends that list instead of
  // beginning a new one.
  const std::optional<Picking> picked = selectlist(Picking(editing_.zds(), trigger_fields_->trimmed()));
  if (!picked) return;
  trigger_fields_->set_value(picked->chosen_list());
  store();
}

void FormulaForm::run_group() {
  // Brings the group up to date with the controls before it runs, including a trigger that the
  // check sets back to Manual.
  check_and_store();
  if (!editing_.run(formulas_->value())) return;
  // Reads the group again after the run, which also renews the time of the last calculation. A run
  // that returns false leaves the display and the focus alone.
  show_group();
  leave_->setFocus();
}

void FormulaForm::leave() {
  // done() does not reset the pictures, so it is done here, before accept() leads there.
  editform_.pictures().reset();
  accept();
}

void FormulaForm::cancel_builder() {
  LinkedBuilder* builder = formulavar();
  // The current builder may be linked to another window, in which case it is left running.
  if (builder && builder->linked_window() == this) builder->cancel();
}

}  // namespace quarn

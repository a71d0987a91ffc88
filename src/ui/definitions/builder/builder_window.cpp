/*
 * Puts the expression builder's window together and links its box, help list and context list with
 * the session that interprets the text. The box calls assist(), which passes text and caret to the
 * session and spreads the advice over the lists and the box's suggestions. In return, a
 * double-click in a list inserts text into the box, and the session is told what kind of input a
 * context row was. confirm() either inserts several chosen rows or checks the expression and
 * closes the window with a result.
 */
#include "ui/definitions/builder/builder_window.h"

#include "core/settings/settings.h"
#include "definitions/builder/confirmation.h"
#include "definitions/builder/context_row.h"
#include "engine/engine.h"
#include "platform/text/chars.h"
#include "ui/core/shell.h"
#include "ui/definitions/builder/context_list.h"
#include "ui/definitions/builder/data_file_menu.h"
#include "ui/definitions/builder/expression_box.h"
#include "ui/definitions/builder/help_pane.h"
#include "ui/definitions/builder/value_picker.h"
#include "ui/definitions/expression_builder.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

constexpr int kBoxFontSize = 12;

std::optional<ScriptDefinitions> current_script_definitions(const Shell& shell) {
  // Without a current document the cast yields null as well, so both cases end in nullopt.
  const auto* script = shell.windows.curef_as<ScriptDefinitionsOwner>();
  return script ? std::optional(script->macrodim()) : std::nullopt;
}

EditorSets current_editor_sets(const Shell& shell) {
  const DocumentWindow* document = shell.windows.curef();
  return document && document->kind() == DocumentKind::Table ? EditorSets::Offered : EditorSets::LeftOut;
}

}  // namespace

// Members are initialised in the order the class declares them, and this matters: make_box() and
// make_help() read session_, and tools_ binds *box_. The callbacks given to the box and the lists
// use members that are set later, so they must not run during construction. field_names_ and
// accumulations_ clear each other, being alternatives.
BuilderWindow::BuilderWindow(Shell& shell, BuilderRequest request)
    : Dialog("jljtj", request.window_caption()),
      shell_(shell),
      session_(shell.engine, std::move(request), current_script_definitions(shell)),
      box_(make_box()),
      help_(make_help()),
      context_list_(
          new ContextList([this] { set_caption(ok_, context_list_->is_multiple() ? "确认多选值"_gbk : "好了"_gbk); })),
      ok_(with_tip(make_button("Command3", "好了"_gbk, [this] { confirm(); }), "快捷键CTRL+Enter"_gbk)),
      set_definitions_(make_check_box("Check1", "输入记录集名称的定义值"_gbk)),
      field_names_(make_check_box("Check2", "双击录入(扩展)字段名"_gbk,
                                  session_.request().mode == BuilderMode::FieldList,
                                  [this] { accumulations_->setChecked(false); })),
      condition_definitions_(make_check_box("Check3", "双击录入条件名的定义值"_gbk)),
      accumulations_(
          make_check_box("Check4", "双击录入“字段名=字段名+”"_gbk, false, [this] { field_names_->setChecked(false); })),
      tools_(
          shell, session_, *box_,
          {.context_changed = [this] { show_context(); }, .mark_rows = [this](const auto& rows) { mark_rows(rows); }}) {
  lay_out();
  // Passed as a function, so that the entries are built for the selection at the moment the menu
  // opens.
  box_->set_popup([this] { return tools_.menu(); });
  context_list_->show_rows(session_.context_rows());
  context_list_->on_double_click([this] { insert_context_row(); });
  // Qt calls the main key Return and the keypad's Enter, so both are bound.
  for (const char* key : {"Ctrl+Return", "Ctrl+Enter"}) add_hot_key(this, key, [this] { confirm(); });
  // Where tabs separate items, Tab has to type a tab instead of moving the focus.
  box_->setTabChangesFocus(!session_.request().tabs_separate());
  box_->setFocus();
  // Whatever had the keys when the user went to another window, coming back is for typing into the box. The table
  // editors' hot keys need no switching off here: they answer only keys typed in their own window.
  on_event(this, QEvent::WindowActivate, [this] { box_->setFocus(); });
}

ExpressionBox* BuilderWindow::make_box() {
  return new ExpressionBox(this, session_.request().box_text(),
                           {.assist = [this] { assist(); },
                            .group_shown = [this](const BracketGroup& group) { help_->say(group.hint()); },
                            .text_selected = [this](std::string_view text) { context_list_->point_out(text); }});
}

HelpPane* BuilderWindow::make_help() {
  return new HelpPane(builder_help_rows(shell_.engine, session_.macrodim(), current_editor_sets(shell_)),
                      {.offer_table_files = [this] { show_popup(help_, data_file_menu(shell_, session_, *box_)); },
                       .insert = [this](const HelpRow& row) { insert_help_row(row); }});
}

void BuilderWindow::lay_out() {
  QSplitter* panes = splitter(Qt::Vertical, {grow(box_), hbox({grow(help_), grow(context_list_)})});
  panes->setObjectName("Line1");
  panes->setChildrenCollapsible(false);
  // QSplitter scales these to the height available, so they act as a proportion of 5 to 7.
  panes->setSizes({200, 280});
  auto* options = grid({{set_definitions_, field_names_}, {condition_definitions_, accumulations_}});
  setLayout(vbox({grow(panes), help_->label(), hbox({options, kStretch, ok_})}));

  set_font_size(box_, kBoxFontSize);
  const QColor background = colour_from_number(shell_.context.settings.jbxx_backcolor);
  // The panes must already be in the splitter, since findChildren() sees only its descendants.
  for (auto* area : panes->findChildren<QAbstractScrollArea*>()) set_background(area, background);
  add_maximize_button();
  // Nine tenths of the main window within limits: a width of 1000 gives 900, 1920 gives 1200 and
  // 600 gives 720.
  set_initial_size(std::clamp(shell_.main_window.width() * 9 / 10, 720, 1200), 620);
}

// Escape would throw a long text away at a touch.
void BuilderWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape) Dialog::keyPressEvent(event);
}

void BuilderWindow::assist() {
  const Advice advice = session_.assist(box_->value(), box_->selection().start);
  if (!advice.in_literal) box_->highlight_closed_group();
  // The lists and their enabled state stay as they were when the advice is to stop.
  if (advice.stopped) return box_->show_note(advice.note);

  if (advice.context) show_context();
  if (advice.wants_names) prefer_names();
  context_list_->show_rows(session_.context_rows());
  context_list_->forget_multiple();
  // Comes after show_context(), which enables the list regardless, so that the advice has the last
  // word.
  context_list_->setEnabled(advice.context_enabled);
  help_->setEnabled(advice.help_enabled);
  box_->suggest(advice.offers);
}

void BuilderWindow::show_context() {
  context_list_->show_rows(session_.context_rows());
  context_list_->setEnabled(true);
  // Needs a context set: call this only once the session has one.
  help_->say(session_.context_set()->caption());
}

void BuilderWindow::prefer_names() {
  field_names_->setChecked(true);
  accumulations_->setChecked(false);
}

void BuilderWindow::mark_rows(const std::vector<int>& rows) {
  prefer_names();
  // A disabled widget cannot take the focus, so enabling comes first.
  context_list_->setEnabled(true);
  context_list_->setFocus();
  context_list_->mark(rows);
}

void BuilderWindow::insert_help_row(const HelpRow& row) {
  // A row without a definition falls back to its entry even when the box is ticked.
  const std::string& text = row.definition && set_definitions_->isChecked() ? *row.definition : row.entry;
  box_->insertedit1value(trim(text), AfterInsertion::Rest);
}

void BuilderWindow::insert_context_row() {
  std::string row = context_list_->current_item();
  const ContextRowKind kind = kind_of_row(row);
  // Conditions are tested first, so the field check boxes do not affect them. A script field is
  // inserted by name even with both boxes clear; another row then opens the value picker.
  if (kind == ContextRowKind::Condition || kind == ContextRowKind::ScriptCondition) {
    session_.note_input(LastInput::Condition);
    if (condition_definitions_->isChecked()) row = condition_definition(shell_.engine.definitions(), row);
  } else if (field_names_->isChecked() || accumulations_->isChecked() || kind == ContextRowKind::ScriptField) {
    session_.note_input(LastInput::Field);
    // A field "a" becomes "a=a+", ready for the next term.
    if (accumulations_->isChecked()) row += "=" + row + "+";
  } else {
    return pick_values(row);
  }
  box_->insertedit1value(row, AfterInsertion::Assist);
}

void BuilderWindow::insert_selected_rows() {
  const Answer as_sum = show_question(
      {.text = "选择多选项输入时的分隔符："_gbk + "\n" + "点选“是”则分隔符为(+)，点选“否”则分隔符为(,)"_gbk,
       .buttons = Buttons::YesNoCancel});
  if (as_sum == Answer::Cancel) return;
  // Read before mark({}) below clears the selection.
  const std::vector<std::string> rows = context_list_->selected_texts();
  const std::string text = as_sum == Answer::Yes
                               ? sum_of_rows(shell_.engine.definitions(), session_.context_table(), rows)
                               : join(rows, ",");
  context_list_->mark({});
  session_.note_input(LastInput::Field);
  box_->insertedit1value(text, AfterInsertion::Assist);
}

void BuilderWindow::pick_values(const std::string& field) {
  if (!session_.context_set()) return;
  ValuePicker picker(ValueList(shell_.engine, *session_.context_set(), field),
                     colour_from_number(shell_.context.settings.jbxx_backcolor));
  if (!picker.run()) return;

  PickerChoice choice = picker.choice();
  choice.quick_input = session_.request().quick_input;
  box_->remove_highlight();
  // Worked out after the picker has closed, against the text and caret as they are now. The edit
  // may replace existing text, so its range is selected before inserting. Without a kind, the
  // session keeps the last input it noted.
  const auto [edit, kind] = picker_insertion(choice, box_->value(), box_->selection().start);
  if (kind) session_.note_input(*kind);
  box_->select({edit.start, edit.length});
  box_->insertedit1value(edit.text, AfterInsertion::Rest);
}

void BuilderWindow::confirm() {
  // With several rows chosen, OK inserts them and leaves the window open; the expression is not
  // confirmed by that press.
  if (context_list_->is_multiple()) return insert_selected_rows();
  std::optional<BuilderResult> result = confirm_expression(session_, box_->value());
  if (!result) return box_->setFocus();
  // Stored before accept(), so that the result is in place when the dialog ends.
  returnedvalue_ = std::move(*result);
  accept();
}

}  // namespace quarn

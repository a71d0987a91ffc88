/*
 * Lets the user choose an operator and gather values in an editable box, then reports both through
 * choice(). The chosen operator decides whether the value list is visible, and letters typed in
 * that list narrow it. In flag view the box turns read-only and shows what stands behind the
 * selected flag, while edit32value_ holds the picked text. Every path that writes picked values
 * calls show_picked first, which brings that text back.
 */
#include "ui/definitions/builder/value_picker.h"

#include "definitions/builder/context_row.h"
#include "platform/text/chars.h"
#include "ui/widgets/widgets.h"

namespace quarn {

// The order of initialization matters: the base reads values before it is moved from, and
// operators_ and has_values_ read values_, which is declared before them. has_values_ is fixed
// here, so narrowing the list to nothing later does not hide it.
ValuePicker::ValuePicker(ValueList values, const QColor& background)
    : Dialog("Form2", values.field()),
      values_(std::move(values)),
      operators_(picker_operators(values_.type())),
      has_values_(values_.size() > 0),
      operator_list_(new ListBox("List1")),
      value_list_(with_tip(new ListBox("List2"), "按键盘键拼音代码可过滤,按←光标键可刷新"_gbk)),
      box_(new TextBox("Edit1")),
      flag_view_(make_check_box("Check1", "显示本分组标志值所对应的字段值"_gbk, false, [this] { switch_flag_view(); })),
      look_up_(make_check_box("Check2", "录入“字符值查表”函数"_gbk)),
      yes_(with_tip(make_button("Command1", "YES", [this] { confirm(); }), "快捷键CTRL+ENTER"_gbk)) {
  // It ends by its buttons alone.
  set_title_buttons(*this, {});
  lay_out(background);
  set_up_operators();
  set_up_values();
  set_up_box();
  for (const char* key : {"Ctrl+Return", "Ctrl+Enter", "Alt+Return", "Alt+Enter"}) {
    add_hot_key(this, key, [this] { confirm(); });
  }
  reload_values();
  operator_list_->setFocus();
}

void ValuePicker::lay_out(const QColor& background) {
  auto* no = with_tip(make_button("Command2", "NO", [this] { reject(); }), "快捷键Esc"_gbk);
  operator_list_->setFixedWidth(100);
  QSizePolicy keeps_its_place = value_list_->sizePolicy();
  // Choosing an operator can hide the list; keeping its space stops the rest of the window from
  // shifting.
  keeps_its_place.setRetainSizeWhenHidden(true);
  value_list_->setSizePolicy(keeps_its_place);
  setLayout(vbox({make_note("Label1", values_.description()), grow(hbox({operator_list_, grow(value_list_)}), 3),
                  grow(box_), flag_view_, hbox({look_up_, kStretch, yes_, no})}));
  flag_view_->setVisible(kind_of_row(values_.field()) != ContextRowKind::Field);
  // Must follow setLayout, which makes the widgets children of the dialog; before it, findChildren
  // would not find them.
  for (auto* area : findChildren<QAbstractScrollArea*>()) set_background(area, background);
  setMinimumWidth(343);
  set_initial_size(440, 440);
}

void ValuePicker::set_up_operators() {
  operator_list_->set_rows(static_cast<int>(operators_.size()), [this](int row) { return operators_[row].caption; });
  on_signal(operator_list_->selectionModel(), &QItemSelectionModel::selectionChanged, [this] { update_controls(); });
  on_event(operator_list_, QEvent::FocusIn, [this] {
    // Coming back to the operators lifts the narrowing; the rows are reloaded only when show_all
    // reports true.
    if (values_.show_all()) reload_values();
  });
  intercept_event(operator_list_, QEvent::KeyPress, [this](QEvent& event) {
    const int key = static_cast<QKeyEvent&>(event).key();
    // With focus but no selection, Down selects the first operator; passed on to the list, it
    // could step past that row.
    if (key == Qt::Key_Down && !chosen_operator()) {
      operator_list_->set_current(0);
      return true;
    }
    if (key == Qt::Key_Right && value_list_->isVisible()) {
      // Keeps the current value row if there is one; an index of -1 becomes 0.
      value_list_->set_current(std::max(0, value_list_->current()));
      value_list_->setFocus();
    }
    return key == Qt::Key_Right || key == Qt::Key_Left;
  });
}

void ValuePicker::set_up_values() {
  // The first rows of a very long list appear before the rest has been laid out.
  value_list_->setLayoutMode(QListView::Batched);
  value_list_->setBatchSize(20'000);
  value_list_->allow_multiple_selection();
  value_list_->on_double_click([this] { pick_current(); });
  on_signal(value_list_->selectionModel(), &QItemSelectionModel::selectionChanged, [this] {
    if (flag_view_->isChecked()) show_behind_flag();
    update_controls();
  });
  intercept_event(value_list_, QEvent::KeyPress,
                  [this](QEvent& event) { return handle_value_key(static_cast<QKeyEvent&>(event)); });
}

void ValuePicker::set_up_box() {
  box_->set_popup([this] {
    return MenuEntries{{"复制 "_gbk, [this] { box_->copy_selection(); }, box_->has_selection()},
                       {.caption = "粘贴"_gbk,
                        .action = [this] { box_->paste_clipboard(); },
                        .enabled = clipboard_has_text(),
                        .shown = !box_->is_read_only()}};
  });
  intercept_event(box_, QEvent::KeyPress, [this](QEvent& event) {
    // Enter moves on to the confirm button and is swallowed, so it adds no line break to the box.
    if (is_enter_key(event)) yes_->setFocus();
    return is_enter_key(event);
  });
  on_event(box_->viewport(), QEvent::MouseButtonRelease, [this] {
    const ByteRange selection = box_->selection();
    if (selection.length == 0) return;
    // Positions are shown from 1: a selection starting at offset 0 is reported as 1.
    set_tip(box_, "选中字符起始位置："_gbk + std::to_string(selection.start + 1) + "，选中字节长度:"_gbk +
                      std::to_string(selection.length));
  });
}

PickerChoice ValuePicker::choice() const {
  // The values are gathered only when listed is called, and reflect values_ at that moment.
  const auto listed = [this] {
    std::vector<std::string> texts;
    for (std::size_t index = 0; index < values_.size(); ++index) texts.push_back(values_.value(index));
    return texts;
  };
  return {.field = values_.field(),
          .type = values_.type(),
          .op = chosen_operator(),
          .values = picked_text(),
          .current = current_value(),
          .listed = listed,
          .look_up = look_up_->isChecked()};
}

std::optional<PickerOperator> ValuePicker::chosen_operator() const {
  const std::vector<int> rows = operator_list_->selected_rows();
  return rows.empty() ? std::nullopt : std::optional(operators_[rows.front()]);
}

// A list that gets the focus makes a row current without selecting it; that is no choice of the user's.
std::optional<std::string> ValuePicker::current_value() const {
  const QItemSelection selection = value_list_->selectionModel()->selection();
  if (selection.isEmpty()) return std::nullopt;
  // Takes the top row of the last selected range: a single block of rows 2 to 4 gives row 2, and a
  // last range holding only row 7 gives row 7.
  return value_list_->item(selection.last().top());
}

bool ValuePicker::has_several_selected() const {
  const QItemSelection selection = value_list_->selectionModel()->selection();
  // Counts ranges before rows: two separate rows form two ranges, while adjacent rows can form one
  // range of height 2 or more.
  return selection.size() > 1 || (selection.size() == 1 && selection.first().height() > 1);
}

// The read-only state is what tells that the box shows a flag's content, so it must change
// together with edit32value_.
std::string ValuePicker::picked_text() const { return box_->is_read_only() ? edit32value_ : box_->value(); }

void ValuePicker::reload_values() {
  value_list_->set_rows(static_cast<int>(values_.size()), [this](int row) { return values_.value(row); });
  update_controls();
}

void ValuePicker::update_controls() {
  const std::optional<PickerOperator> op = chosen_operator();
  // The list stays visible while no operator is chosen, so values can be picked first.
  value_list_->setVisible(has_values_ && (!op || op->takes_values()));
  set_caption(yes_, has_several_selected() ? "确认多项值"_gbk : "YES");
}

bool ValuePicker::handle_value_key(const QKeyEvent& event) {
  if (const auto letter = type_ahead_letter(event.text().toStdString())) {
    values_.narrow(*letter);
    // The rows must be rebuilt after narrowing, before the first remaining one is made current.
    reload_values();
    value_list_->set_current(0);
    return true;
  }
  if (event.key() == Qt::Key_Space) pick_current();
  if (event.key() == Qt::Key_Left) {
    value_list_->clearSelection();
    operator_list_->setFocus();
  }
  return event.key() == Qt::Key_Space || event.key() == Qt::Key_Left || event.key() == Qt::Key_Right;
}

void ValuePicker::pick_current() {
  const std::optional<std::string> value = current_value();
  if (!value) return;
  // Restores the picked text and its caret before inserting; otherwise the value would go into the
  // flag's content.
  show_picked();
  box_->replace_selection(picked_value_text(*value, values_.type()));
}

void ValuePicker::show_behind_flag() {
  const std::optional<std::string> flag = current_value();
  if (!flag) return;
  // Saved before the box turns read-only. When another flag is selected later, picked_text returns
  // edit32value_ itself, so the picked text is not overwritten by the previous flag's content.
  edit32value_ = picked_text();
  box_->set_read_only();
  box_->set_value(values_.behind_flag(*flag));
}

void ValuePicker::show_picked() {
  // An editable box already holds the picked text; returning keeps its caret and selection.
  if (!box_->is_read_only()) return;
  box_->set_read_only(false);
  box_->set_value(edit32value_);
  box_->set_caret(edit32value_.size());
}

void ValuePicker::switch_flag_view() {
  const bool on = flag_view_->isChecked();
  // Flag view explains one flag at a time, so only one row can be selected while it is on.
  value_list_->setSelectionMode(on ? QListView::SingleSelection : QListView::ExtendedSelection);
  yes_->setVisible(!on);
  on ? show_behind_flag() : show_picked();
}

// With several values selected, this adds them to the box and keeps the window open; the next call
// accepts. Clearing the selection is what makes that so, and through update_controls it also
// resets the button's caption.
void ValuePicker::confirm() {
  if (!has_several_selected()) return accept();
  std::string texts;
  for (const int row : value_list_->selected_rows()) {
    texts += picked_value_text(values_.value(row), values_.type());
  }
  show_picked();
  box_->replace_selection(texts);
  value_list_->clearSelection();
}

}  // namespace quarn

/*
 * Lets the user edit a copy of the document's saved conditions, and after OK stores that copy and
 * filters by the selected condition. A row of list_ is an index into econdix_, so methods that
 * change the vector finish with show_list, which also refreshes the boxes below. What those boxes
 * hold is written back to the selected condition by store_texts and store_flags, and once more by
 * accept. apply relies on accept having run before it.
 */
#include "ui/editor/dialogs/condition_dialog.h"

#include "editops/condition_list.h"
#include "editops/filters.h"
#include "editor/view_export.h"
#include "engine/record_sets.h"
#include "platform/text/chars.h"
#include "ui/core/select_list.h"
#include "ui/definitions/expression_builder.h"
#include "ui/definitions/key_pair_dialog.h"
#include "ui/editor/editor_window.h"
#include "ui/editor/settings_copy_menu.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

// Limits only what a row of the list displays; econdix_ keeps the whole condition.
constexpr std::size_t kShownBytes = 200;
constexpr int kNoteCharacters = 120;

class ConditionDialog final : public Dialog {
 public:
  explicit ConditionDialog(EditorWindow& window);

  void accept() override;
  // Stores the conditions with the table, and filters by the selected one.
  void apply();

 private:
  void lay_out();
  void connect_boxes();
  // Null when there is none.
  SavedCondition* selected();
  void show_list(int current);
  void show_selected();
  void store_texts();
  void store_flags();
  void input_flag_clicked(const QCheckBox& clicked, QCheckBox& excluded);

  BuilderResult ask_for_condition(const std::string& text);
  void add();
  void edit();
  void duplicate();
  void remove();
  void drop_on(int row);
  void pick_trigger_fields();
  void ask_for_key_pair();
  void copy_to_other_table();

  EditorWindow& window_;
  Document& document_;
  // A copy that apply hands back to the document. Leaving by the close box drops it with the
  // dialog.
  std::vector<SavedCondition> econdix_;
  ListBox* list_ = new ListBox("List1");
  LineBox* note_ = new LineBox("Text1");
  LineBox* trigger_fields_ = new LineBox("Edit1");
  LineBox* key_pair_ = new LineBox("Edit2");
  QCheckBox* on_open_ = make_check_box("Check6", "打开数据表时本条件检测"_gbk);
  // While refuses_ is checked this also passes through input_flag_clicked, which fills in trigger
  // fields if there are none.
  QCheckBox* on_close_ = make_check_box("Check1", "数据表退出时本条件自动检测"_gbk, false, [this] {
    if (refuses_->isChecked()) input_flag_clicked(*refuses_, *warns_);
    store_flags();
  });
  // Excludes warns_, and the other way round; both may be off.
  QCheckBox* refuses_ = make_check_box("Check3", "编缉录入时符合本条件的值将被禁止录入"_gbk, false,
                                       [this] { input_flag_clicked(*refuses_, *warns_); });
  QCheckBox* warns_ = make_check_box("Check5", "编缉录入时符合本条件时将被提醒"_gbk, false,
                                     [this] { input_flag_clicked(*warns_, *refuses_); });
  // This box and marks_ belong to no condition. apply reads them for the one filtering it does,
  // and they are not stored.
  QCheckBox* adds_ = make_check_box("Check2", "在当前所显示记录基础上再追加显示符合该条件的记录"_gbk);
  QCheckBox* marks_ = make_check_box("Check4", "符合本条件的记录做行块标记"_gbk);
  QPushButton* edit_ = make_button("Command4", "编缉"_gbk, [this] { edit(); });
  QPushButton* duplicate_ = make_button("Command5", "复制新增"_gbk, [this] { duplicate(); });
};

ConditionDialog::ConditionDialog(EditorWindow& window)
    : Dialog("conditionfilter",
             "当前欲检测过滤的记录共"_gbk + std::to_string(returneditdbfreccount(window.document())) + "个"_gbk),
      window_(window),
      document_(window.document()),
      econdix_(document_.accessory.econdix) {
  lay_out();
  connect_boxes();
  // Selects the first condition, or none when the table has no conditions.
  show_list(econdix_.empty() ? -1 : 0);
}

void ConditionDialog::accept() {
  store_texts();
  store_flags();
  // The key pair is written to its condition only here, for the one selected at OK.
  if (SavedCondition* condition = selected()) condition->key_pair = key_pair_->trimmed();
  Dialog::accept();
}

void ConditionDialog::apply() {
  // The list is stored even if nothing is selected, as after all conditions were removed; only the
  // filtering needs a selection.
  store_conditions(document_, econdix_);
  if (const SavedCondition* condition = selected()) {
    filter_by_saved_condition(document_, *condition, {.adds = adds_->isChecked(), .marks = marks_->isChecked()});
  }
}

void ConditionDialog::lay_out() {
  QLayout* buttons = vbox({make_button("Command1", "新增"_gbk, [this] { add(); }), edit_, duplicate_,
                           make_button("Command2", "删除"_gbk, [this] { remove(); }),
                           make_button("Command7", "复制当前至其它打开表"_gbk, [this] { copy_to_other_table(); }),
                           kStretch, make_button("Command3", "确定退出"_gbk, [this] { accept(); })});
  auto* pick_fields =
      make_button("Command6", "编缉录入时激发条件检测提醒时的字段"_gbk, [this] { pick_trigger_fields(); });
  auto* key_pair_hint = make_note(
      "key_pair_hint", "<-双击录入关联字段表达式:当前编缉数据表的字段表达式<=>条件表达式中所含数据表的字段表达式"_gbk);
  setLayout(vbox({grow(hbox({grow(list_), buttons})), hbox({"本条件说明或提示"_gbk, grow(note_)}),
                  grid({{adds_, on_open_}, {marks_, on_close_}, {warns_, refuses_}}),
                  hbox({pick_fields, grow(trigger_fields_)}), hbox({grow(key_pair_), grow(key_pair_hint)})}));
}

void ConditionDialog::connect_boxes() {
  list_->on_current_change([this] { show_selected(); });
  // The list takes drags from itself alone, which is how the user reorders the conditions.
  list_->accept_drags_from(list_, [this](int row) { drop_on(row); });
  note_->setMaxLength(kNoteCharacters);
  for (LineBox* box : {note_, trigger_fields_}) {
    on_event(box, QEvent::FocusOut, [this] {
      // The focus also goes when the dialog is hidden, and then nothing is to be stored. A click
      // on another condition takes the focus before it moves the selection, so the texts still
      // reach the condition they were typed for.
      if (isVisible()) store_texts();
    });
    box->on_finish([this] { store_texts(); });
  }
  intercept_event(key_pair_, QEvent::MouseButtonDblClick, [this](QEvent&) {
    ask_for_key_pair();
    // Consumes the double click, so the box does not also select a word.
    return true;
  });
}

// Points into econdix_, so it is invalid after an element is added, removed or moved.
SavedCondition* ConditionDialog::selected() { return list_->current() < 0 ? nullptr : &econdix_[list_->current()]; }

void ConditionDialog::show_list(int current) {
  std::vector<std::string> showcondi;
  for (const SavedCondition& condition : econdix_) showcondi.emplace_back(cut(condition.condition, kShownBytes));
  list_->set_items(std::move(showcondi));
  list_->set_current(current);
  // Called directly so that the boxes are refreshed even when the current row keeps its number, as
  // after an edit.
  show_selected();
}

void ConditionDialog::show_selected() {
  // A copy, so that a callback writing to the condition while the boxes are being filled cannot
  // alter the values still to be shown. Without a selection a default condition empties the boxes.
  const SavedCondition shown = selected() ? *selected() : SavedCondition{};
  note_->set_value(shown.note);
  trigger_fields_->set_value(shown.trigger_fields);
  key_pair_->set_value(shown.key_pair);
  on_open_->setChecked(shown.count_on_open);
  on_close_->setChecked(shown.check_on_close);
  refuses_->setChecked(shown.refuse_input);
  warns_->setChecked(shown.warn_on_input);
  // edit and duplicate use selected() without a test for null, so their buttons must be disabled
  // while nothing is selected.
  for (QPushButton* button : {edit_, duplicate_}) button->setEnabled(selected());
  // Once enabled, these stay so.
  if (!selected() && isVisible()) return;
  // Without a selection this is reached only before the dialog is visible, so with an empty list
  // these boxes start disabled.
  for (QCheckBox* box : {on_close_, refuses_, warns_, adds_}) box->setEnabled(selected());
  key_pair_->setEnabled(selected());
}

void ConditionDialog::store_texts() {
  if (!selected()) return;
  selected()->note = note_->trimmed();
  selected()->trigger_fields = trigger_fields_->trimmed();
}

void ConditionDialog::store_flags() {
  SavedCondition* condition = selected();
  if (!condition) return;
  condition->count_on_open = on_open_->isChecked();
  condition->check_on_close = on_close_->isChecked();
  condition->refuse_input = refuses_->isChecked();
  condition->warn_on_input = warns_->isChecked();
}

// Checking one box unchecks the other and, if no trigger fields are given, proposes the usual ones
// for the condition. With refuses_ on, checking warns_ leaves refuse_input false and warn_on_input
// true. Unchecking only stores the flags.
void ConditionDialog::input_flag_clicked(const QCheckBox& clicked, QCheckBox& excluded) {
  if (clicked.isChecked()) {
    excluded.setChecked(false);
    if (selected() && trigger_fields_->trimmed().empty()) {
      trigger_fields_->set_value(usual_trigger_fields(document_, selected()->condition));
    }
  }
  store_flags();
}

BuilderResult ConditionDialog::ask_for_condition(const std::string& text) {
  return jljtj(window_.shell(), {.mode = BuilderMode::Condition,
                                 .text = text,
                                 .source = savetodbf(document_),
                                 .source_name = document_.file.editpredbf.text()});
}

void ConditionDialog::add() {
  const BuilderResult result = ask_for_condition("");
  if (!result.has_text()) return;
  add_condition(econdix_, result.text);
  show_list(static_cast<int>(econdix_.size()) - 1);
}

void ConditionDialog::edit() {
  const BuilderResult result = ask_for_condition(selected()->condition);
  // Tests closed, where add tests has_text, so any result that is not closed replaces the
  // condition.
  if (result.closed()) return;
  selected()->condition = result.text;
  show_list(list_->current());
}

void ConditionDialog::duplicate() {
  // Takes over the note, flags and key pair along with the condition. push_back accepts an element
  // of its own vector, even when it has to reallocate.
  econdix_.push_back(*selected());
  show_list(static_cast<int>(econdix_.size()) - 1);
}

void ConditionDialog::remove() {
  const int row = list_->current();
  if (row < 0) return;
  // The list is emptied before the vector shrinks, so that selected() cannot use a row past its
  // end. Of three conditions, removing row 2 then selects min(2, 1) = 1, and removing the last one
  // left gives -1.
  list_->set_items({});
  econdix_.erase(econdix_.begin() + row);
  show_list(std::min(row, static_cast<int>(econdix_.size()) - 1));
}

void ConditionDialog::drop_on(int row) {
  // A negative row means the drop hit no condition, and the order stays.
  if (row < 0 || !selected()) return;
  move_condition(econdix_, list_->current(), row);
  show_list(row);
}

void ConditionDialog::pick_trigger_fields() {
  std::vector<std::string> fields;
  for (const GridColumn& column : document_.columns()) {
    // Columns that are not bound are not offered as trigger fields.
    if (column.bound()) fields.push_back(column.name);
  }
  const std::optional<Picking> picked = selectlist(Picking(fields, trigger_fields_->trimmed()));
  if (!picked) return;
  trigger_fields_->set_value(picked->chosen_list());
  // The choice comes from code, not from typing in the box, so it is stored at once.
  store_texts();
}

void ConditionDialog::ask_for_key_pair() {
  if (!selected()) return show_message("请选择一个条件"_gbk);
  // The second table of the pair is the record set named in the condition; without one there is
  // nothing to relate.
  const std::optional<Table> records = parsejlj(document_.engine(), selected()->condition);
  if (!records) return show_message("无法析出条件中所含记录集"_gbk);
  const KeyPairRequest request{.table_a = savetodbf(document_),
                               .table_b = *records,
                               .caption_b = "条件中所含记录集"_gbk,
                               .key_pair = key_pair_->trimmed()};
  if (const std::optional<std::string> pair = inputkey1key2(window_.shell(), request)) key_pair_->set_value(*pair);
}

void ConditionDialog::copy_to_other_table() {
  copythistoanothereditdbf(window_, selected() ? std::optional<SettingsRow>(*selected()) : std::nullopt);
}

}  // namespace

void conditionfilter(EditorWindow& window) {
  // Has to precede the dialog, whose title counts the document's records as it is constructed.
  end_duplicate_view(window.document());
  ConditionDialog dialog(window);
  if (dialog.run()) dialog.apply();
}

}  // namespace quarn

/*
 * Edits the element settings of one data folder in a modal dialog. A SettingsDraft is the base of
 * the edit: afresh() stores it and fills the boxes from it, entries() reads the boxes back, and
 * confirm() hands both to confirm_element_settings(). Choosing a folder, naming a sample table or
 * clearing replaces the whole draft and so overwrites what was typed. The field lists and
 * elementname_ are filled together by list_fields(), and the focus handlers use them to find the
 * width of a typed name.
 */
#include "ui/core/settings_dialog.h"

#include <QKeyEvent>
#include <memory>

#include "core/name_code_table.h"
#include "core/text/identifiers.h"
#include "platform/files/file_operations.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "ui/core/file_dialogs.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

constexpr int kWidestField = 100;
constexpr int kMostCodeLetters = 16;
constexpr std::size_t kLongestPath = 255;

// The box of the name field or of the key field, with the spinner of its width.
struct FieldBoxes {
  ComboBox* list;
  LineBox* name;
  QSpinBox* width;
  // A name typed since the box took the focus, whose width is still to be found.
  std::shared_ptr<bool> typed = std::make_shared<bool>(false);
};

// Its arrows stop earlier than what may be typed.
class CodeCountSpinner final : public QSpinBox {
 public:
  CodeCountSpinner() {
    setObjectName("Spinner3");
    setRange(1, kMostCodeLetters);
  }

  int arrow_limit = 8;

 protected:
  StepEnabled stepEnabled() const override {
    // The base class still rules out steps beyond the range, so at 1 only the up arrow works. With
    // arrow_limit 8, the up arrow is off from 8 onwards, yet 12 can be typed, as the range goes to
    // 16.
    return QSpinBox::stepEnabled() & (value() < arrow_limit ? StepUpEnabled | StepDownEnabled : StepDownEnabled);
  }
};

class SettingsDialog final : public Dialog {
 public:
  explicit SettingsDialog(Shell& shell);

  SettingsOutcome edit();

 private:
  FieldBoxes make_field_boxes(const char* list_name, const char* spinner_name);
  QLayout* folder_row();
  QWidget* element_group();
  QWidget* key_group();
  QWidget* code_group();
  void guard_field_box(const FieldBoxes& boxes, const FieldBoxes& other, const std::string& clash);
  void guard_range_box(LineBox* box, LineBox* other);
  // As the lists or the folder's element tables have it.
  std::optional<int> width_of(std::string_view field) const;
  void list_fields(std::vector<Field> fields);
  void list_folder_fields();

  // Shows a draft, and makes it the one that is edited.
  void afresh(SettingsDraft draft);
  void show_enabled_boxes();
  ElementEntries entries() const;

  void offer_sample_table();
  void show_highest_key();
  void choose_folder();
  void choose_definitions_file();
  void edit_name_codes();
  void confirm();

  Shell& shell_;
  Context& context_;
  SettingsDraft draft_;
  // Stays Refused until confirm() succeeds, which is how Cancel comes to be reported as Refused.
  SettingsOutcome outcome_ = SettingsOutcome::Refused;
  // In the order of the rows of both combo boxes, so that a row number is also an index here.
  std::vector<Field> elementname_;  // the text fields of the sample table, or of the data folder's tables

  LineBox* folder_ = new LineBox("Text1");
  LineBox* caption_ = new LineBox("Text7");
  FieldBoxes name_ = make_field_boxes("Combo1", "Spinner1");
  FieldBoxes key_ = make_field_boxes("Combo2", "Spinner2");
  // Null until key_group() makes it, as keys_as_codes_ is until code_group(). show_enabled_boxes()
  // uses both, so it must not run before the constructor has built the two groups.
  QCheckBox* automatic_keys_ = nullptr;
  LineBox* first_key_ = new LineBox("Text5");
  LineBox* last_key_ = new LineBox("Text6");
  QLabel* highest_key_ = make_label("Label1", "");
  CodeCountSpinner* code_count_ = new CodeCountSpinner;
  QCheckBox* keys_as_codes_ = nullptr;
  LineBox* definitions_ = new LineBox("Text4", "", kLongestPath);
};

SettingsDialog::SettingsDialog(Shell& shell)
    : Dialog("jbxxconfig", "系统参数设置(程序文件所在路径:"_gbk + shell.context.folders.program.text() + ")"),
      shell_(shell),
      context_(shell.context) {
  const auto clear = [this] {
    // The current draft is the input, so what cleared_draft() keeps of it carries over; the boxes
    // are then refilled, and unsaved typing is lost.
    afresh(cleared_draft(draft_));
    highest_key_->clear();
  };
  setLayout(vbox({
      folder_row(),
      element_group(),
      key_group(),
      code_group(),
      hbox({make_button("Command5", "扩展字段条件记录集文件"_gbk, [this] { choose_definitions_file(); }),
            grow(definitions_)}),
      hbox({make_button("Command6", "清除"_gbk, clear), kStretch,
            make_button("Command3", "确认退出"_gbk, [this] { confirm(); }),
            make_button("Command4", "取消"_gbk, [this] { reject(); })}),
  }));
  // With CustomizeWindowHint the title bar has only what is asked for: a title, and no close
  // button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setMinimumWidth(fontMetrics().height() * 42);
  // Each box is guarded against the other, because the clash can arise from whichever is left
  // last.
  guard_field_box(name_, key_, "对不起，现在不允许与主键字段相同"_gbk);
  guard_field_box(key_, name_, "对不起，现在不允许与记录名称字段相同"_gbk);
  guard_range_box(first_key_, last_key_);
  guard_range_box(last_key_, first_key_);
}

SettingsOutcome SettingsDialog::edit() {
  show_highest_key();
  afresh(draft_of_folder(context_, context_.settings.jbxx_dir));
  // Without a data folder there are no tables to take field names from, so the user may point to a
  // sample table instead.
  if (draft_.settings.jbxx_dir.empty()) {
    offer_sample_table();
  } else {
    list_folder_fields();
  }
  // Nothing in it would use more room, so it has no sizing border.
  adjustSize();
  // The size is fixed only now, after the boxes and the label have their text, since adjustSize()
  // goes by the contents.
  setFixedSize(size());
  run();
  return outcome_;
}

FieldBoxes SettingsDialog::make_field_boxes(const char* list_name, const char* spinner_name) {
  auto* list = new ComboBox(list_name);
  // The spinner starts at 0, which stands for a width not yet known; leaving the name box with a
  // name in it raises 0 to 1.
  QSpinBox* width = make_spinner(spinner_name, 0, kWidestField, 0);
  FieldBoxes boxes{list, list->make_editable(), width};
  // Picking a row settles the width at once. Clearing the flag keeps the focus-out handler from
  // looking it up again and overwriting a width the user sets afterwards. The flag is a shared_ptr
  // because the handlers hold copies of FieldBoxes and must all see the same value.
  on_signal(list, &QComboBox::activated, [=, this, typed = boxes.typed] {
    width->setValue(elementname_.at(list->currentIndex()).width);
    *typed = false;
  });
  boxes.name->on_edit([typed = boxes.typed] { *typed = true; });
  return boxes;
}

QLayout* SettingsDialog::folder_row() {
  folder_->setReadOnly(true);
  QPushButton* button = make_button("Command1", "元素基本信息路径"_gbk, [this] { choose_folder(); });
  QLabel* note = make_note(
      "Label6",
      "说明:本路径主要用于放置基本元素数据表文件(*.ry)、相应删除元素数据表文件(*.del)、自定义函数文件(*.sdfprg)以及本系统参数文件config.mem、config.mem.bak"_gbk);
  // It floats over the boxes below the button, and takes no room of its own.
  note->setParent(this);
  note->setFrameShape(QFrame::Box);
  note->setMargin(6);
  set_background(note, palette().toolTipBase().color());
  note->hide();
  // The place is worked out at each Enter, when the layout is done and the dialog has its real
  // width. The note keeps the button's left margin on both sides: with the button at x 10 in a
  // dialog 700 wide, it gets 680, and its height follows from the wrapped text.
  on_event(button, QEvent::Enter, [this, button, note] {
    const int room = width() - 2 * button->x();
    note->setGeometry(button->x(), button->geometry().bottom() + 4, room, note->heightForWidth(room));
    note->raise();
    note->show();
  });
  on_event(button, QEvent::Leave, [note] { note->hide(); });
  return hbox({button, grow(folder_)});
}

QWidget* SettingsDialog::element_group() {
  return make_group("", grid({{"本程序所要管理的元素类名"_gbk, grow(caption_)},
                              {"元素名称字段"_gbk, name_.list, "元素名称长度"_gbk, name_.width},
                              {"主键字段"_gbk, key_.list, "主键字段长度"_gbk, key_.width}}));
}

QWidget* SettingsDialog::key_group() {
  automatic_keys_ = make_check_box("Check1", "主键为自动加1形成 ， 主键值范围如下："_gbk, false, [this] {
    show_enabled_boxes();
    if (automatic_keys_->isChecked()) first_key_->setFocus();
  });
  QLabel* note = make_note(
      "Label7",
      "主键值范围格式如：PX0001-PX9999:其中P表示前缀，可为不少于1个字符的字母、下划线、数字、空格。亦可省略。X表示数字或空格,注意值中若含有空格则要求必须在数字之前。"_gbk);
  return make_group("", vbox({automatic_keys_, hbox({first_key_, make_label("-"), last_key_}), note, highest_key_}));
}

QWidget* SettingsDialog::code_group() {
  // The arrows of the code count go no further than the name is long: after a name width of 6 is
  // entered they stop at 6, while typing still allows up to 16.
  on_signal(name_.width, &QSpinBox::editingFinished, [this] { code_count_->arrow_limit = name_.width->value(); });
  keys_as_codes_ = make_check_box("Check2", "使用主键值"_gbk, false, [this] { show_enabled_boxes(); });
  return make_group("元素记录输入时的记录名称输入方法："_gbk,
                    vbox({hbox({"记录名称录入最多需拼音代码个数"_gbk, code_count_, keys_as_codes_, kStretch}),
                          make_button("Command2", "长时间使用后手工维护一下元素录入拼音代码数据表(xm.xmdm)"_gbk,
                                      [this] { edit_name_codes(); })}));
}

void SettingsDialog::guard_field_box(const FieldBoxes& boxes, const FieldBoxes& other, const std::string& clash) {
  // Returning true swallows the key. Keys without text, control characters such as Backspace, and
  // characters beyond ASCII pass through; only printable ASCII is tested as part of a field name.
  intercept_event(boxes.list, QEvent::KeyPress, [box = boxes.name](QEvent& event) {
    const QString typed = static_cast<QKeyEvent&>(event).text();
    if (typed.isEmpty() || !typed.front().isPrint() || typed.front().unicode() > 0x7F) return false;
    // A selection that starts at 0 is replaced by the typed character, which then becomes the
    // first one, so the start of the selection counts and not its end.
    const NamePosition position = box->selection().start == 0 ? NamePosition::First : NamePosition::Inside;
    return !is_ora_zor1_9(typed.front().toLatin1(), position);
  });
  // An emptied box is left alone. Otherwise a clash clears the name, a typed name takes the width
  // found for it, and an unknown width becomes 1. So a typed name listed with width 20 sets 20,
  // while an unlisted one that no table has keeps a width of 12 but turns 0 into 1.
  on_event(boxes.list, QEvent::FocusOut, [this, boxes, other, clash] {
    if (boxes.name->trimmed().empty()) return;
    if (equal_ignoring_case(boxes.name->trimmed(), other.name->trimmed())) {
      boxes.name->set_value("");
      // Posted for later, because a message box opened during the focus change would move the
      // focus again before that change is finished.
      run_later(this, [clash] { show_message(clash); });
    } else if (const std::optional<int> width = *boxes.typed ? width_of(boxes.name->value()) : std::nullopt) {
      boxes.width->setValue(*width);
    } else if (boxes.width->value() == 0) {
      boxes.width->setValue(1);
    }
    *boxes.typed = false;
  });
}

void SettingsDialog::guard_range_box(LineBox* box, LineBox* other) {
  // The limit is read each time the box is entered, as the key width may have changed since.
  on_event(box, QEvent::FocusIn, [this, box] { box->set_byte_limit(key_.width->value()); });
  // Leads the user on to the other end of the range while that is empty; once both are filled, the
  // focus goes where the user sends it.
  box->on_finish([other] {
    if (other->isEnabled() && other->trimmed().empty()) other->setFocus();
  });
}

// The listed fields come first, compared without regard to case or outer blanks. Only if none
// matches are the folder's tables searched, where the widest field of that name counts. No match
// in either gives nullopt.
std::optional<int> SettingsDialog::width_of(std::string_view field) const {
  const std::string_view name = trim(field);
  const auto listed =
      std::ranges::find_if(elementname_, [&](const Field& each) { return equal_ignoring_case(each.name, name); });
  if (listed != elementname_.end()) return listed->width;
  const Path folder = data_folder_in_use(draft_.settings.jbxx_dir, context_.folders.program);
  if (const std::optional<ElementField> widest = widest_element_field(context_, folder, name)) return widest->width;
  return std::nullopt;
}

void SettingsDialog::list_fields(std::vector<Field> fields) {
  elementname_ = std::move(fields);
  std::vector<std::string> names;
  for (const Field& field : elementname_) names.push_back(field.name);
  name_.list->set_items(names);
  key_.list->set_items(names);
}

void SettingsDialog::list_folder_fields() {
  list_fields(text_fields_of_folder(context_, data_folder_in_use(draft_.settings.jbxx_dir, context_.folders.program)));
}

// The draft is taken by value, so a draft made from draft_ itself can be passed in. It must be
// stored before the boxes are filled, since folder refers into draft_.
void SettingsDialog::afresh(SettingsDraft draft) {
  draft_ = std::move(draft);
  const Path& folder = draft_.settings.jbxx_dir;
  const bool missing = !folder.empty() && !folder_exists(context_.files, folder);
  // The remark about a missing folder is for display only. The path is kept in draft_ and never
  // read back from this box, which is why entries() has no folder.
  folder_->set_value(folder.text() + (missing ? "(本路径不存在，请修改)"_gbk : ""));
  set_background(folder_, missing ? QColor(255, 0, 128) : QColor(240, 240, 240));

  const ElementEntries shown = entries_of(draft_.settings, context_.folders.program);
  caption_->set_value(shown.caption);
  name_.name->set_value(shown.name_field);
  name_.width->setValue(shown.name_width);
  key_.name->set_value(shown.key_field);
  key_.width->setValue(shown.key_width);
  automatic_keys_->setChecked(shown.automatic_keys);
  first_key_->set_value(shown.first_key);
  last_key_->set_value(shown.last_key);
  code_count_->setValue(shown.code_count);
  keys_as_codes_->setChecked(shown.keys_as_codes);
  definitions_->set_value(shown.definitions_file);
  // Called even if the check boxes did not change: setChecked() with the same value emits no
  // signal, and the boxes would keep their old enabled state.
  show_enabled_boxes();
}

void SettingsDialog::show_enabled_boxes() {
  first_key_->setEnabled(automatic_keys_->isChecked());
  last_key_->setEnabled(automatic_keys_->isChecked());
  code_count_->setEnabled(!keys_as_codes_->isChecked());
}

ElementEntries SettingsDialog::entries() const {
  return {.caption = caption_->value(),
          .name_field = name_.name->value(),
          .name_width = name_.width->value(),
          .key_field = key_.name->value(),
          .key_width = key_.width->value(),
          .automatic_keys = automatic_keys_->isChecked(),
          .first_key = first_key_->value(),
          .last_key = last_key_->value(),
          .code_count = code_count_->value(),
          .keys_as_codes = keys_as_codes_->isChecked(),
          .definitions_file = definitions_->value()};
}

void SettingsDialog::offer_sample_table() {
  if (!ask_yes_no("是否在元素数据所在目录中例举一个元素文件？\n这样可方便从中选择元素名称字段和主健字段"_gbk)) return;
  const Path sample = predirgetfile(context_, "数据表(*.dbf):*.DBF;所有文件(*.*):*.*"_gbk, "选择数据表文件"_gbk);
  if (sample.empty() || !file_exists(context_.files, sample)) return;

  // A table that cannot be probed counts as one without fields: the lists become empty, but its
  // folder is still taken as the data folder.
  std::vector<Field> fields = context_.tables.probe(sample).value_or(TableHeader()).fields;
  std::erase_if(fields, [](const Field& field) { return field.type != FieldType::Text; });
  list_fields(std::move(fields));
  afresh(draft_of_folder(context_, sample.parent(), WithoutSettings::AsInUse));
}

void SettingsDialog::show_highest_key() {
  const std::string highest = shell_.services.checkjbxx_keymaxvalue();
  // Saves only if keys are made automatically and the highest key found differs from the one in
  // the settings; the label is set in either case.
  if (context_.settings.jbxx_autocreatekey && highest != context_.settings.jbxx_keynewvalue) savepointermem(context_);
  set_caption(highest_key_, "检测基本元素数据表中最大的主键值为:"_gbk + highest);
}

void SettingsDialog::choose_folder() {
  const Path folder = getwindowdirectory(context_);
  if (folder.empty()) return;
  // Choosing the same folder again keeps the unsaved entries and only reads the field names anew.
  if (folder != draft_.settings.jbxx_dir) {
    afresh(draft_of_folder(context_, folder));
    highest_key_->clear();
  }
  list_folder_fields();
}

void SettingsDialog::choose_definitions_file() {
  const Path file = predirgetfile(context_, "扩展字段条件记录集文件(*.fztjjlj):*.fztjjlj"_gbk,
                                  "设定一个扩展字段条件记录集文件吧"_gbk);
  // A cancelled choice empties the box.
  definitions_->set_value(file.empty() ? "" : file.with_default_extension("fztjjlj").text());
}

void SettingsDialog::edit_name_codes() {
  // The folder and the name length come from the draft, so an unconfirmed folder counts here, but
  // a change still standing in the boxes does not.
  const Path table = name_code_table(data_folder_in_use(draft_.settings.jbxx_dir, context_.folders.program));
  if (draft_.settings.jbxx_recordnamelen == 0 || !file_exists(context_.files, table)) {
    show_message("该文件将自动生成于工作目录中，用于建立元素名称的拼音代码索引。可删除其中无用的编缉记录"_gbk);
  } else {
    // Stored before the editor opens, so that the table shown includes the working copy.
    store_name_code_working_copy(context_);
    shell_.services.edit_table_modally(table);
  }
}

void SettingsDialog::confirm() {
  outcome_ = confirm_element_settings(context_, draft_, entries());
  // A refusal leaves the dialog open with the entries as typed, to be corrected or cancelled.
  if (outcome_ != SettingsOutcome::Refused) accept();
}

}  // namespace

SettingsOutcome run_settings_dialog(Shell& shell) {
  // Minimises the calculator if it is open, before the modal dialog blocks the other windows.
  shell.windows.minicomputepointer();
  return SettingsDialog(shell).edit();
}

}  // namespace quarn

// The dialog of 枚举开始.
#include "core/settings/settings.h"
#include "core/text/lists.h"
#include "ui/scripts/dialogs/statement_dialogs.h"

namespace quarn {
namespace {

// Edits the list of items, which can be viewed with one item per line but is written in its comma
// form. Both OK and the button for the added if statement end in write, which differs just in the
// text appended.
class EnumerationDialog : public StatementDialog {
 public:
  EnumerationDialog(StatementSetting setting, const EnumerationItems& items);

 private:
  void confirm() override { write({}); }
  void write(std::string_view appended);
  void lay_out();
  QPushButton* make_builder_button();
  void switch_lines();
  MenuEntries popup_entries() const;

  TextBox* items_;
  QCheckBox* first_is_marker_;
  QCheckBox* one_per_line_;
};

// The view starts unticked, matching the comma form in which the typed items arrive.
EnumerationDialog::EnumerationDialog(StatementSetting setting, const EnumerationItems& items)
    : StatementDialog(std::move(setting), "枚举"_gbk),
      items_(new TextBox("edit1", items.typed)),
      first_is_marker_(make_check_box("first_is_marker", "(每组)第一个记录值仅作为定位标识，不参与值操作。"_gbk,
                                      items.first_is_marker)),
      one_per_line_(make_check_box("one_per_line", "每行显示每个（组）枚举子"_gbk, false, [this] { switch_lines(); })) {
  set_background(items_, colour_from_number(context().settings.jbxx_backcolor2));
  items_->set_popup([this] { return popup_entries(); });
  lay_out();
  items_->setFocus();
}

void EnumerationDialog::lay_out() {
  const auto note = [](const std::string& text) { return make_note("", text); };
  // Writes the enumeration with the text of enumeration_conditional() directly after it, then
  // closes the dialog as OK does.
  QPushButton* with_conditional =
      make_button("with_conditional", "同时录入if语句"_gbk, [this] { write(enumeration_conditional()); });
  setLayout(vbox({
      note(
          "格式1:A1,A2,A3,...An（在从“枚举开始”至“枚举结束”的文中寻找A1，重复执行该文n次,执行时在找到的位置处将A1,A2,A3,....An依次代入。"_gbk),
      note(
          "格式2:(A1,A2,A3,...An),(B1,B2,B3,...Bn),(C1,C2,C3,...Cn),...（在从“枚举开始”至“枚举结束”的文中寻找A1、B1、C1、...的位置,重复执行该文并在每次执行时在找到的位置处将A组、B组、C组...中的各值依次代入相应的位置。"_gbk),
      make_builder_button(),
      grow(items_),
      hbox({first_is_marker_, kStretch, one_per_line_}),
      note(
          "【提示】以*为首的字符行将显示到屏幕上，所含枚举子被相应替换，其中“{{表达式}}”所在的位置将显示表达式值。"_gbk),
      note(
          "【提示】如果枚举子为数字表达式值，则在表达式前加入等号\"=\"。如枚举子写为\"=10+3,=date(),=《某记录集》.数字字段表达式...\"。特殊情况：只有一个表达式为“=(数字表达式)”则数字表达式成为欲循环次数"_gbk),
      make_buttons("确定"_gbk, "取消 "_gbk, with_conditional),
  }));
  set_initial_size(780, 540);
}

// A button does not wrap its own caption, so a label lies on it.
QPushButton* EnumerationDialog::make_builder_button() {
  const std::string caption =
      "格式3:(记录集)表达式相关。只有一个记录集表达式时，将定位“枚举开始”至“枚举结束”的脚本中对应该记录集首记录的各字段值的位置,后依次枚举所有记录。"_gbk;
  QPushButton* button =
      make_button("edit_items", {}, [this] { build_into(*items_, {.mode = BuilderMode::RecordSetOrField}); });
  // The button itself has an empty caption, so assistive tools need the text given separately.
  button->setAccessibleName(to_qt(caption));
  button->setLayout(vbox({make_note("", caption)}));
  // QPushButton takes its size hint from its own text, which is empty here, so room for four lines
  // is reserved for the label.
  button->setMinimumHeight(4 * button->fontMetrics().lineSpacing());
  return button;
}

// Swaps the separator throughout the box: ticked, "1,2,3" becomes three lines; unticked, the three
// lines become "1,2,3" again.
void EnumerationDialog::switch_lines() {
  const std::string text = items_->value();
  items_->set_value(one_per_line_->isChecked() ? seperatetextwith(text, kCrLf, ",")
                                               : seperatetextwith(text, ",", kCrLf));
}

// The entries are built anew on each call, so their flags follow the selection and the clipboard
// of that moment.
MenuEntries EnumerationDialog::popup_entries() const {
  return {{"复制"_gbk, [this] { items_->copy_selection(); }, items_->has_selection()},
          {"粘贴"_gbk, [this] { items_->paste_clipboard(); }, clipboard_has_text()}};
}

// Unticking comes before the items are read, because the action of the check box, switch_lines,
// brings the commas back. If enumeration_argument then gives nothing, the dialog stays open with
// the box unticked.
void EnumerationDialog::write(std::string_view appended) {
  one_per_line_->setChecked(false);
  const auto argument = enumeration_argument(context().host, {items_->value(), first_is_marker_->isChecked()});
  if (argument) write_one_line(StatementKind::Enumeration, *argument, appended);
}

}  // namespace

StatementDialog* make_statement_dialog(StatementSetting setting, const EnumerationItems& items) {
  return new EnumerationDialog(std::move(setting), items);
}

}  // namespace quarn

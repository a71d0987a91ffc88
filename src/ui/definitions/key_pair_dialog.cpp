/*
 * Asks for the two key expressions that relate table A to table B and returns them as one text.
 * Each side has an editable combo box that offers the table's fields plus an entry opening the
 * expression builder. That entry's caption is never kept as an expression: accepted_ holds the
 * last real text and is put back when the entry is chosen. Confirming checks the pair against both
 * tables before the dialog closes.
 */
#include "ui/definitions/key_pair_dialog.h"

#include "core/text/lists.h"
#include "definitions/field_choices.h"
#include "definitions/key_pair.h"
#include "platform/text/chars.h"
#include "ui/core/shell.h"
#include "ui/definitions/expression_builder.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

// One side's expression: typed, chosen from the table's fields, or written in the expression builder.
class KeyBox : public ComboBox {
 public:
  KeyBox(const char* name, Shell& shell, const Table& table, const std::string& left_out, const std::string& text)
      : ComboBox(name, initcombozdfz(shell.engine, table, {.builder_entry = true, .left_out = left_out}),
                 [this] { take_choice(); }),
        shell_(shell),
        table_(table),
        left_out_(left_out) {
    LineBox* line = make_editable();
    line->on_edit([this] {
      // Choosing the builder entry puts its caption into the line, which must not replace the last
      // real text.
      if (value() != builder_choice()) accepted_ = value();
    });
    intercept_event(line, QEvent::MouseButtonDblClick, [this](QEvent&) {
      build();
      return true;
    });
    set_tip(this, "双击录入字段表达式"_gbk);
    show_text(text);
  }

 private:
  // Takes its text by value because take_choice passes accepted_ itself, which the edit handler
  // can reassign during set_value.
  void show_text(std::string text) {
    set_value(text);
    accepted_ = std::move(text);
  }

  void take_choice() {
    if (value() != builder_choice()) return show_text(value());
    // The previous text returns before the builder opens, so closing the builder leaves the box as
    // it was.
    show_text(accepted_);
    build();
  }

  void build() {
    const BuilderResult list =
        jljtj(shell_, {.mode = BuilderMode::FieldList,
                       .text = accepted_,
                       .source = table_,
                       .caption = "注意：字段列表有多个表达式时，形成的关键字表达式系将各字段进行去空格粘连。"_gbk,
                       .excludefzm = left_out_});
    setFocus();
    if (list.closed()) return;
    // The builder yields a field list, which is turned into a single key expression. A key longer
    // than kMaxTextWidth is refused with a message, and the box keeps its earlier text.
    const std::string key = tranfieldslist1exp(list.text);
    if (key.size() > kMaxTextWidth) return show_message("警告，不得超过254个字符"_gbk);
    show_text(key);
  }

  Shell& shell_;
  const Table table_;
  const std::string left_out_;
  std::string accepted_;  // the last text other than builder_choice()
};

QLabel* side_label(const char* name, const std::string& label, const std::string& lead, const std::string& caption) {
  return make_note(name, caption.empty() ? label : label + lead + caption);
}

}  // namespace

// Gives nullopt when the dialog is dismissed, an empty string when it is confirmed with either
// side blank, and otherwise the text of both sides. Callers must therefore tell an empty pair from
// no answer.
std::optional<std::string> inputkey1key2(Shell& shell, const KeyPairRequest& request) {
  Dialog dialog("inputkey1key2", "数据表间的关联表达式"_gbk);
  const KeyPairSides initial = KeyPairSides::parse(request.key_pair);
  auto* a = new KeyBox("Combo1", shell, request.table_a, request.left_out, initial.a);
  auto* b = new KeyBox("Combo2", shell, request.table_b, request.left_out, initial.b);

  std::string key_pair;
  const auto confirm = [&] {
    const KeyPairSides sides{std::string(trim(a->value())), std::string(trim(b->value()))};
    if (!sides.a.empty() && !sides.b.empty()) {
      // A pair that fails the check leaves the dialog open with both texts in place for
      // correction.
      if (!check_key_pair(shell.engine, sides, request.table_a, request.table_b)) return;
      key_pair = sides.text();
    }
    dialog.accept();
  };
  const std::string& explanation =
      "使A表和B表的记录进行对应的条件是：A表中的某记录，根据其关键字表达式值，对应于与在B表中关键字表达式的值相同的第一个记录。若表达式中含有某记录集，则该记录集与表达式所属的数据表之间的关联关系自动设定为按主键值关联或按记录号关联。"_gbk;
  // The layout makes the dialog the parent of both boxes, which then deletes them with itself;
  // they stay readable in confirm until then.
  dialog.setLayout(
      vbox({side_label("Label1", "在目的数据表(A表)部分的关键字表达式"_gbk, ":A表="_gbk, request.caption_a), a,
            side_label("Label2", "在来源数据表(B表)部分的关键字表达式"_gbk, ":B表="_gbk, request.caption_b), b,
            grow(make_note("Label3", explanation)), hbox({kStretch, make_button("Command1", "确认"_gbk, confirm)})}));
  dialog.set_initial_size(560, 270);
  return dialog.run() ? std::optional(key_pair) : std::nullopt;
}

}  // namespace quarn

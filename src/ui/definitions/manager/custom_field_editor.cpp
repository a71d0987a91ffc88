/*
 * Edits an extended field given by an expression over other records and by the key pair that links
 * them to the base table. Both texts can be typed, or built in dialogs of their own that start
 * from what the boxes hold. The key pair dialog depends on the expression, from which its second
 * table is parsed, so the expression has to be usable first. The caller's definition is written in
 * one place, on confirming, and a cancelled dialog leaves it as it was.
 */
#include "core/text/lists.h"
#include "definitions/manager/field_checks.h"
#include "engine/record_sets.h"
#include "ui/core/shell.h"
#include "ui/definitions/expression_builder.h"
#include "ui/definitions/key_pair_dialog.h"
#include "ui/definitions/manager/field_dialog.h"
#include "ui/definitions/manager/field_editors.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

class CustomFieldEditor : public FieldDialog {
 public:
  CustomFieldEditor(Shell& shell, const Table& base, const std::string& reference, ComputedField::Custom& custom)
      : FieldDialog("请输入扩展字段:"_gbk + reference + "的自定义表达式"_gbk),
        shell_(shell),
        base_(base),
        reference_(reference),
        custom_(custom),
        expression_(new TextBox("Edit2", custom.expression)),
        key_pair_(new TextBox("Edit1", custom.key_pair)) {
    // Swallows Enter, so that typing adds no line break to the key pair.
    intercept_event(key_pair_, QEvent::KeyPress, is_enter_key);
    intercept_event(key_pair_->viewport(), QEvent::MouseButtonDblClick, [this](QEvent&) {
      build_key_pair();
      return true;
    });
    const std::string& explanation =
        "运算时依据的关联字段表达式格式：扩展字段所依据记录集的字段表达式<=>扩展字段所定义返还还的字段表达式中所含记录集的字段表达式"_gbk;
    auto* build = make_button("Command1", "该扩展字段返还的字段表达式"_gbk, [this] { build_expression(); });
    setLayout(vbox({hbox({build, kStretch}), grow(expression_, 2), make_note("Label3", explanation), grow(key_pair_),
                    hbox({kStretch, make_button("Command3", "确认"_gbk, [this] { confirm(); }),
                          make_button("Command4", "取消"_gbk, [this] { reject(); })})}));
    set_initial_size(680, 400);
    expression_->setFocus();
  }

 private:
  void build_expression() {
    const BuilderResult built = jljtj(shell_, {.mode = BuilderMode::FieldList,
                                               .text = expression_->value(),
                                               .source = base_,
                                               .caption = "若为多字段，则结合为一个字符表达式"_gbk,
                                               .relative_paths = true,
                                               .definition = computed_field_name(reference_)});
    // The builder gives a list of fields, which has to become a single expression here; closing it
    // keeps the text in the box.
    if (!built.closed()) expression_->set_value(tranfieldslist1exp(built.text));
  }

  void build_key_pair() {
    const std::optional<Table> related = parsejlj(shell_.engine, expression_->value());
    if (!related) {
      show_message("无法解析字段表达式中所含记录集，请重新修改"_gbk);
      return expression_->setFocus();
    }
    // Table A is the base and B the expression's own, the order of the two sides in the note
    // above. The field being defined is not offered as its own key.
    const auto key_pair = inputkey1key2(shell_, {.table_a = base_,
                                                 .table_b = *related,
                                                 .caption_a = "所依据的记录集"_gbk,
                                                 .caption_b = "本自定义表达式中所含记录集"_gbk,
                                                 .key_pair = key_pair_->trimmed(),
                                                 .left_out = reference_});
    // An empty text is an answer too, the default link, and clears the box; a closed dialog
    // changes nothing.
    if (key_pair) key_pair_->set_value(*key_pair);
  }

  void confirm() {
    custom_.expression = expression_->trimmed();
    custom_.key_pair = key_pair_->trimmed();
    // Derived last, from the trimmed texts just stored, so that the type belongs to what is kept.
    custom_.type_letter = custom_field_type(shell_.engine, base_, reference_, custom_.expression, custom_.key_pair);
    accept();
  }

  Shell& shell_;
  const Table& base_;
  const std::string reference_;
  ComputedField::Custom& custom_;
  TextBox* expression_;
  TextBox* key_pair_;
};

}  // namespace

bool edit_custom_field(Shell& shell, const Table& base, const std::string& reference, ComputedField::Custom& custom) {
  return CustomFieldEditor(shell, base, reference, custom).run();
}

}  // namespace quarn

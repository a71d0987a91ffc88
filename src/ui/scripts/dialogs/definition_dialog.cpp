// The dialog of 段内自定义.
#include "core/text/lists.h"
#include "ui/scripts/dialogs/statement_dialogs.h"

namespace quarn {
namespace {

using Kind = DefinitionParts::Kind;

constexpr std::size_t kNameLimit = 255;
// Stands in the reference box when a definition has no reference. edit_value treats it and an
// empty box alike.
constexpr std::string_view kNoReference = "<<>>";

// Edits the name, value and reference of a definition. The chosen kind lives in the caller's
// variable, so that variable must outlive the dialog, and it keeps the last choice even when the
// dialog is cancelled.
class DefinitionDialog : public StatementDialog {
 public:
  DefinitionDialog(StatementSetting setting, const DefinitionParts& parts, Kind& kind);

 private:
  void confirm() override;
  void lay_out();
  DefinitionParts parts() const { return {kind_, name_->value(), value_->value(), reference_->trimmed()}; }
  void choose_kind();
  void show_kind();
  void refuse_characters();
  void edit_value();

  Kind& kind_;
  OptionGroup* kinds_;
  QLabel* prefix_ = make_label("prefix", {});
  LineBox* name_;
  QLabel* suffix_ = make_label("suffix", {});
  TextBox* value_;
  TextBox* reference_;
  QWidget* reference_panel_ = nullptr;
};

// lay_out has to run before show_kind, because reference_panel_ is null until then. kind_ is
// assigned first too, since show_kind takes the captions and the panel's visibility from it.
DefinitionDialog::DefinitionDialog(StatementSetting setting, const DefinitionParts& parts, Kind& kind)
    : StatementDialog(std::move(setting), "自定义记录集条件字段"_gbk),
      kind_(kind),
      kinds_(new OptionGroup("kind", {"记录集"_gbk, "条件"_gbk, "字段"_gbk}, [this] { choose_kind(); })),
      name_(new LineBox("name", parts.name, kNameLimit)),
      value_(new TextBox("value", parts.value)),
      reference_(new TextBox("reference", parts.reference)) {
  name_->on_edit([this] { refuse_characters(); });
  lay_out();
  kind_ = parts.kind;
  kinds_->set_value(static_cast<int>(kind_));
  // A definition that was written without a reference stays so.
  if (parts.name.empty()) reference_->set_value(kNoReference);
  show_kind();
  name_->setFocus();
}

void DefinitionDialog::lay_out() {
  // The local pointer hides the method of the same name, hence this-> in the action.
  QPushButton* edit_value = make_button("edit_value", "表达式或数值录入"_gbk, [this] { this->edit_value(); });
  QPushButton* edit_reference =
      make_button("edit_reference", "自定义条件或字段所参照和适用的类似记录集(可选录入项)"_gbk,
                  [this] { build_into(*reference_, {.mode = BuilderMode::RecordSet}); });
  press_on_double_click(value_, edit_value);
  press_on_double_click(reference_, edit_reference);
  // Button and box share one panel, so that show_kind can hide both with a single call.
  reference_panel_ = make_panel("reference_panel", vbox({hbox({edit_reference, kStretch}), reference_}));
  setLayout(vbox({hbox({kinds_, kStretch}), "段内自定义记录集/条件/字段的名称："_gbk,
                  hbox({prefix_, grow(name_), suffix_, "＝"_gbk}), hbox({edit_value, kStretch}), grow(value_, 2),
                  grow(reference_panel_), make_buttons("确认"_gbk)}));
  set_initial_size(640, 440);
}

// The option's value is cast straight to Kind, so the order of the captions in the constructor
// must match the order of the enumerators.
void DefinitionDialog::choose_kind() {
  kind_ = static_cast<Kind>(kinds_->value());
  if (reference_->trimmed().empty()) reference_->set_value(kNoReference);
  show_kind();
}

void DefinitionDialog::show_kind() {
  set_caption(prefix_, parts().prefix());
  set_caption(suffix_, parts().suffix());
  reference_panel_->setVisible(kind_ != Kind::RecordSet);
}

// Filters the name after an edit. The caret goes where the filtered text before it ends: if x were
// refused in "abxc" with the caret after x, the name becomes "abc" and the caret 2. That text must
// be read before set_value replaces the contents.
void DefinitionDialog::refuse_characters() {
  const std::string admitted = as_definition_name(name_->value());
  if (admitted == name_->value()) return;
  const std::size_t caret = as_definition_name(name_->text_before_caret()).size();
  name_->set_value(admitted);
  name_->set_caret(caret);
}

void DefinitionDialog::edit_value() {
  const std::string reference = reference_->trimmed();
  if (kind_ == Kind::RecordSet) {
    build_into(*value_, {.mode = BuilderMode::RecordSet, .definition = name_->trimmed()});
  } else if (reference.empty() || reference == kNoReference) {
    show_message("请录入自定义条件或字段所依据的记录集,再定义条件或字段"_gbk);
  } else if (kind_ == Kind::Condition) {
    // If the reference yields no table, build_into returns false and the value stays as it was.
    // The same holds for the field list below.
    build_into(
        *value_,
        {.mode = BuilderMode::Condition, .source = tables().record_set(reference), .definition = name_->trimmed()});
  } else if (build_into(*value_, {.mode = BuilderMode::FieldList,
                                  .source = tables().record_set(reference),
                                  .caption = "若属字段列表，则各字段粘合成一个字符串表达式"_gbk,
                                  .definition = name_->trimmed()})) {
    // Reached when the builder returned a text, so closing it leaves the value unconverted.
    value_->set_value(tranfieldslist1exp(value_->value()));
  }
}

// Without an argument nothing is written and the dialog stays open for correction.
void DefinitionDialog::confirm() {
  const std::optional<std::string> argument = definition_argument(context().host, parts());
  if (argument) write_one_line(StatementKind::ScriptDefinition, *argument);
}

}  // namespace

StatementDialog* make_statement_dialog(StatementSetting setting, const DefinitionParts& parts, Kind& kind) {
  return new DefinitionDialog(std::move(setting), parts, kind);
}

}  // namespace quarn

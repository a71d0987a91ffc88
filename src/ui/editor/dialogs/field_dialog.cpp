#include "ui/editor/dialogs/field_dialog.h"

#include "editor/dialogs/field_properties.h"
#include "ui/editor/editor_drag.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

constexpr QColor kHandleColour(190, 170, 40);
constexpr QSize kHandleSize(18, 48);
constexpr int kDialogWidth = 460;
constexpr int kGapBelowHeader = 10;

const std::string& drag_hint() { return "<-提示：可拖动左边暗黄色粘取棒放至其它数据表的字段列上以粘取字段信息"_gbk; }

std::vector<std::string> type_captions() {
  std::vector<std::string> captions;
  for (const FieldType type : kOfferedFieldTypes) captions.push_back(field_type_caption(type));
  return captions;
}

class FieldDialog final : public Dialog {
 public:
  FieldDialog(EditorWindow& window, std::size_t column)
      : Dialog("adddbffield", "请输入欲修改后的字段属性"_gbk),
        formobj_(window),
        field_(window.document(), column),
        name_(new LineBox("Text1", field_.name, kMaxFieldNameSize)),
        type_(new ComboBox("Combo1", type_captions(), [this] { choose_type(); })),
        width_(make_spinner("Spinner1", 1, kMaxTextWidth, 1, [this] { choose_width(); })),
        decimals_(make_spinner("Spinner2", 0, 0, 0, [this] { field_.set_decimals(decimals_->value()); })),
        shortest_(make_check_box("Check1", "使用最短的字段长度"_gbk + std::to_string(field_.minfldlen()), false,
                                 [this] { choose_shortest(); })),
        protect_(make_check_box("Check2", "写保护"_gbk, field_.write_protected)) {
    lay_out();
    guard_name();
    show_field();
    name_->setFocus();
    name_->selectAll();
    const DataGrid& grid = window.grid();
    move(grid.mapToGlobal(QPoint(grid.width() / 3, grid.look().natural_row_height() + kGapBelowHeader)));
  }

  std::optional<Field> field() const { return field_.result(); }

 private:
  void lay_out() {
    QLabel* handle = with_tip(make_label("adddbffieldline1", ""), "拖放至其它数据表的字段列上以粘取字段信息"_gbk);
    handle->setFixedSize(kHandleSize);
    handle->setFrameShape(QFrame::Box);
    set_background(handle, kHandleColour);
    drag_onto_editors(formobj_.shell(), *handle,
                      [this](EditorWindow& other, const GridHit& hit) { copy_field(other, hit); });

    const std::string warning = field_.usage_warning();
    QLabel* note = with_tip(make_note("Label5", warning.empty() ? drag_hint() : warning), drag_hint());
    QPushButton* ok = make_button("Command1", "确定"_gbk, [this] { confirm(); });
    ok->setDefault(true);
    setLayout(vbox({form({{"字段名称(不超过10个字符)"_gbk, with_tip(name_, drag_hint())},
                          {"字段类型："_gbk, type_},
                          {"字段长度"_gbk, hbox({grow(width_), shortest_})},
                          {"小数位数"_gbk, hbox({grow(decimals_), protect_})}}),
                    grow(hbox({handle, grow(note)})),
                    hbox({kStretch, ok, make_button("Command2", "取消"_gbk, [this] { reject(); })})}));
    setMinimumWidth(kDialogWidth);
  }

  void guard_name() {
    name_->on_edit([this] {
      const std::string before_caret = filter_typed_field_name(field_.name, name_->text_before_caret());
      field_.name = before_caret + name_->value().substr(name_->caret());
      if (field_.name == name_->value()) return;
      name_->set_value(field_.name);
      name_->set_caret(before_caret.size());
    });
    add_hot_key(name_, "Ctrl+V", [this] {
      if (const auto text = clipboard_text()) field_.name = filter_field_name(*text);
      name_->set_value(field_.name);
    });
  }

  void show_field() {
    const QSignalBlocker width_quiet(width_);
    const QSignalBlocker decimals_quiet(decimals_);
    type_->set_value(field_type_caption(field_.type()));
    width_->setMaximum(field_.max_width());
    width_->setValue(field_.width());
    width_->setEnabled(field_.has_width());
    shortest_->setEnabled(field_.has_width());
    decimals_->setMaximum(std::max(0, field_.max_decimals()));
    decimals_->setValue(field_.decimals());
    decimals_->setEnabled(field_.has_decimals());
  }

  void choose_type() {
    field_.set_type(kOfferedFieldTypes.at(type_->currentIndex()));
    show_field();
  }

  void choose_width() {
    field_.set_width(width_->value());
    shortest_->setChecked(false);
    show_field();
  }

  void choose_shortest() {
    if (shortest_->isChecked()) field_.set_width(field_.minfldlen());
    show_field();
  }

  void copy_field(EditorWindow& other, const GridHit& hit) {
    const Document& source = other.document();
    if (&other == &formobj_ || !hit.column || !source.column(*hit.column).bound()) return;
    field_.copy_from(source.table().field(source.column(*hit.column).field));
    name_->set_value(field_.name);
    show_field();
  }

  void confirm() {
    width_->interpretText();
    decimals_->interpretText();
    field_.write_protected = protect_->isChecked();
    field_.confirm() ? accept() : name_->setFocus();
  }

  EditorWindow& formobj_;
  FieldProperties field_;
  LineBox* name_;
  ComboBox* type_;
  QSpinBox* width_;
  QSpinBox* decimals_;
  QCheckBox* shortest_;
  QCheckBox* protect_;
};

}  // namespace

std::optional<Field> adddbffield(EditorWindow& window, std::size_t column) {
  window.shell().windows.minicomputepointer();
  FieldDialog dialog(window, column);
  return dialog.run() ? dialog.field() : std::nullopt;
}

}  // namespace quarn

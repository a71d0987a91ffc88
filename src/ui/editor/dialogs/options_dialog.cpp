#include "ui/editor/dialogs/options_dialog.h"

#include "editor/dialogs/option_rules.h"
#include "editor/view_export.h"
#include "platform/text/chars.h"
#include "ui/core/file_dialogs.h"
#include "ui/definitions/expression_builder.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

constexpr int kDialogWidth = 640;
constexpr int kDialogHeight = 520;

class OptionsDialog final : public Dialog {
 public:
  explicit OptionsDialog(EditorWindow& window)
      : Dialog("editdbfoption", "选项"_gbk),
        shell_(window.shell()),
        document_(window.document()),
        options_(document_.accessory.options),
        excluded_(new TextBox("Edit1", options_.exclusion_list)),
        unique_fields_(new TextBox("Edit2", document_.accessory.expofduplicatewheninput)),
        opened_after_(new TextBox("Edit3", options_.auto_open_list)) {
    setLayout(vbox({
        grid({{check_box("Check1", "禁止插入新行"_gbk, EditOption::NoNewRows),
               check_box("Check2", "禁止插入列"_gbk, EditOption::NoNewColumns),
               check_box("Check3", "禁止删除行"_gbk, EditOption::NoDeletingRows),
               check_box("Check4", "禁止删除列"_gbk, EditOption::NoDeletingColumns)},
              {check_box("Check5", "只可修改最后一个记录"_gbk, EditOption::OnlyLastRecord),
               check_box("Check6", "禁止修改文件"_gbk, EditOption::NoChanges),
               check_box("Check7", "只读时以斜体显示"_gbk, EditOption::ReadOnlyInItalics)}}),
        check_box("Check8", "数据表退出时自动提醒需维护的分组字段，结果显示到屏幕上"_gbk,
                  EditOption::ReportGroupsOnClose),
        make_button("Command2", "编缉时不能同时打开的数据表列表"_gbk, [this] { add_file(*excluded_); }),
        grow(excluded_),
        hbox({make_button("Command4", "增加：本数据表关闭后,需自动打开的相关文件列表"_gbk,
                          [this] { add_file(*opened_after_); }),
              make_button("Command5", "增加：本数据表关闭后，需自动打开的记录集"_gbk, [this] { add_record_set(); })}),
        grow(opened_after_),
        make_button("Command3", "录入记录时禁止重复录入字段值的字段列表"_gbk, [this] { choose_unique_fields(); }),
        grow(unique_fields_),
        hbox({kStretch, make_button("Command1", "确认"_gbk, [this] { confirm(); })}),
    }));
    set_initial_size(kDialogWidth, kDialogHeight);
  }

 private:
  QCheckBox* check_box(const char* name, std::string_view caption, EditOption option) {
    return boxes_[option] = make_check_box(name, caption, options_.has(option), [this, option] { click(option); });
  }

  void click(EditOption clicked) {
    click_option(options_, clicked, boxes_.at(clicked)->isChecked());
    for (const auto& [option, box] : boxes_) box->setChecked(options_.has(option));
  }

  void add_file(TextBox& list) {
    const Path file =
        GetFileName(shell_.context, "数据表(*.dbf):*.dbf;所有文件(*.*):*.*"_gbk, "选择一个数据表文件"_gbk);
    if (!file.empty()) list.set_value(with_listed_file(list.value(), file));
  }

  void add_record_set() {
    const BuilderResult built = jljtj(shell_, {});
    if (built.has_text()) opened_after_->set_value(with_listed_record_set(opened_after_->value(), built.text));
  }

  void choose_unique_fields() {
    const BuilderResult built =
        jljtj(shell_, {.mode = BuilderMode::FieldList,
                       .text = unique_fields_->value(),
                       .source = current_row_export(document_, ShownCount::Omit),
                       .caption = "在输入单元格值时检测下列字段（列表）的值，若发现有重复则被禁止输入"_gbk});
    if (!built.closed()) unique_fields_->set_value(trim(built.text));
  }

  void confirm() {
    options_.exclusion_list = excluded_->value();
    options_.auto_open_list = opened_after_->value();
    apply_edit_options(document_, options_, unique_fields_->value());
    accept();
  }

  Shell& shell_;
  Document& document_;
  EditOptions options_;
  std::map<EditOption, QCheckBox*> boxes_;
  TextBox* excluded_;
  TextBox* unique_fields_;
  TextBox* opened_after_;
};

}  // namespace

void editdbfoption(EditorWindow& window) {
  window.shell().windows.minicomputepointer();
  OptionsDialog(window).run();
}

}  // namespace quarn

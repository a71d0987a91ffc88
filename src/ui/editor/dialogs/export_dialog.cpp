#include "ui/editor/dialogs/export_dialog.h"

#include "core/settings/settings.h"
#include "core/workbook_export.h"
#include "editops/view_saving.h"
#include "editor/document.h"
#include "platform/text/chars.h"
#include "ui/core/file_dialogs.h"
#include "ui/core/folder_bars.h"
#include "ui/core/sheet_list.h"
#include "ui/core/template_menu.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

std::vector<std::string> type_captions() {
  std::vector<std::string> captions;
  for (const ExportDescription& description : export_descriptions()) captions.push_back(description.caption);
  return captions;
}

class ExportDialog : public Dialog {
 public:
  explicit ExportDialog(Document& document);

 private:
  ExportType type() const { return static_cast<ExportType>(types_->value()); }
  bool offers_settings() const;
  void change_type();
  void show_check_boxes();
  void browse(const Path& folder);
  void follow_target();
  MenuEntries target_menu();
  void confirm();

  Document& document_;
  Context& context_ = document_.context();
  OptionGroup* types_ = new OptionGroup(
      "Optiongroup1", type_captions(), [this] { change_type(); }, Qt::Vertical);
  TextBox* target_ = new TextBox("Edit1");
  QPushButton* browse_ = make_button("Command2", "", [this] { browse({}); });
  QCheckBox* marked_ = make_check_box("Check1", "块存储"_gbk, false, [this] { show_check_boxes(); });
  QCheckBox* extra_ = make_check_box("Check2", "", false, [this] { show_check_boxes(); });
  SheetList* sheets_ = nullptr;
};

ExportDialog::ExportDialog(Document& document)
    : Dialog("savetoanotherfile", "所见即所存：请输入文件名或存储名"_gbk), document_(document) {
  QPushButton* save = make_button("Command1", "确认保存"_gbk, [this] { confirm(); });
  QPushButton* cancel = make_button("Command3", "取消"_gbk, [this] { reject(); });
  setLayout(hbox({vbox({make_label("Label1", "保存类型"_gbk), types_}),
                  grow(vbox({browse_, target_, marked_, extra_, kStretch, hbox({kStretch, save, cancel})}))}));
  set_initial_size(680, 0);
  target_->setMaximumHeight(target_->fontMetrics().lineSpacing() * 6);
  sheets_ = new SheetList(*target_, SheetList::Place::Below);
  set_background(sheets_, Qt::yellow);

  set_tip(browse_, "右键将选择常用目录"_gbk);
  set_popup(browse_, [this] {
    if (context_.settings.jb_dirfreq.empty()) return MenuEntries();
    return favourite_folder_bars(context_, [this](const Path& folder) { browse(folder); });
  });
  target_->on_edit([this] { follow_target(); });
  on_event(target_->viewport(), QEvent::MouseButtonRelease, [this] { follow_target(); });
  target_->set_popup([this] { return target_menu(); });
  // A name has one line, so Enter confirms.
  intercept_event(target_, QEvent::KeyPress, [this](QEvent& key) {
    if (is_enter_key(key)) confirm();
    return is_enter_key(key);
  });
  marked_->setEnabled(document_.marks.markroworcolumn != MarkMode::None);
  change_type();
}

bool ExportDialog::offers_settings() const {
  return description_of(type()).extra == ExportExtra::Settings && dbfhaveadditionalmsg(document_.accessory);
}

void ExportDialog::change_type() {
  const bool is_template = type() == ExportType::Template;
  const std::string kept = browse_->isHidden() ? "" : target_->value();
  target_->set_value(is_template ? default_template_name(document_) : with_export_extension(kept, type()));
  target_->setFocus();
  set_caption(browse_, type() == ExportType::Folder ? "另存至一个文件夹中"_gbk : "输入另存的文件名或存储名"_gbk);
  browse_->setHidden(is_template);

  const bool quoting = description_of(type()).extra == ExportExtra::Quoting;
  const bool settings = offers_settings() && !marked_->isChecked();
  set_caption(extra_, quoting ? "字符值放入\"\"内"_gbk : "附加各类定义信息"_gbk);
  extra_->setVisible(quoting || settings);
  extra_->setChecked(settings);
  marked_->setHidden(is_template);
}

// Marked columns and attached settings exclude each other.
void ExportDialog::show_check_boxes() {
  if (description_of(type()).extra != ExportExtra::Settings) return;
  const bool columns = document_.marks.markroworcolumn == MarkMode::Columns;
  extra_->setVisible(offers_settings() && !(columns && marked_->isChecked()));
  marked_->setHidden(type() == ExportType::Template || (columns && !extra_->isHidden() && extra_->isChecked()));
}

void ExportDialog::browse(const Path& folder) {
  const Path start = folder.empty() ? context_.settings.jbxx_predir : folder;
  const Path chosen = type() == ExportType::Folder
                          ? getwindowdirectory(context_)
                          : GetFileName(context_, description_of(type()).filter, "另存为"_gbk, FileUse::Save, start);
  if (!chosen.empty()) target_->set_value(chosen.text());
}

void ExportDialog::follow_target() {
  if (ends_with(target_->text_before_caret(), ".xls>", Case::Ignore)) {
    sheets_->offer(xlslistsheet(context_, target_->text_before_caret()));
    return;
  }
  const bool names_workbook = contains(target_->trimmed() + ">", ".xls>", Case::Ignore);
  set_tip(target_,
          names_workbook
              ? "可键盘按>键，之后按语法:电子表格文件.xls[>工作表名[>目标起始行[+清空相对区域行]]] 继续输入有关参数"_gbk
              : "");
  sheets_->hide();
}

MenuEntries ExportDialog::target_menu() {
  return {{"复制"_gbk, [this] { target_->copy_selection(); }, target_->has_selection()},
          {"粘贴"_gbk, [this] { target_->paste_clipboard(); }, clipboard_has_text()},
          popupbarjbxxkeymacro(context_, *target_)};
}

void ExportDialog::confirm() {
  const ExportRequest request{.type = type(),
                              .target = target_->value(),
                              .marked_only = marked_->isChecked(),
                              .extra = !extra_->isHidden() && extra_->isChecked()};
  if (export_view(document_, request)) return accept();
  target_->setFocus();
}

}  // namespace

void savetoanotherfile(Document& document) { ExportDialog(document).run(); }

}  // namespace quarn

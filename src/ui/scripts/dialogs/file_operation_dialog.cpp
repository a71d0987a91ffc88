// The dialog of 文件操作.
#include "ui/core/file_dialogs.h"
#include "ui/scripts/dialogs/statement_dialogs.h"

namespace quarn {
namespace {

// Edits a source, a target and the action between them. The action decides whether the target can
// be entered.
class FileOperationDialog : public StatementDialog {
 public:
  FileOperationDialog(StatementSetting setting, const FileStatement& statement);

 private:
  void confirm() override;
  // FileAction runs one ahead of the option's value: option 1 is read as action 2, and the
  // constructor turns action 2 back into option 1. Both conversions must change together, and the
  // captions must keep the order of the enumerators.
  FileAction action() const { return static_cast<FileAction>(action_->value() + 1); }
  void apply_action();
  void choose_source();
  void choose_target();

  TextBox* source_;
  OptionGroup* action_;
  TextBox* target_;
  QPushButton* choose_target_;
};

FileOperationDialog::FileOperationDialog(StatementSetting setting, const FileStatement& statement)
    : StatementDialog(std::move(setting), statement_form(StatementKind::FileOperation).name),
      source_(new TextBox("source", statement.source)),
      action_(new OptionGroup("action", {"复制(显示文件信息)"_gbk, "删除(注意备份)"_gbk, "移动或重命名"_gbk},
                              [this] { apply_action(); })),
      target_(new TextBox("target", statement.target)),
      choose_target_(make_button("choose_target", "目的文件名"_gbk, [this] { choose_target(); })) {
  action_->set_value(static_cast<int>(statement.action) - 1);
  // Called directly so that a statement that deletes opens with its target already disabled. It
  // reads the option group, so the value has to be set before.
  apply_action();

  const std::string note =
      "说明:(1)文件中可以含有?或*的文件通配符。对于目的文件名，屏蔽相应通配符时应在其前加上“!!”(2)生成文件目录：令源文件为空且目的文件不为空，操作方式不为\"删除\"，系统将生成目的文件目录。(3)目的文件名为空且方式为“复制”时显示文件信息"_gbk;
  // The remark is AsTyped here: it has no length limit and is written without tidying.
  QGridLayout* rows = grid({
      {"备注"_gbk, grow(make_remark_box(Remark::AsTyped))},
      {make_button("choose_source", "选择源文件"_gbk, [this] { choose_source(); }), source_},
      {kStretch, action_},
      {choose_target_, target_},
  });
  setLayout(vbox({grow(rows), make_note("note", note), make_buttons("确定 "_gbk)}));
  set_initial_size(660, 360);
}

// Disabling leaves the target's text in place, so it is there again when the user returns to
// another action.
void FileOperationDialog::apply_action() {
  target_->setEnabled(action() != FileAction::Delete);
  choose_target_->setEnabled(action() != FileAction::Delete);
}

void FileOperationDialog::choose_source() {
  source_->set_value(predirgetfile(context(), "任意文件(*.*):*.*"_gbk, "输入源文件名"_gbk).text());
}

// The target is a file to be written, so the dialog is asked for with FileUse::Save, unlike the
// one for the source.
void FileOperationDialog::choose_target() {
  target_->set_value(predirgetfile(context(), "任意文件名:*.*"_gbk, "输入目标文件名"_gbk, FileUse::Save).text());
}

void FileOperationDialog::confirm() { makeabcabc(FileStatement{source_->trimmed(), action(), target_->trimmed()}); }

}  // namespace

StatementDialog* make_statement_dialog(StatementSetting setting, const FileStatement& statement) {
  return new FileOperationDialog(std::move(setting), statement);
}

}  // namespace quarn

// The script editor's commands that reach beyond its text: running, backing up, opening and renaming.
#include <QScopeGuard>

#include "core/text/replacement_lines.h"
#include "platform/files/file_operations.h"
#include "platform/text/chars.h"
#include "scripts/changed_files.h"
#include "scripts/editing/script_commands.h"
#include "scripts/script_runner.h"
#include "scripts/script_start.h"
#include "ui/core/file_dialogs.h"
#include "ui/core/file_list_rename.h"
#include "ui/core/open_dispatch.h"
#include "ui/core/text_viewer.h"
#include "ui/scripts/script_editor_window.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

// The screen log is in front while the script runs.
void run_with_log_in_front(Shell& shell, std::string_view script, const Path& file, RunExtent extent) {
  // The guard lowers the log however the run ends, by an exception too, but only if the callback
  // had raised it. A run that ends before calling back leaves the window order alone.
  QWidget* log = shell.windows.screen_log();
  bool raised = false;
  const auto put_back = qScopeGuard([&] {
    if (raised) log->lower();
  });
  run_script(shell.engine, script, file.text(), extent, [&] {
    log->raise();
    raised = true;
  });
}

}  // namespace

// Runs what the box holds, saved or not, and starts only when no table window is open. ToEnd takes
// the whole text without its trailing space; the other extent takes what script_up_to cuts off at
// the selection.
void ScriptEditorWindow::doprogramtocurrent(RunExtent extent) {
  if (!shell_.windows.documents(DocumentKind::Table).empty()) {
    return show_message("必须要求关闭所有的数据表才能运行!"_gbk);
  }
  // This copy has to live until the run is over, since script is only a view.
  const std::string text = edittext_->value();
  const ByteRange selected = edittext_->selection();
  const std::string_view script =
      extent == RunExtent::ToEnd ? trim_right(text) : script_up_to(text, selected.start, selected.length);
  run_with_log_in_front(shell_, script, file(), extent);
  edittext_->setFocus();
  const Path errors = compiler_error_file(shell_.context);
  // The error file is looked for after the run, and its presence alone decides whether the viewer
  // opens.
  if (file_exists(shell_.context.files, errors)) fileshowtext(shell_, {errors});
}

void ScriptEditorWindow::dobackupdbf() {
  const Path archive =
      GetFileName(shell_.context, "备份文件名(*hmxbkf):*.hmxbkf"_gbk, "备份文件名称"_gbk, FileUse::Save);
  // An empty path means that no archive was chosen, and nothing is packed.
  if (!archive.empty()) mpr_backupdbf(shell_.engine, edittext_->value(), archive);
}

void ScriptEditorWindow::openrecordset() { openafile22(shell_, edittext_->selected_text()); }

// Refused while a statement dialog is open, because that dialog will still write into the same
// text. No result from filelistrename ends the command silently, 0 reports that the name could not
// be changed, and a higher count reports success.
void ScriptEditorWindow::filerename() {
  if (statements_.dialog_is_open()) return show_message("请关闭正在编缉的程序文本表单"_gbk);
  const std::string files = files_in_selection(shell_.context, edittext_->selected_text());
  const std::optional<int> renamed = filelistrename(shell_, files, FileTransfer::Move, edittext_);
  if (!renamed) return;
  show_message(*renamed > 0 ? "该文件的名称和程序文本中相应文件名已修改"_gbk : "该文件的名称未能修改"_gbk);
}

void ScriptEditorWindow::replace_names(ReplacementLines& lines) {
  if (statements_.dialog_is_open()) return show_message("请先关闭脚本编缉窗口中正在打开的语句编缉表单"_gbk);
  // The replacer works on a copy. With a count of 0 the box is not touched, so the script does not
  // become changed for nothing.
  std::string text = edittext_->value();
  const std::size_t count = lines.change_filename_dragdrop(text);
  if (count == 0) return show_message("未发现需要替换处"_gbk);
  edittext_->edit_value(text);
  show_message("已替换操作累计"_gbk + std::to_string(count) + "次"_gbk);
}

}  // namespace quarn

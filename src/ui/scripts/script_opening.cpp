/*
 * Opens script editors, either empty or on a file. A path passes through a chain of checks, each
 * ending the opening with a message or by showing an editor that is already there: choice,
 * extension, open windows, existence, and finally reading. Only after a successful read does the
 * file enter the recent list and get its window.
 */
#include "ui/scripts/script_opening.h"

#include <QMdiSubWindow>

#include "core/files/file_tests.h"
#include "core/screen_log.h"
#include "core/settings/recent.h"
#include "platform/files/file_operations.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "ui/core/file_dialogs.h"
#include "ui/core/input_form.h"
#include "ui/scripts/script_editor_window.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

void add_editor(Shell& shell, ScriptFile file, std::string_view text) {
  // The window list takes ownership, and the reference it returns is used from here on.
  auto& editor = shell.windows.add(std::make_unique<ScriptEditorWindow>(shell, std::move(file), text));
  WindowList::frame_of(editor)->showMaximized();
  // Maximising loses the focus while the main window is not active yet, as at start-up.
  editor.setFocus();
}

// Tells whether there is a file to open afterwards. With Report a missing file is named in a
// message and dropped from the recent scripts; otherwise an empty one is written, and a failure to
// do so is shown as a warning.
bool exists_or_is_created(Context& context, const Path& file, MissingFile missing) {
  if (file_exists(context.files, file)) return true;
  if (missing == MissingFile::Report) {
    show_message("不存在此文件"_gbk + file.text());
    history_of(context.settings, HistoryKind::Scripts).remove(file.text());
    return false;
  }
  try {
    write_file(context.files, file, {});
    return true;
  } catch (const Error& error) {
    show_message(error.text(), Icon::Warning);
    return false;
  }
}

std::optional<std::string> read_script(Shell& shell, const Path& file) {
  try {
    // Line ends are brought to CRLF, the form that the editor's menu searches for.
    return with_crlf(read_file(shell.context.files, file));
  } catch (const Error&) {
    show_message("无法打开该文件"_gbk);
    show_long_text(shell, "无法打开的文件属性"_gbk, cannotopenfileproperty(shell.context, "程序文件"_gbk, file));
    return std::nullopt;
  }
}

void open_existing(Shell& shell, const Path& file) {
  Context& context = shell.context;
  // The file of custom functions cannot be opened while the calculator is. The test for an empty
  // name keeps same_file from being asked when none is set.
  const bool has_custom_functions = !context.sdffilename.empty() && same_file(context.files, file, context.sdffilename);
  if (has_custom_functions && shell.windows.tool(Tool::Calculator)) return show_message("请先关闭计算器"_gbk);

  log_event(context, "打开一个程序文本:"_gbk + file.text());
  const std::optional<std::string> text = read_script(shell, file);
  // Returning here keeps an unreadable file from being added to the recent list.
  if (!text) return;
  mhrefresh(context, file.text(), HistoryKind::Scripts);
  add_editor(shell, ScriptFile(context, file), *text);
}

}  // namespace

void open_new_script(Shell& shell) {
  shell.windows.minicomputepointer();
  log_event(shell.context, "准备新建一个程序文件"_gbk);
  add_editor(shell, ScriptFile(shell.context), {});
}

void openprogram(Shell& shell, const Path& file, MissingFile missing) {
  Context& context = shell.context;
  shell.windows.minicomputepointer();
  const std::string filter = "程序(*.prg):*.prg;文本(*.txt):*.txt;所有文件(*.*):*.*"_gbk;
  const Path chosen = file.empty() ? predirgetfile(context, filter, "打开一个程序或文本文件"_gbk) : file;
  if (chosen.empty()) return;
  if (chosen.has_extension("dbf")) return show_message("拒绝将后缀为.dbf的文件作为程序或文本文件打开"_gbk);

  // The located path is used for every later step, so the search for an open window and the
  // reading refer to the same file.
  const Path script = context.files.locate(chosen);
  // This comes before the check on the disk, so an editor whose file has since disappeared can
  // still be brought up.
  if (DocumentWindow* open = shell.windows.checkopenfilewindow(DocumentKind::Script, script)) {
    shell.windows.show(*open);
  } else if (exists_or_is_created(context, script, missing)) {
    open_existing(shell, script);
  }
}

}  // namespace quarn

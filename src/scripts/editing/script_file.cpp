/*
 * Keeps the path, the lock and the changed flag of an edited script in step with what is on disk.
 * Saving and closing both go through store, which changes this state only after write has
 * succeeded; saving a copy calls write alone. The lock taken at opening decides whether the script
 * is read-only. Dialogs are passed in as ask_name, and an empty path from them ends the operation.
 */
#include "scripts/editing/script_file.h"

#include "core/custom_functions.h"
#include "core/files/file_tests.h"
#include "core/files/path_texts.h"
#include "core/files/save_name.h"
#include "core/host.h"
#include "core/screen_log.h"
#include "core/settings/recent.h"
#include "platform/files/file_operations.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// An empty path means a cancelled dialog to the callers, so it must not gain an extension.
Path as_script_name(const Path& chosen) { return chosen.empty() ? chosen : chosen.with_default_extension("prg"); }

}  // namespace

ScriptFile::ScriptFile(Context& context, const Path& file)
    : context_(context), programname_(file), fileproperty_(file.text()) {
  // A script is read-only when its file is, and also when the lock cannot be had; neither case is
  // recorded as an opened file.
  if (!testfilereadonly(context, file)) editfp2_ = context.locks.try_acquire(file, Access::Window);
  fileisreadonly_ = !editfp2_;
  if (editfp2_) recordhasopenedfile(context, file);
}

std::string ScriptFile::caption() const {
  if (programname_.empty() && !datachanged_) return "程序录入"_gbk;
  return dispcap(programname_) + (fileisreadonly_ ? "(只读)"_gbk : "") + (datachanged_ ? "*" : "");
}

std::string ScriptFile::watchwindowproperty() const {
  const std::optional<FileInfo> info = programname_.empty() ? std::nullopt : context_.files.info(programname_);
  if (!info) return fileproperty_;
  return fileproperty_ + "\n" + "最后修改时间:"_gbk + replace_all(info->modified.text(), " ", "-");
}

void ScriptFile::savefile(std::string_view text, const AskName& ask_name) {
  if (fileisreadonly_) return context_.host.message(cannot_save_text(programname_));
  Path file = programname_;
  if (file.empty()) {
    const Path chosen = ask_name("程序(*.prg):*.prg;所有文件(*.*):*.*"_gbk, "保存为程序文件"_gbk);
    file = chkfilename(context_, as_script_name(chosen)).file;
  }
  if (file.empty() || !store(file, text)) return;
  log_event(context_, "***保存文件："_gbk + file.text());
  remember_folder_of(context_, file);
}

void ScriptFile::savetoanotherfile(std::string_view text, const AskName& ask_name) {
  const Path chosen = ask_name("程序(*.prg):*.prg;文件(*.txt):*.txt"_gbk, "另存为程序文件"_gbk);
  const SaveName copy = chkfilename(context_, as_script_name(chosen));
  // With write in place of store, programname_ and datachanged_ stay as they are: unsaved changes
  // still count as unsaved.
  if (!copy || !write(copy.file, text)) return;
  log_event(context_, programname_.text() + "另存为一个程序文件"_gbk + copy.file.text());
  remember_folder_of(context_, copy.file);
}

bool ScriptFile::confirm_close(std::string_view text, const AskName& ask_name) {
  const std::string question = "请示："_gbk + programname_.text() + "已经修改,是否存储该文件?"_gbk;
  const Answer answer = context_.host.ask({.text = question, .buttons = Buttons::YesNoCancel});
  // No lets the window close without saving; an answer other than Yes or No keeps it open.
  if (answer != Answer::Yes) return answer == Answer::No;

  const Path file = programname_.empty() || fileisreadonly_ ? name_at_closing(ask_name) : programname_;
  // A cancelled name or a failed write returns false, so the window stays and the text is not
  // lost. Unlike savefile, this drops blanks at the end of the text.
  if (file.empty() || !store(file, trim_right(text))) return false;
  log_event(context_, "***已存为"_gbk + file.text());
  return true;
}

Path ScriptFile::name_at_closing(const AskName& ask_name) {
  const Path file = as_script_name(ask_name("程序(*.prg):*.prg"_gbk, "输入程序名"_gbk));
  if (file.empty() || !file_exists(context_.files, file)) return file;
  const Question overwrite{.text = "请示：已存在此文件，是否覆盖?"_gbk, .buttons = Buttons::YesNoCancel};
  // No and Cancel both give an empty path, which confirm_close takes as a reason to stay open.
  return context_.host.ask(overwrite) == Answer::Yes ? file : Path();
}

bool ScriptFile::write(const Path& file, std::string_view text) {
  try {
    // The script's own file is already held by editfp2_, so that lock is used again rather than a
    // second one requested. Acquiring stands inside the try, so a file that cannot be locked is
    // reported like one that cannot be written.
    const FileLock lock = editfp2_ && file == programname_ ? editfp2_ : context_.locks.acquire(file, Access::Exclusive);
    write_file(context_.files, file, text);
    return true;
  } catch (const Error& error) {
    context_.host.message(error.text(), Icon::Warning);
    return false;
  }
}

bool ScriptFile::store(const Path& file, std::string_view text) {
  if (!write(file, text)) return false;
  // Only a new script takes over the name and a lock on it. A read-only script stored elsewhere at
  // closing has a name already and keeps it.
  if (programname_.empty()) {
    programname_ = file;
    editfp2_ = context_.locks.try_acquire(file, Access::Window);
    mhrefresh(context_, file.text(), HistoryKind::Scripts);
  }
  datachanged_ = false;
  saveprgandsdfprg(context_, file);
  return true;
}

}  // namespace quarn

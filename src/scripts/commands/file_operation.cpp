/*
 * Carries out one file statement, which shows, copies, moves or deletes the files that match a
 * pattern, or makes or removes one folder. fileoperate trims the texts, operate tells the folder
 * cases from the file case, and operate_on treats one file and logs one line for it. An Error is
 * caught file by file, so the remaining files still get their turn. Those with the code
 * BadArgument end in the log, while the texts of the others are gathered and thrown as one Error
 * at the end.
 */
#include "scripts/commands/file_operation.h"

#include <optional>

#include "core/files/path_texts.h"
#include "core/host.h"
#include "core/long_run.h"
#include "core/screen_log.h"
#include "engine/functions/wildcard_transform.h"
#include "platform/files/file_operations.h"
#include "platform/files/walk.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// The operation is not to be done, though the files could be reached.
[[noreturn]] void refuse(std::string reason) { throw Error(ErrorCode::BadArgument, std::move(reason)); }

// The Error that work failed with, if it did.
template <typename Work>
std::optional<Error> failure_of(Work work) {
  try {
    work();
    return std::nullopt;
  } catch (const Error& error) {
    return error;
  }
}

// Without a failure the action text is the whole outcome, which lets operate_on log plain file
// information through here too.
void log_outcome(Context& context, const std::string& subject, const std::string& action,
                 const std::optional<std::string>& failure) {
  const std::string outcome = failure ? "未能"_gbk + action + " 操作失败原因是"_gbk + *failure : action;
  screendisp(context, subject + outcome + kCrLf);
}

std::optional<std::string> text_of(const std::optional<Error>& failure) {
  return failure ? std::optional(failure->text()) : std::nullopt;
}

std::string action_text(FileAction action, const std::string& target) {
  if (action == FileAction::Delete) return " 被删除 "_gbk;
  if (action == FileAction::Move) return " 重命名或移动为 "_gbk + target;
  return target.empty() ? "显示文件信息"_gbk : " 复制至  "_gbk + target;
}

std::string information(const FileInfo& file) {
  return "[修改时间]"_gbk + file.modified.text() + "[长度]"_gbk + std::to_string(file.size);
}

// A failure ends in the log line and is not handed back, so the script goes on even if the folder
// is still there.
void remove_folder(Context& context, const std::string& name) {
  const auto failure = failure_of([&] { context.files.remove(Path::from_text(name)); });
  const std::string outcome =
      failure ? " 未能"_gbk + "被删除"_gbk + ",操作失败原因是"_gbk + failure->text() : " " + "被删除"_gbk;
  screendisp(context, name + outcome + kCrLf);
}

void make_folder(Context& context, const std::string& name) {
  const Path folder = Path::from_text(name);
  // Whatever already has this name ends the call without a log line.
  if (context.files.info(folder)) return;
  const auto failure = failure_of([&] { context.files.create_folders(folder); });
  screendisp(
      context,
      (failure ? "新建目录:"_gbk + name + "  失败,原因"_gbk + failure->text() : "新建一个目录:"_gbk + name) + kCrLf);
}

bool may_overwrite(Host& host, const FileInfo& file, const std::string& target, const FileInfo& existing) {
  const std::string text = target + "\n[修改时间:"_gbk + existing.modified.text() + " 长度:"_gbk +
                           std::to_string(existing.size) + "]文件已存在\n是否用文件\n"_gbk + file.path.text() + "\n" +
                           information(file) + "\n覆盖?"_gbk;
  return host.ask({.text = text}) == Answer::Yes;
}

// The refusals come first, so a declined overwrite leaves no new folders behind. The three locks
// are not used by name but must live until the copy is done; the source is locked as shared
// because it is only read.
void copy_to(Context& context, const FileInfo& file, const std::string& target) {
  const Path to = context.files.locate(Path::from_text(target));
  if (same_file(context.files, file.path, to)) refuse("目标文件就是源文件"_gbk);
  const std::optional<FileInfo> existing = context.files.info(to);
  if (existing && existing->is_file() && !may_overwrite(context.host, file, target, *existing)) refuse("取消覆盖"_gbk);
  context.files.create_folders(to.parent());
  const FileLock checking = context.tables.check_transfer(file.path, to, false);
  const FileLock reading = context.locks.acquire(file.path, Access::Shared);
  const FileLock writing = context.locks.acquire(to, Access::Exclusive);
  copy_file(context.files, file.path, to);
}

// Unlike a copy, a move never asks: anything that already has the target name refuses it. The
// folders are made only after the locks are held, so a file in use leaves no empty folder behind.
void move_to(Context& context, const FileInfo& file, const std::string& target) {
  const Path to = context.files.locate(Path::from_text(target));
  if (context.files.info(to)) refuse("文件:"_gbk + target + "已存在,无法命名或移动操作"_gbk);
  const FileLock checking = context.tables.check_transfer(file.path, to, true);
  const FileLock lock = context.locks.acquire(file.path, Access::Exclusive);
  context.files.create_folders(to.parent());
  move_file(context.files, file.path, to);
}

void delete_unless_in_use(Context& context, const FileInfo& file) {
  const FileLock lock = context.locks.acquire(file.path, Access::Exclusive);
  delete_file(context.files, file.path);
}

}  // namespace

// With the pattern "*.*", the target "bak\*.*" and a file named "README", the name is matched as
// "README.", the result is "bak\README." and the last dot is then taken off again. A result that
// ends in ".." keeps both dots.
std::string fileoperate_target(std::string_view file_name, const FileStatement& statement) {
  const std::string pattern = justmyfilename(statement.source);
  const std::string name(file_name);
  // Such a pattern also matches a name without an extension, as if that ended in a ".".
  const bool implies_dot = !contains(name, ".") && (pattern.ends_with(".*") || pattern.ends_with('.'));
  std::string target = transtringwildcardto(implies_dot ? name + "." : name, pattern, statement.target, Case::Ignore);
  if (target.ends_with('.') && !target.ends_with("..")) target.pop_back();
  return target;
}

namespace {

// The failure to reach a file, if there was one.
std::optional<Error> operate_on(Context& context, const FileInfo& file, const FileStatement& statement) {
  if (statement.action == FileAction::Copy && statement.target.empty()) {
    log_outcome(context, file.path.text(), information(file), std::nullopt);
    return std::nullopt;
  }
  const std::string target = fileoperate_target(file.path.name(), statement);
  const auto failure = failure_of([&] {
    switch (statement.action) {
      case FileAction::Copy:
        return copy_to(context, file, target);
      case FileAction::Delete:
        return delete_unless_in_use(context, file);
      case FileAction::Move:
        return move_to(context, file, target);
    }
  });
  log_outcome(context, file.path.text(), action_text(statement.action, target), text_of(failure));
  // refuse throws BadArgument, for example after a declined overwrite. The log line above has told
  // of it, so it is dropped here and only other failures can stop the script.
  return failure && failure->code() != ErrorCode::BadArgument ? failure : std::nullopt;
}

// Temporary tables that match become files first.
std::vector<FileInfo> matching_files(Context& context, const std::string& source) {
  if (source.empty()) return {};
  const Path pattern = Path::from_text(source);
  const Path folder = context.files.locate(pattern).parent();
  for (const Path& table : context.tables.memory_tables()) {
    // find_files looks for files, so a table that is held in memory alone has to be written out
    // before the search. Only tables directly in the pattern's folder count.
    if (table.parent() == folder && matches_mask(pattern.name(), table.name())) context.tables.materialize(table);
  }
  return find_files(context.files, pattern);
}

// Why files could not be reached, one for each.
std::vector<std::string> operate(Context& context, const FileStatement& statement) {
  const auto& [source, action, target] = statement;
  const bool deletes = action == FileAction::Delete;
  if (source.empty() && !deletes && !target.empty()) {
    make_folder(context, target);
    return {};
  }
  if (!source.empty() && deletes && folder_exists(context.files, Path::from_text(source))) {
    remove_folder(context, source);
    return {};
  }
  const std::vector<FileInfo> files = matching_files(context, source);
  // A pattern without matches is logged but is no failure. A deletion without a source, or a
  // statement with neither source nor target, also ends here, as its list is empty.
  if (files.empty())
    log_outcome(context, source, action_text(action, target), "源文件"_gbk + source + "找不到符合条件的文件"_gbk);
  std::vector<std::string> failures;
  // The list is complete before the first operation, so copies that land in the same folder and
  // match the pattern are not processed in their turn.
  for (const FileInfo& file : files) {
    if (const std::optional<Error> failure = operate_on(context, file, statement)) failures.push_back(failure->text());
    poll_long_run(context);
  }
  return failures;
}

}  // namespace

void fileoperate(Context& context, const FileStatement& statement) {
  const std::vector<std::string> failures =
      operate(context, {std::string(trim(statement.source)), statement.action, std::string(trim(statement.target))});
  // The code is FileInUse whatever codes the single failures had; their texts follow one another,
  // one to a line.
  if (!failures.empty()) throw Error(ErrorCode::FileInUse, join(failures, "\n"));
}

}  // namespace quarn

#include "core/files/file_renaming.h"

#include "core/host.h"
#include "core/screen_log.h"
#include "core/settings/settings.h"
#include "platform/files/file_operations.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

enum class Outcome { Done, Failed, TargetExists, SameFile };

void transfer_file(Context& context, const Path& from, const Path& to, FileTransfer transfer) {
  const bool moves = transfer == FileTransfer::Move;
  context.files.create_folders(to.parent());
  if (context.tables.probe(from)) return moves ? context.tables.move(from, to) : context.tables.copy(from, to);
  const FileLock lock = context.locks.acquire(from, moves ? Access::Exclusive : Access::Shared);
  (moves ? move_file : copy_file)(context.files, from, to);
}

Outcome try_transfer(Context& context, const Path& from, const Path& to, FileTransfer transfer) {
  try {
    if (same_file(context.files, from, to)) return Outcome::SameFile;
    if (context.files.info(to) || context.tables.in_memory(to)) return Outcome::TargetExists;
    transfer_file(context, from, to, transfer);
    return Outcome::Done;
  } catch (const Error&) {
    return Outcome::Failed;
  }
}

std::string describe(Outcome outcome, const Path& from, const Path& to, FileTransfer transfer) {
  if (outcome == Outcome::SameFile) return "";
  const bool moves = transfer == FileTransfer::Move;
  const std::string source = "源文件["_gbk + from.text();
  if (outcome == Outcome::Done) return source + (moves ? "]已重命名（移动）为["_gbk : "]复制至["_gbk) + to.text() + "]";
  return source + "]" + (moves ? "未能改名（移动）为"_gbk : "未能复制至"_gbk) + "[" + to.text() +
         (outcome == Outcome::TargetExists ? "]，因为目标文件早已经存在！！"_gbk : "]");
}

std::optional<std::string_view> file_named_by(FileSystem& files, std::string_view line) {
  for (;;) {
    const Path path = Path::from_text(trim(line));
    if (path.is_absolute() && file_exists(files, path)) return trim(line);
    const std::size_t colon = find_any(line, ":");
    if (colon == kNotFound) return std::nullopt;
    line.remove_prefix(colon + 1);
  }
}

std::string favourite_folders_hint(Context& context) {
  std::string folders;
  for (const std::string& favourite : context.settings.jb_dirfreq) {
    if (folder_exists(context.files, Path::from_text(trim(favourite)))) folders += favourite + kCrLf;
  }
  return folders.empty() ? "" : kCrLf + "系统常用目录如下："_gbk + kCrLf + folders;
}

NameListPrompt prompt_for(Context& context, const std::vector<std::string>& names, FileTransfer transfer) {
  const bool moves = transfer == FileTransfer::Move;
  return {.title = "请修改文件名称列表为"_gbk + (moves ? "重命名后"_gbk : "复制之后"_gbk) + "的名称列表"_gbk,
          .explanation = "请对名称列表中每行文件名称逐行修改，禁止增删行"_gbk +
                         (moves ? "。注意：如果修改目录则为移动文件"_gbk : "") + favourite_folders_hint(context),
          .names = join(names, kCrLf) + kCrLf};
}

}  // namespace

bool file_rename(Context& context, const Path& from, const Path& to, FileTransfer transfer) {
  const Outcome outcome = try_transfer(context, context.files.locate(from), context.files.locate(to), transfer);
  log_event(context, describe(outcome, from, to, transfer));
  return outcome == Outcome::Done;
}

std::vector<std::string> files_named_in(Context& context, std::string_view text) {
  std::vector<std::string> names;
  for (const std::string_view line : split_lines(text)) {
    if (const auto name = file_named_by(context.files, line)) names.emplace_back(*name);
  }
  return names;
}

std::optional<int> filelistrename(Context& context, std::string_view text, FileTransfer transfer,
                                  const NameListEditor& edit, std::string* following_text) {
  const std::vector<std::string> sources = files_named_in(context, text);
  if (sources.empty()) return std::nullopt;
  const std::optional<std::string> edited = edit(prompt_for(context, sources, transfer));
  if (!edited) return std::nullopt;
  const std::vector<std::string_view> targets = split_lines(*edited);
  if (targets.size() != sources.size()) {
    context.host.message("禁止增删行！"_gbk);
    return 0;
  }

  int successes = 0;
  for (std::size_t i = 0; i < sources.size(); ++i) {
    const std::string_view target = trim(targets[i]);
    if (!file_rename(context, Path::from_text(sources[i]), Path::from_text(target), transfer)) continue;
    ++successes;
    if (following_text && transfer == FileTransfer::Move) {
      *following_text = replace_all(*following_text, sources[i], target);
    }
  }
  if (successes > 0) {
    screendisp(
        context,
        "(提示：本重命名过程可由菜单“对表单中目录文件名称进行批量替换”经工作日志摄取并涂贴至其它表单中)"_gbk + kCrLf);
  }
  return successes;
}

}  // namespace quarn

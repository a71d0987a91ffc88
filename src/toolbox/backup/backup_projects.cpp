/*
 * Edits a copy of the backup projects from the settings; the copy goes back, and to disk, in
 * store(). A project's start time lives in two places, the typed text and the time in its row, and
 * set_start_text() brings them together. Archive names are parsed from the row at each use, so a
 * change is made by parsing, altering and calling set_archives(). A run takes its start time from
 * the typed text and updates the row after it has succeeded.
 */
#include "toolbox/backup/backup_projects.h"

#include "core/context.h"
#include "core/host.h"
#include "platform/files/file_operations.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr int kDaysBack = 90;
constexpr std::string_view kStartTimeShape = "9999.99.99 99:99:99";  // "9" for a digit
constexpr std::size_t kDateSize = 10;

BackupProject new_project_row() { return {.name = "（新建备份压缩项目)"_gbk}; }

}  // namespace

// Counts on at least one row in the settings; store() leaves the new-project row there as the
// last.
BackupProjects::BackupProjects(Context& context)
    : context_(context), bkf_(context.settings.jb_bkf), dtbak_(context.host.now()) {
  select(bkf_.size() - 1);
}

std::vector<std::string> BackupProjects::names() const {
  std::vector<std::string> names;
  for (const BackupProject& project : bkf_) names.push_back(project.name);
  return names;
}

void BackupProjects::select(std::size_t row) {
  selected_ = row;
  if (on_new_row()) bkf_.back() = new_project_row();
  start_text_ = bkf_[row].start_time.text();
}

void BackupProjects::name_new_project(std::string_view name) {
  if (is_blank(name)) return;
  bkf_.back().name = name;
  // The selected index stays as it is while the list grows, so the row just named is now an
  // ordinary project: with 3 rows and row 2 selected, there are then 4 and on_new_row() turns
  // false.
  bkf_.push_back(new_project_row());
}

void BackupProjects::set_start_text(std::string text) {
  start_text_ = std::move(text);
  // Text that does not read leaves an empty time in the row, but stays in start_text_, where run()
  // finds and refuses it.
  bkf_[selected_].start_time = start_time().value_or(DateTime());
}

// The box shows its separators also when nothing is typed, and a time of day left out is midnight.
std::optional<DateTime> BackupProjects::start_time() const {
  std::string_view text = start_text_;
  while (!text.empty() && contains(" .:", text.substr(text.size() - 1))) text.remove_suffix(1);
  if (text.find_first_not_of(" .:") == std::string_view::npos) return DateTime();
  // A bare date or a full time, nothing between: "2024.05.01   :  :" has been cut to its 10 date
  // characters and passes, "2024.05.01 12" with 13 is refused.
  if (text.size() != kDateSize && text.size() != kStartTimeShape.size()) return std::nullopt;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (kStartTimeShape[at] == '9' ? (text[at] < '0' || text[at] > '9') : text[at] != kStartTimeShape[at])
      return std::nullopt;
  }
  const DateTime start = DateTime::parse(text);
  // An empty time would pass for "no start time" and turn the run into a full backup.
  if (start.empty()) return std::nullopt;
  return start;
}

void BackupProjects::move_start_back() {
  DateTime from = start_time().value_or(DateTime());
  if (from.empty()) from = DateTime(context_.host.now().date());
  // 2024.05.01 08:30:00 becomes 2024.02.01 08:30:00; the time of day is kept.
  set_start_text(DateTime(from.date().plus_days(-kDaysBack), from.hour(), from.minute(), from.second()).text());
}

void BackupProjects::keep_start_time(bool keep) {
  ArchiveNames names = archives();
  names.keep_start_time = keep;
  set_archives(names);
}

bool BackupProjects::check_last_archive() const {
  const std::optional<Path> last = archives().last;
  if (!last || file_exists(context_.files, *last)) return true;
  context_.host.message("本项目的上次“压缩至文件”"_gbk + last->text() + "没找到，请查找或选择一个上次“压缩至文件”"_gbk);
  return false;
}

void BackupProjects::choose_archive(const Path& file) {
  const std::optional<FileInfo> existing = context_.files.info(file);
  if (existing) {
    context_.host.message("上次的压缩至文件名为:"_gbk + "\n" + file.text() + "\n" +
                          "请注意相应手动修改过滤文件自时间"_gbk);
  }
  ArchiveNames names = archives();
  names.continue_from(file);
  set_archives(names);
  // A file that does not exist yet clears the start time, so the next run is a full backup.
  set_start_text(existing ? existing->modified.text() : "");
}

Path BackupProjects::next_archive() const {
  const ArchiveNames names = archives();
  if (names.base.empty() || !folder_exists(context_.files, names.base.parent())) return {};
  return names.archive_for(start_text_);
}

void BackupProjects::check_archive_folder() const {
  const Path base = archives().base;
  if (base.empty() || !next_archive().empty()) return;
  context_.host.message("提示：上次“压缩至文件名”所在目录“"_gbk + base.parent().text() +
                        "”不存在，故无法自动形成新的“压缩至文件名称”"_gbk);
}

bool BackupProjects::run(const BackupDisplay& display) {
  const std::optional<DateTime> start = start_time();
  if (!start) {
    context_.host.message("开始时间“"_gbk + start_text_ +
                          "”无法识别，请按yyyy.mm.dd hh:mm:ss录入，或清空以备份全部文件"_gbk);
    return false;
  }
  ArchiveNames names = archives();
  // Must be built before names.last is replaced below, as the run compares with the previous
  // archive.
  const BackupRequest request{content(), *start, next_archive(), names.last};
  if (!run_backup(context_, request, display)) return false;
  names.last = request.archive;
  set_archives(names);
  // This time was taken when the object was made, not when the run ended, so what changed in
  // between is stored again next time.
  if (!names.keep_start_time) bkf_[selected_].start_time = dtbak_;
  return true;
}

void BackupProjects::store() {
  if (!on_new_row()) settle_selected_project();
  bkf_.back() = new_project_row();
  context_.settings.jb_bkf = bkf_;
  if (!savepointermem(context_)) context_.host.message("无法保存系统设置,备份项目尚未存盘"_gbk, Icon::Warning);
}

void BackupProjects::settle_selected_project() {
  if (is_blank(content()) && context_.host.ask({.text = "是否删除项目:"_gbk + bkf_[selected_].name}) == Answer::Yes) {
    bkf_.erase(bkf_.begin() + static_cast<std::ptrdiff_t>(selected_));
    // Leaves before the archive names are touched, since the row they belonged to is gone.
    return select(bkf_.size() - 1);
  }
  // The link to a last archive is kept while that exists, and also while its volume is merely away.
  ArchiveNames names = archives();
  const Path next = next_archive();
  if (!names.last || (!next.empty() && !file_exists(context_.files, *names.last))) names.last = next;
  set_archives(names);
}

}  // namespace quarn

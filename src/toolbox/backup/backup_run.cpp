/*
 * Makes one backup archive, in an order that matters: the previous archive's list is read first,
 * then the content is listed, unchanged entries are marked as not stored, and the rest is packed.
 * The steps share listing_, where an entry's stored flag separates what goes into the archive from
 * what is merely named in its file list. Entries that cannot be read are removed altogether, and
 * packing is repeated until a pass meets none. Giving up shows a message and returns false.
 */
#include "toolbox/backup/backup_run.h"

#include <algorithm>
#include <unordered_set>

#include "core/host.h"
#include "core/pack/archive_restore.h"
#include "core/pack/archive_writer.h"
#include "core/screen_log.h"
#include "platform/files/file_operations.h"
#include "platform/files/little_endian.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"
#include "toolbox/backup/backup_content.h"

namespace quarn {
namespace {

constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;
constexpr std::size_t kLeftOutInMessage = 10;

// Eight bytes that count tenths of a microsecond since 1601, in local time.
std::string local_file_time(std::int64_t nanoseconds) {
  constexpr std::int64_t kNanosecondsPerTick = 100;
  const DateTime local = DateTime::from_unix_time(nanoseconds / kNanosecondsPerSecond);
  const std::int64_t seconds = local.seconds_since(DateTime(Date::from_parts(1601, 1, 1)));
  // The part below a second, in ticks: 1,500,000,000 ns gives 1 second and 5,000,000 ticks, to
  // which the line below adds 10,000,000 ticks for each second since 1601.
  const std::int64_t fraction = nanoseconds % kNanosecondsPerSecond / kNanosecondsPerTick;
  return to_little_endian(seconds * (kNanosecondsPerSecond / kNanosecondsPerTick) + fraction, sizeof(std::uint64_t));
}

// The stored entries, followed by the others as deleted records.
Table file_list_of(std::vector<BackupEntry> entries) {
  // Puts the archive's members in the first rows, in their old order. previous_list() relies on
  // this when it tells members from merely listed entries by row number. The entries are taken by
  // value because this reorders them.
  std::ranges::stable_partition(entries, &BackupEntry::stored);
  Table list(listed_path_fields(), entries.size());
  const std::size_t length = list.add_column(Field::number("文件长度"_gbk, 16));
  const std::size_t time = list.add_column(Field::text("形成时间"_gbk, 24));
  list.add_column(Field::text("时间2"_gbk, 24));
  for (Row row = 0; row < list.row_count(); ++row) {
    set_listed_path(list, row, entries[row].path);
    list.set(row, length, entries[row].length);
    list.set_cell(row, time, local_file_time(entries[row].changed));
    // An unchanged entry is listed though not packed, so that the next run does not take it for a
    // new file.
    list.set_deleted(row, !entries[row].stored);
  }
  return list;
}

bool can_be_read(FileSystem& files, const std::string& path) {
  try {
    // Opening is the whole test; a file that opens here can still fail while it is packed, which
    // the loop in pack_readable_entries() handles.
    files.open_read(Path::from_text(path));
    return true;
  } catch (const Error&) {
    return false;
  }
}

class BackupRun {
 public:
  BackupRun(Context& context, const BackupRequest& request, const BackupDisplay& display)
      : context_(context), request_(request), display_(display) {}

  bool run() {
    // Read before anything is packed, since the new archive may take the place of the one this
    // list comes from.
    const std::optional<ListedPaths> previous = previous_list();
    show_phase("........正在搜寻，请耐心等待,按ESC键退出"_gbk);
    std::optional<BackupListing> listing = list_backup_content(context_, request_.content);
    if (!listing) return give_up("已中断备份操作"_gbk);
    listing_ = std::move(*listing);
    skip_unchanged(previous);
    return pack_readable_entries();
  }

 private:
  std::optional<ListedPaths> previous_list() {
    if (!request_.last_archive) return std::nullopt;
    const Path& last = *request_.last_archive;
    show_phase(".....正在查找上一个压缩文件中的文件清单"_gbk);
    const std::optional<ArchiveList> list = list_archive(context_, last);
    if (!list) {
      context_.host.message(file_exists(context_.files, last) ? "无法读取上次压缩后文件:"_gbk + "\n" + last.text()
                                                              : "上次压缩后文件仍没找到"_gbk);
    }
    // Without a list the backup goes on, and the start time alone decides what is stored.
    if (!list || !list->file_list) return std::nullopt;
    if (!same_file(context_.files, last, request_.archive)) return ListedPaths(*list->file_list);

    // What only the archive about to be overwritten holds must be stored again.
    Rows merely_listed = list->file_list->all_rows();
    // With 2 members and 5 listed rows, rows 0 and 1 go and rows 2 to 4 remain. The two former
    // members then count as missing from the list and are stored again, even when they are older
    // than the start time.
    merely_listed.erase(merely_listed.begin(), merely_listed.begin() + std::ssize(list->names));
    return ListedPaths(list->file_list->pick(merely_listed));
  }

  void skip_unchanged(const std::optional<ListedPaths>& previous) {
    // Without a start time the flags stay as the listing set them, which makes a full backup.
    if (request_.start_time.empty()) return;
    const std::int64_t start = request_.start_time.unix_time();
    for (BackupEntry& entry : listing_.entries) {
      // Compared in whole seconds, the starting second included: a file changed 0.7 seconds into
      // it is stored. A file missing from the previous list is stored whatever its age, which
      // catches old files moved or copied into the content.
      const bool changed = entry.changed / kNanosecondsPerSecond >= start;
      const bool missing = previous && previous->wjm12isnewinlistfile(entry.path);
      // Can clear the flag but never set it, so an entry the listing did not mean to store stays
      // out.
      entry.stored = entry.stored && (changed || missing);
    }
  }

  // The list stands before the members, so a file that fails only while it is packed means packing again without it.
  // Only a pass in which every member was read reaches the archive's name; the others are dropped.
  bool pack_readable_entries() {
    // Files that do not open are found beforehand, which saves a packing pass for them. With 5
    // files, one that does not open and one that fails in the first pass, 4 are tried and then 3.
    PackResult result{.unreadable = unopenable_files()};
    do {
      drop(result.unreadable);
      const auto count = std::ranges::count_if(listing_.entries, &BackupEntry::stored);
      // Tested in each pass, as dropping unreadable files may leave nothing to store; merely
      // listed entries do not justify an archive.
      if (count == 0) {
        tell_what_is_left_out();
        return give_up("无符合条件文件需要备份"_gbk);
      }
      result = pack(std::to_string(count));
    } while (!result.unreadable.empty());

    if (result.outcome == ArchiveOutcome::Cancelled) return give_up("已中断备份操作"_gbk);
    if (result.outcome == ArchiveOutcome::Failed) {
      const std::string why = result.failure.empty() ? "" : "\n" + result.failure;
      return give_up("未检测到所生成的备份文件:"_gbk + "\n" + request_.archive.text() + why);
    }
    tell_what_is_left_out();
    return true;
  }

  std::vector<std::string> unopenable_files() const {
    std::vector<std::string> paths;
    for (const BackupEntry& entry : listing_.entries) {
      // Folders are not opened, and unchanged files are not tried because their contents are not
      // needed.
      if (entry.stored && !entry.is_folder() && !can_be_read(context_.files, entry.path)) paths.push_back(entry.path);
    }
    return paths;
  }

  // From the list too, so that the next run takes them as missing.
  void drop(const std::vector<std::string>& unreadable) {
    const std::unordered_set<std::string> paths(unreadable.begin(), unreadable.end());
    std::erase_if(listing_.entries, [&](const BackupEntry& entry) { return paths.contains(entry.path); });
    for (const std::string& path : unreadable) listing_.leave_out(context_, path, "无法读取"_gbk);
  }

  PackResult pack(const std::string& count) {
    screendisp(context_, context_.host.now().text() + ":" + count + "个文件正被压缩，请稍候"_gbk + kCrLf);
    show_phase("......正在压缩之中,共"_gbk + count + "个文件,按ESC键退出"_gbk);
    const auto progress = [this](const ArchiveStep& step) {
      if (display_.show_step) display_.show_step(step);
      // False asks the packing to stop, so Escape is looked at once per step.
      return !context_.host.poll_escape();
    };
    // The file list is built anew for each pass, because drop() has changed the entries since the
    // last one.
    return packfztjjlj(context_, request_.archive, ArchiveList::of_file_list(file_list_of(listing_.entries)),
                       {.progress = progress, .only_whole = true});
  }

  void tell_what_is_left_out() const {
    const std::vector<std::string>& paths = listing_.left_out;
    if (paths.empty()) return;
    // The message gives the full count but at most ten paths: for 25 left out, it says 25 and
    // names the first 10.
    const std::span<const std::string> first(paths.data(), std::min(paths.size(), kLeftOutInMessage));
    context_.host.message(
        "有"_gbk + std::to_string(paths.size()) + "个文件(夹)未能备份，详见屏幕记录:"_gbk + "\n" + join(first, "\n"),
        Icon::Warning);
  }

  void show_phase(const std::string& text) const {
    if (display_.show_phase) display_.show_phase(text);
  }

  bool give_up(std::string_view reason) const {
    context_.host.message(reason);
    return false;
  }

  Context& context_;
  const BackupRequest& request_;
  const BackupDisplay& display_;
  BackupListing listing_;
};

}  // namespace

bool run_backup(Context& context, const BackupRequest& request, const BackupDisplay& display) {
  // An empty path is what BackupProjects::next_archive() returns when it cannot form a name.
  if (request.archive.empty()) {
    context.host.message("请点击“录入压缩至文件名(序列)”键后再开始压缩"_gbk);
    return false;
  }
  if (file_exists(context.files, request.archive) &&
      context.host.ask({.text = "已存在此压缩文件,是否覆盖？"_gbk}) != Answer::Yes) {
    return false;
  }
  return BackupRun(context, request, display).run();
}

}  // namespace quarn

#include "toolbox/backup/archive_catalog.h"

#include <algorithm>

#include "core/files/path_texts.h"
#include "core/host.h"
#include "core/pack/archive_format.h"
#include "core/pack/archive_restore.h"
#include "core/screen_log.h"
#include "platform/table/distinct_keys.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

void log_opening(Context& context, const std::vector<Path>& archives) {
  if (archives.empty()) return;
  std::string line = context.host.now().text() + "打开备份压缩文件:"_gbk + folder_text(archives.front().parent());
  for (const Path& archive : archives) line += archive.name() + "  ";
  screendisp(context, line + kCrLf);
}

constexpr std::size_t kEntriesBetweenPolls = 1024;

class CatalogReader {
 public:
  CatalogReader(Context& context, const std::vector<Path>& archives) : context_(context) {
    for (const Path& archive : archives) {
      catalog_.archives.push_back({context.files.info(archive).value_or(FileInfo{.path = archive})});
    }
  }

  ArchiveCatalog read() {
    for (const Row archive : newest_first()) {
      if (context_.host.poll_escape()) break;
      if (!add_archive(archive)) {
        catalog_.interrupted = true;
        break;
      }
    }
    catalog_.entries = in_catalog_order(std::move(entries_));
    if (!unreadable_.empty()) {
      context_.host.message("无法读取下列备份文件，其中的对象不会列出:"_gbk + unreadable_, Icon::Warning);
    }
    return std::move(catalog_);
  }

 private:
  // Folders first, then by path ignoring case, then exactly.
  static std::vector<CatalogEntry> in_catalog_order(std::vector<CatalogEntry> entries) {
    std::vector<std::pair<std::string, std::size_t>> keys;
    keys.reserve(entries.size());
    for (std::size_t place = 0; place < entries.size(); ++place) {
      keys.emplace_back((entries[place].is_folder() ? "0" : "1") + upper(entries[place].path), place);
    }
    std::ranges::sort(keys, [&](const auto& a, const auto& b) {
      if (a.first != b.first) return a.first < b.first;
      return entries[a.second].path < entries[b.second].path;
    });
    std::vector<CatalogEntry> ordered;
    ordered.reserve(entries.size());
    for (const auto& [key, place] : keys) ordered.push_back(std::move(entries[place]));
    return ordered;
  }

  Rows newest_first() const {
    Rows order = rows_up_to(catalog_.archives.size());
    std::ranges::stable_sort(order, std::greater(),
                             [this](Row archive) { return catalog_.archives[archive].file.modified_nanoseconds; });
    return order;
  }

  // False when Escape came while it was read; a key pressed while its list was taken out is heard at its first entry.
  bool add_archive(std::size_t archive) {
    const Path& file = catalog_.archives[archive].file.path;
    const std::optional<ArchiveList> list = list_archive(context_, file);
    if (!list) {
      unreadable_ += "\n" + file.text();
      return true;
    }
    if (list->file_list && !newest_list_) adopt_file_list(*list->file_list);
    catalog_.archives[archive].members = list->names.size();
    for (std::size_t member = 1; member <= list->names.size(); ++member) {
      if (member % kEntriesBetweenPolls == 1 && context_.host.poll_escape()) return false;
      add_entry(list->names[member - 1], archive, member);
    }
    return true;
  }

  void adopt_file_list(const Table& file_list) {
    newest_list_.emplace(file_list, Separators::Either);
    catalog_.has_file_list = true;
    for (CatalogEntry& entry : entries_) entry.outdated = newest_list_->wjm12isnewinlistfile(entry.path);
  }

  void add_entry(const std::string& name, std::size_t archive, std::size_t member) {
    if (member_kind(name) == MemberKind::Nameless) return;
    std::string path = replace_all(name, "\\", "/");
    // The archives come newest first, so the first entry of a path is the one to show.
    if (known_paths_.add(path) < entries_.size()) return;
    const bool outdated = newest_list_ && newest_list_->wjm12isnewinlistfile(path);
    entries_.push_back({std::move(path), archive, member, outdated});
  }

  Context& context_;
  ArchiveCatalog catalog_;
  std::vector<CatalogEntry> entries_;  // in the order of reading
  DistinctKeys known_paths_;           // numbered as entries_
  std::optional<ListedPaths> newest_list_;
  std::string unreadable_;
};

}  // namespace

Table ArchiveCatalog::table_of(const std::vector<std::size_t>& chosen) const {
  Table table(listed_path_fields());
  const std::size_t name = table.add_column(Field::text("备份文件名"_gbk, kMaxTextWidth));
  const std::size_t time = table.add_column(Field::text("备份时间"_gbk, 20));
  for (const std::size_t entry : chosen) {
    const FileInfo& archive = archives[entries[entry].archive].file;
    const Row row = table.append_blank();
    set_listed_path(table, row, entries[entry].path);
    table.set(row, name, archive.path.name());
    table.set(row, time, archive.modified.text());
  }
  return table;
}

ArchiveCatalog read_archive_catalog(Context& context, const std::vector<Path>& archives) {
  context.host.wait_message("正在解析之中，请耐心等待....。按ESC键中断退出"_gbk);
  log_opening(context, archives);
  ArchiveCatalog catalog = CatalogReader(context, archives).read();
  context.host.wait_message("");
  return catalog;
}

}  // namespace quarn

#include "toolbox/backup/backup_content.h"

#include <algorithm>

#include "core/files/folder_listing.h"
#include "core/files/path_texts.h"
#include "core/host.h"
#include "core/pack/archive_list.h"
#include "core/screen_log.h"
#include "platform/files/walk.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"
#include "toolbox/backup/exclusions.h"

namespace quarn {
namespace {

// A file list has two text fields for a path, and they are padded with blanks.
bool fits_file_list(std::string_view path) { return path.size() <= 2 * kMaxTextWidth && !path.ends_with(' '); }

class ContentLister {
 public:
  explicit ContentLister(Context& context) : context_(context) {}

  std::optional<BackupListing> list(std::string_view content) {
    for (const std::string_view line : split_lines(content)) {
      if (!is_blank(line)) take_line(line);
      if (breakbackupflag_) return std::nullopt;
    }
    return std::move(listing_);
  }

 private:
  void take_line(std::string_view line) {
    const std::size_t bar = std::min(find_text(line, "|"), line.size());
    const std::string pattern(trim(line.substr(0, bar)));
    const BackupExclusions exclusions(line.substr(bar));
    if (pattern.empty()) {
      for (BackupEntry& entry : listing_.entries) entry.stored = entry.stored && !exclusions.excludes(entry.path);
    } else if (!has_wildcards(pattern) && !context_.files.info(Path::from_text(pattern))) {
      listing_.leave_out(context_, pattern, "不存在"_gbk);
    } else {
      if (names_folder(pattern)) add_entries(pattern, ListingDepth::Itself, exclusions);
      add_entries(pattern, ListingDepth::Everything, exclusions);
    }
  }

  void add_entries(std::string_view pattern, ListingDepth depth, const BackupExclusions& exclusions) {
    const auto cancelled = [this] { return breakbackupflag_ = breakbackupflag_ || context_.host.poll_escape(); };
    for (const ListedEntry& found : readdirfile(context_, pattern, depth, cancelled, &listing_.left_out)) {
      // A "|" line sees the listed paths, so the patterns of a line see them in the same form.
      const FileInfo& info = found.info;
      const std::string path = info.is_folder() ? folder_text(info.path) : found.path;
      if (exclusions.excludes(path)) continue;
      if (found.unwalked_link) {
        // The pass that lists a folder by itself is followed by the one that walks it, which tells of it.
        if (depth != ListingDepth::Itself) listing_.leave_out(context_, path, "不进入链接的目录"_gbk);
      } else if (!fits_file_list(path)) {
        listing_.leave_out(context_, path, "路径太长或以空格结尾"_gbk);
      } else {
        listing_.entries.push_back(
            {path, found.length(), std::max(info.created_nanoseconds, info.modified_nanoseconds)});
      }
    }
  }

  Context& context_;
  BackupListing listing_;
  bool breakbackupflag_ = false;  // Escape has been pressed
};

}  // namespace

void BackupListing::leave_out(Context& context, const std::string& path, std::string_view reason) {
  screendisp(context, "注意：未备份"_gbk + path + "(" + std::string(reason) + ")" + kCrLf);
  left_out.push_back(path);
}

std::optional<BackupListing> list_backup_content(Context& context, std::string_view content) {
  return ContentLister(context).list(content);
}

}  // namespace quarn

#include "core/files/folder_listing.h"

#include "core/files/path_texts.h"
#include "core/screen_log.h"
#include "platform/files/walk.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

class FolderLister {
 public:
  FolderLister(Context& context, ListingDepth depth, const std::function<bool()>& cancelled,
               std::vector<std::string>* passed_over)
      : context_(context), depth_(depth), cancelled_(cancelled), passed_over_(passed_over) {}

  // Takes the pattern's components one by one, so that a folder whose own name holds a wildcard is no pattern.
  // A folder reached through a wildcard is walked only when it is no link, whether it is named by a wildcard or by a
  // component after one; a folder named in full is taken as it is.
  void list(const Path& base, std::string_view pattern) {
    const std::size_t wildcard = find_any(pattern, "*?");
    if (wildcard == kNotFound) return list_plain(base / pattern, !base.empty());
    const std::size_t start = find_last_any(pattern.substr(0, wildcard), "\\/") + 1;
    const std::size_t end = find_any(pattern, "\\/", wildcard);
    const std::string_view mask = pattern.substr(start, end - start);
    std::vector<FileInfo> others;
    for (const FileInfo& entry : entries(base / pattern.substr(0, start), end == kNotFound ? &others : nullptr)) {
      if (!matches_mask(mask, entry.path.name())) continue;
      if (end == kNotFound) {
        add(entry, entry.path.text());
      } else if (entry.is_folder() && entry.is_link) {
        add_unwalked(entry);
      } else if (entry.is_folder() && admit(entry)) {
        list(entry.path, "./" + std::string(pattern.substr(end + 1)));
      }
    }
    for (const FileInfo& other : others) {
      if (matches_mask(mask, other.path.name())) pass_over_other(other);
    }
  }

  std::vector<ListedEntry> take_result() { return std::move(listed_); }

 private:
  void list_plain(const Path& path, bool through_wildcard) {
    const auto info = context_.files.info(path);
    if (!info) return;
    if (info->kind == FileKind::Other) return pass_over_other(*info);
    const bool walked = path.native().ends_with('/');
    if (walked && through_wildcard && info->is_folder() && is_linked(path)) return add_unwalked(*info);
    if (!walked) {
      add(*info, info->path.text());
    } else if (info->is_folder() && depth_ == ListingDepth::Itself) {
      add(*info, folder_text(info->path));
    } else {
      list_contents(info->path);
    }
  }

  void list_contents(const Path& root) {
    for (std::vector<Path> waiting{root}; !waiting.empty() && !stopped_;) {
      const Path folder = std::move(waiting.back());
      waiting.pop_back();
      std::vector<FileInfo> others;
      for (const FileInfo& entry : entries(folder, depth_ == ListingDepth::FoldersOnly ? nullptr : &others)) {
        if (entry.is_folder() && entry.is_link && depth_ != ListingDepth::OneLevel) {
          add_unwalked(entry);
        } else if (entry.is_folder() && depth_ != ListingDepth::OneLevel) {
          if (add(entry, folder_text(entry.path))) waiting.push_back(entry.path);
        } else if (depth_ != ListingDepth::FoldersOnly) {
          add(entry, entry.path.text());
        }
      }
      for (const FileInfo& other : others) pass_over_other(other);
    }
  }

  // A folder that exists but cannot be read is reported, since a backup would otherwise lack it unnoticed.
  std::vector<FileInfo> entries(const Path& folder, std::vector<FileInfo>* others = nullptr) {
    try {
      return context_.files.list(folder, passed_over_ ? others : nullptr);
    } catch (const Error& error) {
      if (error.code() != ErrorCode::FileMissing) pass_over(folder, "注意："_gbk + error.text());
      return {};
    }
  }

  bool admit(const FileInfo& entry) {
    stopped_ = stopped_ || (cancelled_ && cancelled_());
    if (stopped_) return false;
    if (try_to_gbk(entry.path.native_name())) return true;
    const std::string name = entry.path.name();
    const std::string note = entry.is_folder() ? "注意：不能访问含unicode字符的目录:"_gbk + "/" + name + "/"
                                               : "注意：不能访问含unicode字符的文件名:"_gbk + name;
    pass_over(entry.path, note + "(目录位置:"_gbk + folder_text(entry.path.parent()) + ")");
    return false;
  }

  // Devices, pipes and broken links hold nothing to copy, but a caller that keeps what is passed over hears of them.
  void pass_over_other(const FileInfo& other) {
    if (!passed_over_) return;
    const std::string what = other.is_link ? "注意：链接的目标不存在:"_gbk : "注意：不是文件或目录:"_gbk;
    pass_over(other.path, what + other.path.text());
  }

  void pass_over(const Path& path, const std::string& note) {
    screendisp(context_, note + kCrLf);
    if (passed_over_) passed_over_->push_back(path.text());
  }

  bool add(const FileInfo& entry, std::string path) {
    if (!admit(entry)) return false;
    listed_.push_back({std::move(path), entry});
    return true;
  }

  void add_unwalked(const FileInfo& link) {
    if (add(link, folder_text(link.path))) listed_.back().unwalked_link = true;
  }

  // The path ends in a separator, through which the file system sees the link's target.
  bool is_linked(const Path& folder) const {
    std::string native = folder.native();
    while (native.size() > 1 && native.ends_with('/')) native.pop_back();
    const auto itself = context_.files.info(Path::from_native(native));
    return itself && itself->is_link;
  }

  Context& context_;
  const ListingDepth depth_;
  const std::function<bool()>& cancelled_;
  std::vector<std::string>* const passed_over_;
  bool stopped_ = false;
  std::vector<ListedEntry> listed_;
};

}  // namespace

std::vector<ListedEntry> readdirfile(Context& context, std::string_view pattern, ListingDepth depth,
                                     const std::function<bool()>& cancelled, std::vector<std::string>* passed_over) {
  FolderLister lister(context, depth, cancelled, passed_over);
  lister.list(Path(), trim_right(pattern));
  return lister.take_result();
}

}  // namespace quarn

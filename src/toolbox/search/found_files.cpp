/*
 * Produces the rows of the file search from the history or from folder listings. For folders, a
 * FolderSearchOffer reads the subfolders once, picking offers them after two options, and
 * search_for turns the chosen numbers into a FolderSearch, which search_folders then carries out.
 * The item numbers tie picking and search_for together, so both depend on the same order.
 */
#include "toolbox/search/found_files.h"

#include "core/files/folder_listing.h"
#include "core/files/path_texts.h"
#include "core/host.h"
#include "core/long_run.h"
#include "core/settings/settings.h"
#include "platform/files/file_operations.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// The picker's numbers for the offered items.
constexpr int kOwnFilesItem = 1;
// These numbers count from 1 in the order in which picking fills its items. Another option before
// the subfolders would have to move kFirstSubfolderItem too.
constexpr int kFoldersItem = 2;
constexpr int kFirstSubfolderItem = 3;

std::vector<ListingDepth> listings_for(SearchScope scope) {
  // Two listings are needed to have the folder itself in the result along with the folders found
  // in it.
  if (scope == SearchScope::Folders) return {ListingDepth::Itself, ListingDepth::FoldersOnly};
  return {scope == SearchScope::OwnFiles ? ListingDepth::OneLevel : ListingDepth::Everything};
}

}  // namespace

std::vector<FoundFile> recent_files(Context& context) {
  std::vector<OpenedFile>& history = context.settings.jb_openedfile;
  std::vector<FoundFile> found;
  // The predicate does two jobs: it drops entries that are gone or are no longer files, and it
  // collects a row for each one that stays, in the order of the history.
  std::erase_if(history, [&](const OpenedFile& file) {
    const std::optional<FileInfo> info = context.files.info(file.path);
    if (!info || !info->is_file()) return true;
    found.push_back({file.path.text(), file.opened, static_cast<std::int64_t>(info->size)});
    return false;
  });
  return found;
}

FolderSearchOffer::FolderSearchOffer(Context& context, Path folder) : folder_(std::move(folder)) {
  for (const ListedEntry& entry : readdirfile(context, folder_text(folder_), ListingDepth::OneLevel)) {
    if (entry.info.is_folder()) subfolders_.push_back(entry.info.path);
  }
}

Picking FolderSearchOffer::picking() const {
  std::vector<std::string> items{"选项：所属文件，不含子目录"_gbk, "选项：所属目录"_gbk};
  for (const Path& subfolder : subfolders_) items.push_back("子目录:"_gbk + subfolder.name() + "/");
  // The chosen side is given as a comma list.
  return Picking(items, replace_all(folder_text(folder_), ",", "，"_gbk));
}

FolderSearch FolderSearchOffer::search_for(const Picking& picked) const {
  FolderSearch search;
  bool own_files = false;
  bool folders_only = false;
  bool itself = false;
  for (const int item : picked.chosen_numbers()) {
    if (item == kOwnFilesItem) {
      own_files = true;
    } else if (item == kFoldersItem) {
      folders_only = true;
    } else if (item - kFirstSubfolderItem < std::ssize(subfolders_)) {
      search.folders.push_back(subfolders_[item - kFirstSubfolderItem]);
    } else {
      itself = true;
    }
  }
  // The folder itself counts only when no subfolder was chosen, so a chosen subfolder narrows the
  // search.
  if (itself && search.folders.empty()) search.folders = {folder_};
  // Choosing both options is the same as choosing neither: the scope stays at files of all depths.
  if (own_files != folders_only) search.scope = own_files ? SearchScope::OwnFiles : SearchScope::Folders;
  return search;
}

std::vector<FoundFile> search_folders(Context& context, const FolderSearch& search) {
  context.host.wait_message("请稍候，正在解析数据"_gbk);
  const auto keep_repainting = [&] {
    poll_long_run(context);
    return false;
  };
  std::vector<FoundFile> found;
  for (const Path& folder : search.folders) {
    for (const ListingDepth depth : listings_for(search.scope)) {
      for (const ListedEntry& entry : readdirfile(context, folder_text(folder), depth, keep_repainting)) {
        found.push_back({entry.path, entry.info.modified, entry.length()});
      }
    }
  }
  context.host.wait_message("");
  return found;
}

}  // namespace quarn

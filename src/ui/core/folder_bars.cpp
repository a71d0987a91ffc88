/*
 * Builds menu entries that pass a folder to the caller's choose function when picked. The fixed
 * entries come first, and the favourites from the settings are appended after the separator.
 */
#include "ui/core/folder_bars.h"

#include "core/settings/settings.h"
#include "platform/files/file_operations.h"

namespace quarn {
namespace {

MenuEntry folder_bar(const std::string& label, const Path& folder, const FolderChoice& choose) {
  // The action holds copies of choose and folder, because the menu runs it after this call has
  // returned.
  return {.caption = label + folder.text(), .action = [choose, folder] { choose(folder); }, .literal = true};
}

}  // namespace

MenuEntries createspecialdirfreq(const Context& context, const FolderChoice& choose) {
  return {folder_bar("[桌面]"_gbk, context.folders.desktop, choose),
          folder_bar("[我的文档]"_gbk, context.folders.documents, choose), menu_separator()};
}

MenuEntries favourite_folder_bars(const Context& context, const FolderChoice& choose) {
  MenuEntries bars = createspecialdirfreq(context, choose);
  for (const std::string& entry : context.settings.jb_dirfreq) {
    const Path folder = Path::from_text(entry);
    // With an empty label the caption is the bare path; a favourite whose folder is gone is
    // skipped.
    if (folder_exists(context.files, folder)) bars.push_back(folder_bar("", folder, choose));
  }
  return bars;
}

}  // namespace quarn

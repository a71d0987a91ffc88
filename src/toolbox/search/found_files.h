// Where the rows of the file search come from: the recently opened files, or a listing of folders.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/picking.h"
#include "platform/value/date.h"

namespace quarn {

struct FoundFile {
  std::string path;         // in full; a folder's ends in "/"
  DateTime time;            // when it was last written; of a recent file, last opened
  std::int64_t length = 0;  // in bytes; -1 for a folder
};

// The most recent first. Files that no longer exist are dropped from the history itself.
std::vector<FoundFile> recent_files(Context& context);

enum class SearchScope { FilesAtAllDepths, OwnFiles, Folders };

struct FolderSearch {
  std::vector<Path> folders;
  SearchScope scope = SearchScope::FilesAtAllDepths;
};

// The choice that is offered for one folder: two options and its subfolders, or else the folder itself.
class FolderSearchOffer {
 public:
  FolderSearchOffer(Context& context, Path folder);

  Picking picking() const;
  FolderSearch search_for(const Picking& picked) const;

 private:
  Path folder_;
  std::vector<Path> subfolders_;
};

std::vector<FoundFile> search_folders(Context& context, const FolderSearch& search);

}  // namespace quarn

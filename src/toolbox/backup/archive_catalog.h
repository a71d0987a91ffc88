// What several backup archives hold together: each path once, from the newest archive that has it.
#pragma once

#include <string>
#include <vector>

#include "core/context.h"
#include "platform/files/file_system.h"
#include "platform/table/table.h"

namespace quarn {

struct CatalogArchive {
  FileInfo file;
  std::size_t members = 0;
};

struct CatalogEntry {
  std::string path;         // with "/", which also ends a folder's
  std::size_t archive = 0;  // its place in ArchiveCatalog::archives
  std::size_t member = 0;   // its number in that archive, from 1
  bool outdated = false;    // the newest file list does not name it

  bool is_folder() const { return path.ends_with('/'); }
};

struct ArchiveCatalog {
  std::vector<CatalogArchive> archives;  // in the order in which they were chosen
  std::vector<CatalogEntry> entries;     // the folders, then the files, each sorted by path
  bool has_file_list = false;            // without one, no entry is outdated
  bool interrupted = false;              // Escape came while a list was being added; nothing is to be shown

  // A record for each of these entries, with its path and its archive's name and time.
  Table table_of(const std::vector<std::size_t>& chosen) const;
};

// Reads the archives' lists, the newest first, until the user presses Escape: between two archives it keeps those read,
// while one is being added it marks the catalog interrupted. Those that cannot be read are named in a message.
ArchiveCatalog read_archive_catalog(Context& context, const std::vector<Path>& archives);

}  // namespace quarn

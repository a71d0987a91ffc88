// The folders that the environment names.
#pragma once

#include "platform/files/path.h"

namespace quarn {

struct StandardFolders {
  Path program;  // $QUARN_HOME, else "quarn" in the user's data folder
  Path home;
  Path desktop;              // the home folder when the user has none
  Path documents;            // likewise
  bool has_desktop = false;  // false when the desktop is the home folder in its place
};

// All absolute. Creates the program folder when it is missing, and throws Error when that fails.
StandardFolders find_standard_folders();

}  // namespace quarn

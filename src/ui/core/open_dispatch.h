// Deciding which window opens a file, a folder or a record set.
#pragma once

#include <string_view>

#include "ui/core/shell.h"

namespace quarn {

struct OpenOptions {
  bool all_files_first = false;  // among the file dialog's filters
  bool use_desktop = true;       // for files that nothing in the program opens; else they are refused
};

// Opens a record-set expression or an existing file. For anything else it asks for files, starting in the folder that
// what names, if any.
void openafile(Shell& shell, std::string_view what, OpenOptions options = {});

// Opens what the first line of a text names. For a path that does not exist it offers the nearest folder above it.
void openafile22(Shell& shell, std::string_view text);

}  // namespace quarn

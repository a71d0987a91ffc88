// Renaming or copying the files that a text names, with the new names edited in the input dialog.
#pragma once

#include "core/files/file_renaming.h"
#include "ui/core/shell.h"

namespace quarn {

class TextBox;

// The text of following, if given, follows the renames. Returns the number of successes; nothing when no file is named
// or the user cancels.
std::optional<int> filelistrename(Shell& shell, std::string_view text, FileTransfer transfer,
                                  TextBox* following = nullptr);

}  // namespace quarn

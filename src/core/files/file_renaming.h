// Renaming, moving and copying files at the user's request, with a record in the log.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/context.h"

namespace quarn {

enum class FileTransfer { Move, Copy };

// Never overwrites, creates the target's folder, and takes a table's companions along. Every outcome is logged, and no
// Error is thrown. True when the target has been made.
bool file_rename(Context& context, const Path& from, const Path& to, FileTransfer transfer = FileTransfer::Move);

// The existing files that the lines of a text name by full paths, each perhaps after a label and a colon.
std::vector<std::string> files_named_in(Context& context, std::string_view text);

// What the input dialog is to show, with 确认 as its OK caption.
struct NameListPrompt {
  std::string title;
  std::string explanation;
  std::string names;
};
// Gives the edited names; nothing when the user cancels.
using NameListEditor = std::function<std::optional<std::string>(const NameListPrompt&)>;

// Lets the user edit the names of the files named in text, and moves or copies each file to its new name. In
// following_text, if given, the paths of moved files are replaced. Returns the number of successes; nothing when no
// file is named or the user cancels.
std::optional<int> filelistrename(Context& context, std::string_view text, FileTransfer transfer,
                                  const NameListEditor& edit, std::string* following_text = nullptr);

}  // namespace quarn

// Asking the user for files and folders. Cancelling gives an empty result.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/context.h"

namespace quarn {

// Opening accepts a name that does not exist yet, and saving asks nothing about one that does: the caller decides.
enum class FileUse { Open, Save };

// A filter is pairs of a description and its masks, such as "数据表(*.dbf):*.dbf,*.ry;所有文件(*.*):*.*". The dialog
// starts in folder, or, when that is not an existing folder, in the data folder, else in the program folder.
Path GetFileName(Context& context, std::string_view filter, std::string_view title, FileUse use = FileUse::Open,
                 const Path& folder = {});
std::vector<Path> get_file_names(Context& context, std::string_view filter, std::string_view title,
                                 const Path& folder = {});

// The same two, starting in jbxx_predir. The folder of the choice becomes that setting and tops the folder history.
Path predirgetfile(Context& context, std::string_view filter, std::string_view title, FileUse use = FileUse::Open);
std::vector<Path> predirgetfiles(Context& context, std::string_view filter, std::string_view title);

// Asks for an existing folder, starting in start or else in the documents folder.
Path getwindowdirectory(Context& context, std::string_view title = {}, const Path& start = {});

}  // namespace quarn

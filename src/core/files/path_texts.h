// Paths as texts, in which "\" and "/" both separate and trailing blanks do not count. Nothing here touches the disk.
#pragma once

#include <string>
#include <string_view>

#include "platform/files/path.h"

namespace quarn {

// What stands after the last separator, what stands before it, and the name's extension without its dot.
std::string justmyfilename(std::string_view path);
std::string justmypath(std::string_view path);
std::string justmyfileext(std::string_view path);
// Adds the extension, in lower case, unless the name has one or ends in ".".
std::string mydefaultext(std::string_view name, std::string_view extension);
// The form in which paths are matched against patterns: upper case, "/" between the parts, and a "." at the end of
// each part that has none.
std::string modipathdot(std::string_view path);

// A folder's text with one "/" at its end.
std::string folder_text(const Path& folder);
// The caption of a document window: a.dbf<路径:/data>.
std::string dispcap(const Path& file);

}  // namespace quarn

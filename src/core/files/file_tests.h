// What a path names, and whether it can be used. A temporary table that is kept in memory counts as a file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/context.h"

namespace quarn {

enum class PathKind { Nothing, File, Folder };

// Nothing for a path with wildcards.
PathKind testfiletype(Context& context, std::string_view path);
// The size in bytes; 0 when there is no such file.
std::uint64_t filegreatlen(Context& context, const Path& file);
// True when the file cannot be written now: it is missing, read-only or in use.
bool testfilereadonly(Context& context, const Path& file);
// What the user is told of a file that testfilereadonly finds cannot be written, and that is therefore not saved.
std::string cannot_save_text(const Path& file);
// True when the folder exists or could be created; else says so.
bool testmddirectory(Context& context, const Path& folder);

// The description of a file that did not open as the named kind of file.
std::string cannotopenfileproperty(Context& context, std::string_view kind, const Path& file);

// The default name of an output: TEMP on the desktop, without an extension.
Path desktoptempfile(const Context& context);
// The file that an output goes to when it is given no name: that, with the kind's extension in upper case. Users know
// it as TEMP.TXT or TEMP.XLS; a file of that name in another case is the same file.
Path desktop_output_file(const Context& context, std::string_view extension);

}  // namespace quarn

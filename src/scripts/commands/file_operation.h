// The statement 文件操作: copies, deletes, moves or describes the files that a wildcard pattern matches.
#pragma once

#include "core/context.h"
#include "scripts/format/statements.h"

namespace quarn {

// The target's wildcards take what those of the source matched. Deleting a folder removes it when it is empty, and a
// target without a source makes a folder. Each file gets a line in the screen log, with the reason if it failed; the
// only question is whether a copy may overwrite. Once all are done, throws Error naming the files that could not be
// opened or written, so that a script stops there; an operation refused for other reasons is only logged.
void fileoperate(Context& context, const FileStatement& statement);

// The name that the statement copies or moves a file of that name to, the source and target being trimmed.
std::string fileoperate_target(std::string_view file_name, const FileStatement& statement);

}  // namespace quarn

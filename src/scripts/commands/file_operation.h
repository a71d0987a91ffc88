// The statement 文件操作: copies, deletes, moves or describes the files that a wildcard pattern matches.
#pragma once

#include "core/context.h"
#include "scripts/format/statements.h"

namespace quarn {

// The target's wildcards take what those of the source matched. Deleting a folder removes it when it is empty, and a
// target without a source makes a folder. Each file gets a line in the screen log, with the reason if it failed; the
// only question is whether a copy may overwrite.
void fileoperate(Context& context, const FileStatement& statement);

}  // namespace quarn

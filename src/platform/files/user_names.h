// Where the relative file names that users write are taken, in scripts, formulas, conditions, by-name calls, the
// calculator and output names alike.
#pragma once

#include "platform/files/path.h"

namespace quarn {

// The one rule for a name as a user or the program wrote it. An absolute name stays as it is. A name that begins with
// "~" is one of the program's own working files (temporary tables, the generated script program and the like) and is
// taken in program_folder, as is an empty one. Any other relative name is taken in data_folder, or in program_folder
// when no data folder is set; a relative data_folder is itself taken in program_folder. Purely textual: the file
// system looks the result up.
Path resolve_user_name(const Path& name, const Path& program_folder, const Path& data_folder);

// Whether the name is one of the program's own working files, which stay in the program folder.
bool is_program_file_name(const Path& name);

}  // namespace quarn

// Clearing folders of the program's temporary files. A file that cannot be deleted is left for another time.
#pragma once

#include "core/context.h"

namespace quarn {

// At shutdown: every "~*.*" and "*.tmp" of the program folder.
void delete_temporary_files(Context& context);

// In a folder of the user's: only the tables whose names have the form that lssjk2015 gives out.
void delete_temp_name_files(FileSystem& files, const Path& folder);

}  // namespace quarn

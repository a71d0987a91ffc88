// The errors of file access, worded for the user.
#pragma once

#include "platform/files/path.h"
#include "platform/text/error.h"

namespace quarn {

// What the code means for a file, followed by its path.
Error file_error(ErrorCode code, const Path& path);
// For a failed system call. code says what was being done; the error number may name a more exact cause.
Error system_file_error(ErrorCode code, const Path& path, int error_number);

}  // namespace quarn

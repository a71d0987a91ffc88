// The statement that empties a file.
#pragma once

#include <string_view>

#include "core/context.h"

namespace quarn {

// A table loses its records and keeps its structure and accessory information; any other file loses all its bytes. A
// file that is in use, or a table that cannot be read, stays as it is: then, once the outcome is logged, the Error that
// kept it is thrown, so that a script stops there.
void 清空文件(Context& context, std::string_view name);

}  // namespace quarn

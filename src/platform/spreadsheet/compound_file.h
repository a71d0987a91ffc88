// The container in which the two later workbook generations are kept.
#pragma once

#include <string>
#include <string_view>

namespace quarn {

// The bytes of a compound file with one stream. Throws Error.
std::string compound_file(const char* stream_name, std::string_view content);

}  // namespace quarn

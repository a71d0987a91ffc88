// The filter lines, by which the user takes differences that are known out of a comparison report.
#pragma once

#include <string>
#include <string_view>

namespace quarn {

// A heading that lists the filter, then the lines of report that are not empty and in which no filter line matches one
// or more whole cells. Filter lines may hold "*" and "?".
std::string filtered_report(std::string_view report, std::string_view filter);

// Names the line of filter that holds the caret, and the other lines that equal it.
std::string repeated_lines_tip(std::string_view filter, std::size_t caret);

}  // namespace quarn

/*
 * Removes report lines by wildcard patterns and helps the user keep the pattern list free of
 * repeats. filtered_report makes one pattern of each filter line that is not blank and drops a
 * report line as soon as one matches. repeated_lines_tip looks at the filter text alone.
 */
#include "queries/comparison/report_filter.h"

#include <algorithm>

#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {

std::string filtered_report(std::string_view report, std::string_view filter) {
  std::string text = std::string(26, '*') + kCrLf + "本核对结果的滤除条件如下："_gbk + kCrLf;
  std::vector<std::string> patterns;
  for (const std::string_view written : split_lines(filter)) {
    if (is_blank(written)) continue;
    const std::string line(trim_right(written));
    text += line + kCrLf;
    // "x" becomes "*\tx\t*", which finds x as a whole cell but not within "xy". A tab already at
    // either end is not doubled, so "\tx" gives the same pattern.
    patterns.push_back((line.starts_with('\t') ? "*" : "*\t") + line + (line.ends_with('\t') ? "*" : "\t*"));
  }
  text += std::string(22, '*') + kCrLf + kCrLf + kCrLf;

  for (const std::string_view line : split_lines(report)) {
    // The outer tabs let the first and last cells match like those between.
    const std::string cells = "\t" + std::string(line) + "\t";
    const auto matches = [&](const std::string& pattern) { return matches_wildcards(pattern, cells); };
    if (!is_blank(line) && std::ranges::none_of(patterns, matches)) text.append(line).append(kCrLf);
  }
  return text;
}

std::string repeated_lines_tip(std::string_view filter, std::size_t caret) {
  // The added character makes an empty last line count.
  const std::size_t current = split_lines(std::string(filter.substr(0, caret)) + "|").size() - 1;
  std::vector<std::string_view> lines = split_lines(filter);
  // An empty last line has no entry of its own, so one is added before lines[current] is read.
  lines.resize(std::max(lines.size(), current + 1));
  std::vector<std::string> repeats;
  for (std::size_t line = 0; line < lines.size(); ++line) {
    if (line != current && lines[line] == lines[current]) repeats.push_back(std::to_string(line + 1));
  }
  const std::string tip = "第"_gbk + std::to_string(current + 1) + "行"_gbk;
  return tip + (repeats.empty() ? ",未发现有重复行"_gbk : ",本行内容的重复行："_gbk + join(repeats, ","));
}

}  // namespace quarn

/*
 * Converts favourites between a list and text with one entry a line, leaving out blank entries
 * both ways.
 */
#include "toolbox/favourites.h"

#include <set>

#include "platform/text/chars.h"

namespace quarn {

std::string favourites_text(const std::vector<std::string>& favourites) {
  std::string text;
  for (const std::string& entry : favourites) {
    if (!is_blank(entry)) text += entry + kCrLf;
  }
  return text;
}

std::string with_favourite(std::string_view text, std::string_view entry) {
  std::string lines(trim_right(text));
  if (!lines.empty() && !lines.ends_with('\n') && !lines.ends_with('\r')) lines += kCrLf;
  return lines + std::string(entry) + kCrLf;
}

std::vector<std::string> favourites_in(std::string_view text) {
  std::vector<std::string> favourites;
  // Holds views into text, which lives as long as the call. A repeat makes insert report false, so
  // the first spelling stays, final blanks included.
  std::set<std::string_view> seen;
  for (const std::string_view line : split_lines(text)) {
    if (!is_blank(line) && seen.insert(trim_right(line)).second) favourites.emplace_back(line);
  }
  return favourites;
}

}  // namespace quarn

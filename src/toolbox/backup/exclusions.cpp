#include "toolbox/backup/exclusions.h"

#include <algorithm>

#include "core/files/path_texts.h"
#include "core/pack/archive_list.h"
#include "platform/text/chars.h"

namespace quarn {

BackupExclusions::BackupExclusions(std::string_view patterns) {
  for (const std::string_view pattern : split(patterns, "|")) {
    if (!is_blank(pattern)) rules_.push_back(rule_for(trim(pattern)));
  }
}

BackupExclusions::Rule BackupExclusions::rule_for(std::string_view pattern) {
  const bool anchored = find_any(pattern, "*/\\") == 0 || contains(pattern, ":");
  const std::string head = anchored ? "" : "*/";
  if (names_folder(pattern)) return {.matched = head + modipathdot(pattern.substr(0, pattern.size() - 1)) + "/*"};
  const std::string dotted = head + modipathdot(pattern);
  return {.matched = dotted, .spared = dotted + "/*"};
}

bool BackupExclusions::excludes(std::string_view path) const {
  if (rules_.empty()) return false;
  const std::string dotted = modipathdot(path);
  return std::ranges::any_of(rules_, [&](const Rule& rule) {
    return matches_wildcards(rule.matched, dotted) && !matches_wildcards(rule.spared, dotted);
  });
}

}  // namespace quarn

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

// An absolute pattern, or one holding a drive, is anchored; one that begins with "*" says itself where it may match;
// any other matches at any depth, also one that begins with "\".
BackupExclusions::Rule BackupExclusions::rule_for(std::string_view pattern) {
  const bool anchored = pattern.starts_with('*') || pattern.starts_with('/') || contains(pattern, ":");
  if (!anchored && pattern.starts_with('\\')) pattern.remove_prefix(1);
  const std::string head = anchored ? "" : "*/";
  if (names_folder(pattern)) {
    return {.matched = head + modipathdot(pattern.substr(0, pattern.size() - 1)) + "/*", .folder = true};
  }
  const std::string dotted = head + modipathdot(pattern);
  return {.matched = dotted, .spared = dotted + "/*"};
}

// A folder ends in "/". It is its own name to a pattern for names, and the start of what lies below it to a pattern
// for folders.
bool BackupExclusions::excludes(std::string_view path) const {
  if (rules_.empty()) return false;
  const bool folder = path.size() > 1 && path.ends_with('/');
  const std::string name = modipathdot(folder ? path.substr(0, path.size() - 1) : path);
  const std::string below = folder ? name + "/" : name;
  return std::ranges::any_of(rules_, [&](const Rule& rule) {
    if (rule.folder) return matches_wildcards(rule.matched, below);
    return matches_wildcards(rule.matched, name) && !matches_wildcards(rule.spared, name);
  });
}

}  // namespace quarn

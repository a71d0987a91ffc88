// The patterns that keep files and folders out of a backup.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quarn {

// Patterns ignore case. One that is neither absolute (it begins with "/" or holds a drive) nor begins with "*" matches
// at any depth; one that ends in a separator takes a folder with all that is below it, any other takes files and
// folders by their names.
class BackupExclusions {
 public:
  // From patterns separated by "|".
  explicit BackupExclusions(std::string_view patterns);

  // A folder's path ends in "/".
  bool excludes(std::string_view path) const;

 private:
  struct Rule {
    std::string matched;
    std::string spared;   // what lies below a matching folder, unless that goes too
    bool folder = false;  // the pattern ends in a separator
  };

  static Rule rule_for(std::string_view pattern);

  std::vector<Rule> rules_;
};

}  // namespace quarn

// A set of characters, and the search for its members in a text.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "core/text/scanning.h"

namespace quarn {

class CharacterSet {
 public:
  // Characters, then optionally "/" and a list of codes and ranges of codes: "abc王/46,48-57,128-". The code of a
  // double-byte character is 256 times its first byte plus its second.
  explicit CharacterSet(std::string_view text);

  bool has(std::string_view character) const;

 private:
  struct CodeRange {
    std::int64_t first;
    std::int64_t last;
  };

  std::vector<CodeRange> ranges_;
};

enum class Membership { Inside, Outside };

// The byte position, from 1, of the first character of text that is inside (outside) the set; 0 when there is none.
// Searching backward gives the position of the character's last byte.
std::size_t 字符位置(const CharacterSet& set, std::string_view text, ScanDirection direction = ScanDirection::Forward,
                     Membership wanted = Membership::Inside);

}  // namespace quarn

// Finding the bracketed group that the user has just closed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quarn {

struct BracketGroup {
  enum class Kind { Parentheses, RecordSet };

  Kind kind;
  std::size_t start;

  // What the expression builder says about such a group; nothing for parentheses.
  std::string hint() const;
};

// The group that the final ")" or ">>" of text closes, if it opens on the same line.
std::optional<BracketGroup> group_closed_at_end(std::string_view text);

}  // namespace quarn

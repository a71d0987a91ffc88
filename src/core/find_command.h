// What the user types to find or replace in the input dialog: "text", "text/=/replacement" or "text/==/replacement".
#pragma once

#include <string>
#include <string_view>

namespace quarn {

struct FindCommand {
  enum class Kind { Find, ReplaceOne, ReplaceAll };

  // The last marker counts.
  static FindCommand parse(std::string_view command);

  Kind kind = Kind::Find;
  std::string search;
  std::string replacement;
};

}  // namespace quarn

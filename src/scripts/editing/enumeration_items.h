// The items of 枚举开始(…), between the form in which they are typed and the one in which they are written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quarn {

class Host;

struct EnumerationItems {
  // From what stands between the statement's parentheses.
  static EnumerationItems parse(std::string_view argument);

  std::string typed;
  bool first_is_marker = false;  // the first item of each group is looked for, but gets no run
};

// The statement's argument: one line, its parentheses balanced and its groups filled up to the size of the first. Empty
// when nothing was typed; nothing, after a message, when a group is too large.
std::optional<std::string> enumeration_argument(Host& host, const EnumerationItems& items);

// The conditional that may be inserted behind the statement.
std::string enumeration_conditional();

}  // namespace quarn

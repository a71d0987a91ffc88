// The beginning of a long text, for a list, a menu or a message.
#pragma once

#include <string>
#include <string_view>

#include "platform/text/chars.h"

namespace quarn {

// At most count characters.
inline std::string first_characters(std::string_view text, std::size_t count) {
  std::size_t size = 0;
  for (; count > 0 && size < text.size(); --count) size += char_size(text, size);
  return std::string(text.substr(0, size));
}

}  // namespace quarn

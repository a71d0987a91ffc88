/*
 * Only a text is trimmed here; any other value gives its display_text() untouched, blanks
 * included.
 */
#include "core/text/display_text.h"

#include "platform/text/chars.h"

namespace quarn {

std::string e_s(const Value& value) { return value.is_text() ? std::string(trim(value.text())) : value.display_text(); }

std::string e_s2(const Value& value) {
  return value.is_text() ? std::string(trim_right(value.text())) : value.display_text();
}

}  // namespace quarn

// Values as they are written into messages, keys and listings.
#pragma once

#include <string>

#include "platform/value/value.h"

namespace quarn {

// The display text, without blanks at either end.
std::string e_s(const Value& value);
// The same, but a text keeps its leading blanks.
std::string e_s2(const Value& value);

}  // namespace quarn

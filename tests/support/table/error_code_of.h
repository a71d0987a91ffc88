// For expecting a particular failure.
#pragma once

#include <functional>
#include <optional>

#include "platform/text/error.h"

namespace quarn {

// The code of the Error that action throws; nothing when it returns.
inline std::optional<ErrorCode> error_code_of(const std::function<void()>& action) {
  try {
    action();
  } catch (const Error& error) {
    return error.code();
  }
  return std::nullopt;
}

}  // namespace quarn

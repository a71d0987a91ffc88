// The message by which a later start hands its file to the running instance over the local socket: the file's absolute
// path, or nothing, and a NUL. The reply is a NUL alone.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/files/path.h"

namespace quarn {

inline constexpr char kEndOfHandOver = '\0';
// A longer path names no file here, so a message that grows beyond this without ending is refused.
inline constexpr std::size_t kLongestHandOver = 4096;

std::string hand_over_message(const Path& file);

struct HandOver {
  enum class State {
    Incomplete,  // the end has not come yet
    Complete,
    Refused,  // not a message that a start sends: too long, a relative path, or more after the end
  };

  State state = State::Incomplete;
  Path file;  // absolute or empty, when complete
};

// What the bytes received so far on one connection say.
HandOver read_hand_over(std::string_view received);

}  // namespace quarn

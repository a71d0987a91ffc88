#include "core/files/hand_over.h"

namespace quarn {

std::string hand_over_message(const Path& file) { return file.native() + kEndOfHandOver; }

HandOver read_hand_over(std::string_view received) {
  const std::size_t end = received.find(kEndOfHandOver);
  if (end == received.npos) {
    return {received.size() < kLongestHandOver ? HandOver::State::Incomplete : HandOver::State::Refused};
  }
  if (end >= kLongestHandOver || end + 1 != received.size()) return {HandOver::State::Refused};
  Path file = Path::from_native(std::string(received.substr(0, end)));
  if (!file.empty() && !file.is_absolute()) return {HandOver::State::Refused};
  return {HandOver::State::Complete, std::move(file)};
}

}  // namespace quarn

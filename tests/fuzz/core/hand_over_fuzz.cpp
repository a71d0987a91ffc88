// The input is what a connection to the local socket has sent so far, in one piece and as it trickles in.
#include "core/files/hand_over.h"
#include "fuzz/fuzz_target.h"

void quarn::fuzz_one_input(std::string_view received) {
  const HandOver whole = read_hand_over(received);
  if (whole.state == HandOver::State::Complete) {
    fuzz_check(whole.file.empty() || whole.file.is_absolute(), "a handed-over file is absolute");
    fuzz_check(hand_over_message(whole.file) == received, "a complete message is one that a start sends");
  }
  // The connection is read again whenever more has come, and it ends at the first message or refusal.
  for (std::size_t size = 0; size < received.size(); size += 1 + received.size() / 64) {
    if (read_hand_over(received.substr(0, size)).state != HandOver::State::Incomplete) {
      return fuzz_check(whole.state == HandOver::State::Refused, "nothing may follow the end of a message");
    }
  }
}

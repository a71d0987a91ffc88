// The input is GBK text as a window shows and edits it: whatever its bytes, they come back as they were, and positions
// map between them and Qt's text.
#include "fuzz/fuzz_target.h"
#include "platform/text/chars.h"
#include "ui/widgets/text_adapter.h"

namespace quarn {
namespace {

constexpr std::size_t kPositionsTried = 32;

void check_positions(std::string_view gbk, LineEnds line_ends) {
  const int length = static_cast<int>(to_qt(gbk, line_ends).size());
  for (std::size_t byte = 0; byte <= gbk.size() + 1; byte += 1 + gbk.size() / kPositionsTried) {
    const int position = qt_position(gbk, byte, line_ends);
    fuzz_check(position >= 0 && position <= length, "a position lies inside the text");
    const std::size_t back = byte_position(gbk, position, line_ends);
    fuzz_check(back <= std::min(byte, gbk.size()), "a position moves to the start of its character");
    fuzz_check(qt_position(gbk, back, line_ends) == position, "the start of a character maps back to its position");
  }
}

}  // namespace

void fuzz_one_input(std::string_view gbk) {
  for (const LineEnds line_ends : {LineEnds::Verbatim, LineEnds::Exact}) {
    fuzz_check(from_qt(to_qt(gbk, line_ends), line_ends) == gbk, "stored bytes come back unchanged");
    check_positions(gbk, line_ends);
  }
  const std::string shown = from_qt(to_qt(gbk));
  fuzz_check(from_qt(to_qt(shown)) == shown, "text that has been shown is shown the same again");
  check_positions(gbk, LineEnds::Plain);
}

}  // namespace quarn

/*
 * Has a child program lock the file, waits for its answer, and ends it by closing its input. The
 * constructor succeeds only if the child's output begins with "held".
 */
#include "support/files/held_elsewhere.h"

#include <chrono>
#include <stdexcept>
#include <string>

#include "platform/files/process.h"

namespace quarn {
namespace {

std::string access_word(Access access) {
  switch (access) {
    case Access::Shared: return "shared";
    case Access::Exclusive: return "exclusive";
    case Access::Window: return "window";
  }
  return "window";
}

}  // namespace

HeldElsewhere::HeldElsewhere(const Path& path, Access access)
    : child_(std::make_unique<ChildProcess>(
          ProgramCall{{QUARN_HOLD_FILE_PROGRAM, path.native(), access_word(access)}, {}, {}})) {
  std::string said;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // The answer may come in pieces, so reading goes on to the end of the line, for about 20 seconds
  // at most.
  while (said.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    const auto more = child_->read(std::chrono::milliseconds(100));
    if (!more) break;
    said += *more;
  }
  if (said.rfind("held", 0) != 0) throw std::runtime_error("the other process could not hold " + path.native() + ": " + said);
}

HeldElsewhere::~HeldElsewhere() { release(); }

void HeldElsewhere::release() {
  // After an explicit release the destructor finds no child and does nothing.
  if (!child_) return;
  child_->close_input();
  child_->wait(std::chrono::seconds(10));
  child_.reset();
}

}  // namespace quarn

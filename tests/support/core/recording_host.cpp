/*
 * Plays the user for tests: it records what is shown, turned from GBK to UTF-8, and answers from
 * queues and counters that the test fills beforehand.
 */
#include "support/core/recording_host.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/text/gbk.h"

namespace quarn {

void RecordingHost::message(std::string_view text, Icon, std::string_view) {
  messages.push_back(to_utf8(text));
  box_escaped_ = closed_with_escape();
}

// An escaped box uses up one of escaped_boxes even where the question switches Escape off, and
// then an answer is taken from the queue as usual.
Answer RecordingHost::ask(const Question& question) {
  questions.push_back(to_utf8(question.text));
  last_question = question;
  // Where Escape is off, the box stays open for an answer.
  box_escaped_ = closed_with_escape() && !question.escape_off;
  if (box_escaped_) {
    if (question.buttons == Buttons::YesNo) return Answer::No;
    return question.buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
  }
  if (answers.empty()) {
    ADD_FAILURE() << "unexpected question: " << questions.back();
    return question.default_answer;
  }
  const Answer answer = answers.front();
  answers.pop_front();
  return answer;
}

void RecordingHost::wait_message(std::string_view text) { wait_messages.push_back(to_utf8(text)); }

void RecordingHost::show_log_text(std::string_view text) { log += to_utf8(text); }

// With quiet_polls at 2 and escapes at 1, the polls give false, false, true, then false.
bool RecordingHost::poll_escape() {
  if (quiet_polls > 0) {
    --quiet_polls;
    return false;
  }
  if (escapes == 0) return false;
  --escapes;
  return true;
}

// Reading clears the flag, so one Escape is reported once.
bool RecordingHost::take_box_escape() { return std::exchange(box_escaped_, false); }

bool RecordingHost::closed_with_escape() {
  if (escaped_boxes == 0) return false;
  --escaped_boxes;
  return true;
}

bool RecordingHost::open_with_desktop(const Path& path) {
  opened.push_back(path);
  return true;
}

}  // namespace quarn

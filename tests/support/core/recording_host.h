// A Host that answers from a script and remembers what it was shown. What it records is UTF-8, so that expectations
// are plain literals and failures are readable.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/host.h"

namespace quarn {

class RecordingHost : public Host {
 public:
  void message(std::string_view text, Icon icon, std::string_view title) override;
  // A question for which no answer is left fails the test, and gets its default answer.
  Answer ask(const Question& question) override;
  void wait_message(std::string_view text) override;
  void show_log_text(std::string_view text) override;
  bool poll_escape() override;
  bool take_box_escape() override;
  DateTime now() override { return clock; }
  bool open_with_desktop(const Path& path) override;

  std::deque<Answer> answers;
  int escapes = 0;      // how many of the next polls report Escape
  int quiet_polls = 0;  // how many polls report nothing before those
  // How many of the next boxes the user closes with Escape. Such a question takes no answer from answers, unless it
  // switches Escape off.
  int escaped_boxes = 0;
  DateTime clock{Date::from_parts(2024, 3, 15), 9, 30, 0};

  std::vector<std::string> messages;
  std::vector<std::string> questions;
  Question last_question;  // as it was asked, in GBK
  std::vector<std::string> wait_messages;
  std::string log;
  std::vector<Path> opened;

 private:
  bool closed_with_escape();

  bool box_escaped_ = false;
};

}  // namespace quarn

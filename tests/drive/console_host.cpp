/*
 * Turns the program's GBK text into UTF-8 for the console and translates prepared letters into the
 * answers a question allows, using one letter per question.
 */
#include "drive/console_host.h"

#include <ctime>
#include <iostream>

#include "platform/text/gbk.h"

namespace quarn {

void ConsoleHost::message(std::string_view text, Icon, std::string_view) { std::cerr << to_utf8(text) << '\n'; }

Answer ConsoleHost::ask(const Question& question) {
  std::cerr << to_utf8(question.text) << '\n';
  if (asked_ == answers_.size()) return question.default_answer;
  const char letter = answers_[asked_++];
  const bool has_yes_and_no = question.buttons == Buttons::YesNo || question.buttons == Buttons::YesNoCancel;
  // Without yes and no buttons, both n and c mean Cancel.
  if (!has_yes_and_no) return letter == 'y' ? Answer::Ok : Answer::Cancel;
  if (letter == 'y') return Answer::Yes;
  // A c counts as Cancel only where that button exists; on a plain yes/no question it becomes No.
  return letter == 'c' && question.buttons == Buttons::YesNoCancel ? Answer::Cancel : Answer::No;
}

void ConsoleHost::show_log_text(std::string_view text) { std::cout << to_utf8(text); }

DateTime ConsoleHost::now() { return DateTime::from_unix_time(std::time(nullptr)); }

}  // namespace quarn

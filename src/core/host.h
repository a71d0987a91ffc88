// How window-free code reaches the user. All texts are GBK.
#pragma once

#include <string>
#include <string_view>

#include "platform/files/path.h"
#include "platform/value/date.h"

namespace quarn {

enum class Answer { Ok, Cancel, Yes, No };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { None, Information, Question, Warning, Stop };

struct Question {
  std::string text;
  Buttons buttons = Buttons::YesNo;
  Answer default_answer = Answer::Yes;
  Icon icon = Icon::Question;
  std::string title;  // the program's name when empty
  // Neither Escape nor the close box answers: the box stays until a button is chosen. For the questions whose every
  // answer has a weight of its own, such as whether to stop a run.
  bool escape_off = false;
};

class Host {
 public:
  virtual ~Host() = default;

  // Shows a message box and waits until it is closed.
  virtual void message(std::string_view text, Icon icon = Icon::None, std::string_view title = {}) = 0;
  // On a question, Escape answers Cancel, or No where there is no Cancel, unless the question switches it off.
  virtual Answer ask(const Question& question) = 0;
  // Whether the user closed the last message box or question with Escape; asking forgets it. Core's routines see a
  // Host that asks after every box, so that an Escape there can stop the script that showed it (core/long_run.h).
  virtual bool take_box_escape() { return false; }
  // Shows a note that needs no answer, in place of the previous one; an empty text removes it.
  virtual void wait_message(std::string_view text) = 0;
  // Shows text that has been added to the screen log. Features call screendisp, not this.
  virtual void show_log_text(std::string_view text) = 0;
  // Lets the windows repaint during a long run, and tells whether Escape was pressed since the last poll. It is cheap
  // enough to call every few thousand records.
  virtual bool poll_escape() = 0;
  virtual DateTime now() = 0;
  // Hands a file or folder to the desktop's open action; false when that could not be started.
  virtual bool open_with_desktop(const Path& path) = 0;
};

}  // namespace quarn

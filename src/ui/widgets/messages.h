// Message boxes and the wait message. All texts are GBK; an empty title is the program's name.
#pragma once

#include <string_view>

#include "core/host.h"

class QString;

namespace quarn {

void show_message(std::string_view text, Icon icon = Icon::None, std::string_view title = {});
// Escape and the close box answer Cancel, or No where there is no Cancel, unless the question switches them off.
Answer show_question(const Question& question);

// How a box was closed.
struct BoxEnd {
  Answer answer;
  bool by_escape;  // the key, not the close box nor a click
};
// A question, or a message when its buttons are Ok.
BoxEnd show_box(const Question& question);

// A Yes/No question; true for Yes.
bool ask_yes_no(std::string_view text, Answer default_answer = Answer::Yes, std::string_view title = {});
// Tells that input was refused, as soon as the current event has been handled.
void show_refusal(const QString& text);

// Shows a note in the main window's top right corner (a QLabel named "wait_message"), in place of the previous one,
// until the next key or click. An empty text removes it.
void show_wait_message(std::string_view text);

}  // namespace quarn

// How errors and the Escape key stop a long run. Aborting clears executeready and throws Aborted, which the routine
// that started the run catches.
#pragma once

#include <string>
#include <string_view>

#include "core/context.h"
#include "core/host.h"
#include "platform/text/error.h"

namespace quarn {

enum class OnError { Abort, Ask };

// Reports an error of a long run that returns to the named routine. Returns only when asked and told to go on. The
// question also shows place, when it is not empty, on a line after the statement: where that stands in what the user
// wrote.
void errmanage(Context& context, const Error& error, std::string_view routine, OnError mode,
               std::string_view place = {});

// The same report, for the named routine itself, which has caught the error. Clears executeready.
void report_run_error(Context& context, const Error& error, std::string_view routine);

// Asks whether to interrupt the script. Returns only when told to go on. Escape gives its question no answer.
void escmanage060829(Context& context, ScriptRun run);

// To be called every few thousand records of any long loop: lets the windows repaint and, within a script, lets Escape
// abort it.
void poll_long_run(Context& context);

// Makes text the run's wait message (Context::run_wait_message) for as long as it lives; "" takes it away.
class RunWaitMessage {
 public:
  RunWaitMessage(Context& context, std::string text);
  RunWaitMessage(const RunWaitMessage&) = delete;
  RunWaitMessage& operator=(const RunWaitMessage&) = delete;
  ~RunWaitMessage();

 private:
  Context& context_;
  std::string outer_;
};

// Makes Escape interrupt a script for as long as it lives.
class InterruptibleRun {
 public:
  InterruptibleRun(Context& context, ScriptRun run);
  InterruptibleRun(const InterruptibleRun&) = delete;
  InterruptibleRun& operator=(const InterruptibleRun&) = delete;
  ~InterruptibleRun();

 private:
  Context& context_;
  ScriptRun outer_;
};

// The Host that routines reach through their Context: the application's own, except that within a script an Escape
// that closes a box is the script's Escape, whatever showed the box. After the box, escmanage060829 asks whether to
// interrupt; when told to go on, a message has been seen and the run goes on, while a question is asked again, so that
// Escape never chooses an answer for the user. Interrupting throws Aborted out of message() or ask(), so the line of
// the statement that showed the box is the one that stopped. While a script runs, its wait message stays up (see
// Context::run_wait_message).
class RunHost final : public Host {
 public:
  RunHost(Host& outer, Context& context) : outer_(outer), context_(context) {}

  void message(std::string_view text, Icon icon = Icon::None, std::string_view title = {}) override;
  Answer ask(const Question& question) override;
  void wait_message(std::string_view text) override;
  void show_log_text(std::string_view text) override { outer_.show_log_text(text); }
  bool poll_escape() override { return outer_.poll_escape(); }
  DateTime now() override { return outer_.now(); }
  bool open_with_desktop(const Path& path) override { return outer_.open_with_desktop(path); }

 private:
  // True when the user closed the box with Escape and then chose to go on with the script.
  bool escaped_in_script();
  // A box hides the wait message.
  void after_box();

  Host& outer_;
  Context& context_;
  std::string wait_text_;  // the last that a routine showed
};

}  // namespace quarn

// How errors and the Escape key stop a long run. Aborting clears executeready and throws Aborted, which the routine
// that started the run catches.
#pragma once

#include <string_view>

#include "core/context.h"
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

// Asks whether to interrupt the script. Returns only when told to go on.
void escmanage060829(Context& context, ScriptRun run);

// To be called every few thousand records of any long loop: lets the windows repaint and, within a script, lets Escape
// abort it.
void poll_long_run(Context& context);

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

}  // namespace quarn

/*
 * Turns errors and Escape presses into a choice between going on and unwinding the run by Aborted.
 * The poll, for keys pressed between boxes, and RunHost, for boxes closed with Escape, both end in
 * the same interrupt question. Both go by the script_run mark in the Context, which scoped objects
 * set and put back, so that nested runs and exceptions leave it as it was.
 */
#include "core/long_run.h"

#include <utility>

#include "core/host.h"
#include "core/screen_log.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

[[noreturn]] void abort_run(Context& context) {
  context.executeready = false;
  throw Aborted();
}

}  // namespace

void report_run_error(Context& context, const Error& error, std::string_view routine) {
  context.host.message(error.text() + "\n代码段为:\n"_gbk + error.statement() + "\n无法正常运行\n将返回程序点"_gbk +
                       std::string(routine) + "继续运行"_gbk);
  context.executeready = false;
}

void errmanage(Context& context, const Error& error, std::string_view routine, OnError mode, std::string_view place) {
  // The user is being told that the run stops, or asked whether it should: Escape on that box is no Escape of the run.
  const InterruptibleRun escape_off(context, ScriptRun::None);
  if (mode == OnError::Ask) {
    const std::string where = place.empty() ? "" : "\r" + std::string(place);
    const std::string text = error.text() + "\r代码段为:\r"_gbk + error.statement() + where + "\n是否中止执行？"_gbk;
    if (context.host.ask({.text = text, .escape_off = true}) == Answer::No) return;
  } else {
    report_run_error(context, error, routine);
  }
  abort_run(context);
}

void escmanage060829(Context& context, ScriptRun run) {
  const std::string& activity = run == ScriptRun::Detection ? "检测"_gbk : "执行"_gbk;
  const Answer answer = [&] {
    // If the mark stayed, Escape on this very question would come back here through RunHost::ask.
    // The inner scope puts the mark back before the answer is acted on.
    const InterruptibleRun escape_off(context, ScriptRun::None);
    return context.host.ask({.text = "是否中断"_gbk + activity, .escape_off = true});
  }();
  if (answer != Answer::Yes) return;
  screendisp(context, kCrLf + "****本程序"_gbk + activity + "被中断"_gbk + kCrLf);
  abort_run(context);
}

void poll_long_run(Context& context) {
  // The host is polled first, so that the windows repaint outside a script too; Escape then has no
  // effect.
  if (context.host.poll_escape() && context.script_run != ScriptRun::None) escmanage060829(context, context.script_run);
}

RunWaitMessage::RunWaitMessage(Context& context, std::string text)
    : context_(context), outer_(std::exchange(context.run_wait_message, std::move(text))) {}

RunWaitMessage::~RunWaitMessage() { context_.run_wait_message = std::move(outer_); }

InterruptibleRun::InterruptibleRun(Context& context, ScriptRun run)
    : context_(context), outer_(std::exchange(context.script_run, run)) {}

InterruptibleRun::~InterruptibleRun() { context_.script_run = outer_; }

void RunHost::message(std::string_view text, Icon icon, std::string_view title) {
  outer_.message(text, icon, title);
  after_box();
  escaped_in_script();
}

Answer RunHost::ask(const Question& question) {
  for (;;) {
    const Answer answer = outer_.ask(question);
    after_box();
    if (!escaped_in_script()) return answer;
  }
}

void RunHost::wait_message(std::string_view text) {
  wait_text_ = text;
  outer_.wait_message(text.empty() ? context_.run_wait_message : text);
}

void RunHost::after_box() {
  // Without a run's message nothing is put back; with one, a routine's own last text comes before
  // the run's.
  if (context_.run_wait_message.empty()) return;
  outer_.wait_message(wait_text_.empty() ? context_.run_wait_message : wait_text_);
}

bool RunHost::escaped_in_script() {
  // take_box_escape comes first because asking also forgets the Escape; one from outside a script
  // must not count against a later box.
  if (!outer_.take_box_escape() || context_.script_run == ScriptRun::None) return false;
  escmanage060829(context_, context_.script_run);
  return true;
}

}  // namespace quarn

/*
 * Sets up the engine's shared state and decides where a failure message goes: to the user, to a
 * CapturedMessages or to a FileFailures. The scope classes redirect messages by swapping pointers
 * in the Engine, which report, report_file_failure and the CapturingHost consult for each message.
 */
#include "engine/engine.h"

#include <algorithm>

#include "core/context.h"
#include "core/host.h"
#include "engine/by_name/engine_functions.h"
#include "engine/library/definitions_library.h"
#include "engine/sets/set_text.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

// Diverts messages only; questions, waiting texts, the log and key polling still reach the outer
// host during a capture.
class CapturingHost : public Host {
 public:
  CapturingHost(Host& outer, std::vector<std::string>* const& captured) : outer_(outer), captured_(captured) {}

  void message(std::string_view text, Icon icon, std::string_view title) override {
    if (captured_) {
      captured_->emplace_back(text);
    } else {
      outer_.message(text, icon, title);
    }
  }
  Answer ask(const Question& question) override { return outer_.ask(question); }
  void wait_message(std::string_view text) override { outer_.wait_message(text); }
  void show_log_text(std::string_view text) override { outer_.show_log_text(text); }
  bool poll_escape() override { return outer_.poll_escape(); }
  bool take_box_escape() override { return outer_.take_box_escape(); }
  DateTime now() override { return outer_.now(); }
  bool open_with_desktop(const Path& path) override { return outer_.open_with_desktop(path); }

 private:
  Host& outer_;
  // A reference to the engine's pointer, not a copy of it, so that a capture begun or ended later
  // takes effect at once.
  std::vector<std::string>* const& captured_;
};

}  // namespace

Engine::Engine(Context& context)
    : context_(context),
      host_(std::make_unique<CapturingHost>(context.host, captured_)),
      own_definitions_(std::make_unique<DefinitionsLibrary>()),
      definitions_(own_definitions_.get()) {
  // Comes last, when the host and the definitions that the routines use are in place.
  add_engine_functions(*this);
}

// Defined here because the header only declares Host and DefinitionsLibrary, and unique_ptr needs
// the complete types to delete them.
Engine::~Engine() = default;

// Messages quote texts on which the engine is at work, which hold its own marks.
std::string Engine::as_shown(std::string_view message) const {
  std::string written = as_written(message);
  // A stand-in, and the condition that gives it no records, are shown as the table that the user wrote.
  for (std::size_t n = 0; n < stand_in_tables.size(); ++n) {
    // The longer form goes first; replacing the bare name first would leave (.f.) standing in the
    // message.
    written = replace_all(written, stand_in_table(n) + "(.f.)", stand_in_tables[n]);
    written = replace_all(written, stand_in_table(n), stand_in_tables[n]);
  }
  return written;
}

void Engine::report(std::string_view message) const {
  // A captured message is not counted, since the user does not see it.
  if (!captured_) ++failures_told_;
  host_->message(as_shown(message));
}

void Engine::report_file_failure(std::string_view message) const {
  if (!file_failures_ || captured_) return report(message);
  std::string shown = as_shown(message);
  // Duplicates are compared in the form shown to the user, so each such text is kept once.
  if (std::ranges::find(*file_failures_, shown) == file_failures_->end()) file_failures_->push_back(std::move(shown));
}

}  // namespace quarn

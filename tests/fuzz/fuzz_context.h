// For targets whose reader takes a Context: a Core on a scratch folder, with a Host that never waits.
#pragma once

#include <string_view>
#include <vector>

#include "core/core.h"
#include "core/host.h"
#include "core/settings/settings.h"
#include "fuzz/fuzz_files.h"

namespace quarn {

class QuietHost : public Host {
 public:
  void message(std::string_view, Icon, std::string_view) override {}
  Answer ask(const Question& question) override {
    if (answers.empty()) return question.default_answer;
    return answers[asked++ % answers.size()];
  }
  void wait_message(std::string_view) override {}
  void show_log_text(std::string_view) override {}
  bool poll_escape() override { return false; }
  DateTime now() override { return DateTime(); }
  bool open_with_desktop(const Path&) override { return false; }

  // Given in turn, over and over, when there are any.
  std::vector<Answer> answers;
  std::size_t asked = 0;
};

// A Core on a FuzzFolder, with its own data folder.
struct FuzzCore {
  FuzzCore() { context.settings.jb_dir = context.settings.jbxx_dir = context.settings.jbxx_predir = folder.data(); }

  FuzzFolder folder;
  QuietHost host;
  Core core{folder.files(), host, {folder.root() / "program", folder.root() / "desktop", folder.root() / "documents"}};
  Context& context = core.context();
};

// Made at the first input and kept for all others.
inline FuzzCore& fuzz_core() {
  static FuzzCore core;
  return core;
}

}  // namespace quarn

// For targets whose reader takes a file or a Context: a scratch folder of the process, and a Core with a Host that
// answers every question with its default and never waits.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/core.h"
#include "core/host.h"
#include "core/settings/settings.h"
#include "platform/files/file_operations.h"
#include "platform/files/file_system.h"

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

// One per process, for all inputs: making folders for each input would cost more than reading it.
class FuzzFolder {
 public:
  FuzzFolder() {
    const char* temporary = std::getenv("TMPDIR");
    std::string name = std::string(temporary ? temporary : "/tmp") + "/quarn-fuzz-XXXXXX";
    if (!::mkdtemp(name.data())) std::abort();
    root_ = Path::from_native(name);
    files_ = make_disk_file_system(root_);
    for (const char* folder : {"program", "desktop", "documents", "data"}) files_->create_folders(root_ / folder);
  }
  FuzzFolder(const FuzzFolder&) = delete;
  FuzzFolder& operator=(const FuzzFolder&) = delete;
  ~FuzzFolder() { delete_folder_tree(*files_, root_); }

  const Path& root() const { return root_; }
  FileSystem& files() { return *files_; }
  Folders folders() const { return {root_ / "program", root_ / "desktop", root_ / "documents"}; }
  Path data() const { return root_ / "data"; }

  // Replaces the file at name, relative to the root, with bytes.
  Path write(std::string_view name, std::string_view bytes) {
    const Path path = root_ / name;
    delete_file(*files_, path);
    write_file(*files_, path, bytes);
    return path;
  }

 private:
  Path root_;
  std::unique_ptr<FileSystem> files_;
};

// A Core on a FuzzFolder, with its own data folder.
struct FuzzCore {
  FuzzCore() { context.settings.jb_dir = context.settings.jbxx_dir = context.settings.jbxx_predir = folder.data(); }

  FuzzFolder folder;
  QuietHost host;
  Core core{folder.files(), host, folder.folders()};
  Context& context = core.context();
};

// Made at the first input and kept for all others.
inline FuzzCore& fuzz_core() {
  static FuzzCore core;
  return core;
}

}  // namespace quarn

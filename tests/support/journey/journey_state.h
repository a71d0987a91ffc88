// What the files of the journey harness share.
#pragma once

#include <QString>
#include <optional>
#include <stdexcept>

#include "app/application.h"
#include "platform/text/gbk.h"
#include "support/files/faulty_file_system.h"
#include "support/files/temp_folder.h"
#include "support/journey/application_loop.h"
#include "support/journey/journey.h"

namespace quarn {

// The real Host, but for the clock and the desktop.
class JourneyHost final : public QtHost {
 public:
  void show_log_text(std::string_view text) override {
    log += to_utf8(text);
    QtHost::show_log_text(text);
  }
  DateTime now() override { return clock ? *clock : QtHost::now(); }
  bool open_with_desktop(const Path& path) override {
    opened.push_back(path);
    return true;
  }

  std::string log;
  std::optional<DateTime> clock;
  std::vector<Path> opened;
};

struct Journey::State {
  State();

  TempFolder root;
  Folders folders{root / "program", root / "desktop", root / "documents"};
  std::unique_ptr<FileSystem> disk;
  std::unique_ptr<FaultyFileSystem> files;
  JourneyHost host;
  ApplicationLoop loop;
  std::unique_ptr<Application> application;
  bool started_before = false;
  bool running = false;
};

class ImpossibleGesture : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline QString utf8_to_qt(std::string_view text) { return QString::fromUtf8(text.data(), std::ssize(text)); }

// The caption of a button or bar as the user reads it, without the mark of its access letter.
std::string shown_caption(QString caption);

}  // namespace quarn

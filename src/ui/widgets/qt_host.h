// The Host of the windowed program.
#pragma once

#include <QElapsedTimer>
#include <functional>
#include <string>

#include "core/host.h"

namespace quarn {

class QtHost : public Host {
 public:
  using LogView = std::function<void(std::string_view text)>;

  // Where the screen log's text is shown. What was written while there was no view is handed to it at once.
  void set_log_view(LogView view);

  void message(std::string_view text, Icon icon = Icon::None, std::string_view title = {}) override;
  Answer ask(const Question& question) override;
  bool take_box_escape() override;
  void wait_message(std::string_view text) override;
  void show_log_text(std::string_view text) override;
  // Drops every key but Escape, every click and every request to close a window; sockets wait until the run is over.
  bool poll_escape() override;
  DateTime now() override;
  bool open_with_desktop(const Path& path) override;

 private:
  LogView log_view_;
  std::string unshown_log_;
  QElapsedTimer since_poll_;
  bool box_escaped_ = false;
};

}  // namespace quarn

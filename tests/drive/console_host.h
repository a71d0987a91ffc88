// The driver's Host: the screen log goes to standard output, message boxes and questions to standard error.
#pragma once

#include <string>

#include "core/host.h"

namespace quarn {

class ConsoleHost final : public Host {
 public:
  // answers holds one of y, n and c for each question in turn; later questions get their default answer.
  explicit ConsoleHost(std::string answers) : answers_(std::move(answers)) {}

  void message(std::string_view text, Icon icon, std::string_view title) override;
  Answer ask(const Question& question) override;
  void wait_message(std::string_view) override {}
  void show_log_text(std::string_view text) override;
  bool poll_escape() override { return false; }
  DateTime now() override;
  bool open_with_desktop(const Path&) override { return false; }

 private:
  std::string answers_;
  std::size_t asked_ = 0;
};

}  // namespace quarn

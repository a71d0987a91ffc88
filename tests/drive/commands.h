// The driver's commands.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "app/headless/runtime.h"

namespace quarn {

struct DriveCommand {
  std::string_view name;
  std::size_t argument_count;
  std::string_view usage;
  // The arguments are UTF-8. Fails by returning false or by throwing Error.
  bool (*run)(Runtime& runtime, std::span<const std::string> arguments);
};

std::span<const DriveCommand> drive_commands();

// A file named on the command line, where relative names start in the current folder.
Path command_line_path(const std::string& argument);

}  // namespace quarn

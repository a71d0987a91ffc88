/*
 * Implements the driver's commands and the table through which they are found. A command turns its
 * UTF-8 arguments into GBK text or absolute paths, hands them to the engine and reports success as
 * a bool.
 */
#include "drive/commands.h"

#include <filesystem>
#include <iostream>

#include "engine/record_sets.h"
#include "platform/files/file_operations.h"
#include "platform/language/interpreter.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"
#include "scripts/script_start.h"

namespace quarn {
namespace {

// Returns true whenever the evaluation returns, so a failure can only show as an exception.
bool eval(Runtime& runtime, std::span<const std::string> arguments) {
  const Value value = runtime.context().interpreter.evaluate(to_gbk(arguments[0]));
  std::cout << to_utf8(value.display_text()) << '\n';
  return true;
}

bool set(Runtime& runtime, std::span<const std::string> arguments) {
  return jljtj(runtime.engine(), to_gbk(arguments[0]), command_line_path(arguments[1]).text());
}

bool script(Runtime& runtime, std::span<const std::string> arguments) {
  const Path file = command_line_path(arguments[0]);
  const std::string text = with_crlf(read_file(runtime.context().files, file));
  return run_script(runtime.engine(), text, file.text(), RunExtent::ToEnd);
}

// The count beside a name is what the parser cuts from the command line, so the functions index
// their arguments without checking. Change a count together with its function.
constexpr DriveCommand kCommands[] = {
    {"eval", 1, "eval EXPR      print the display text of an expression", eval},
    {"set", 2, "set EXPR FILE  evaluate a record-set expression into a table file", set},
    {"script", 1, "script FILE    run a process script to its end", script},
};

}  // namespace

std::span<const DriveCommand> drive_commands() { return kCommands; }

Path command_line_path(const std::string& argument) { return Path::from_native(std::filesystem::absolute(argument)); }

}  // namespace quarn

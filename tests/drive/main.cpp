// The window-free program with a console Host, for tests and benchmarks.
#include <algorithm>
#include <iostream>
#include <map>

#include "core/settings/settings_files.h"
#include "drive/commands.h"
#include "drive/console_host.h"
#include "platform/files/file_system.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"

namespace quarn {
namespace {

constexpr int kUsageStatus = 2;

// Owns nothing: the arguments point into the words held by main, which must outlive the step.
struct Step {
  const DriveCommand* command;
  std::span<const std::string> arguments;
};

// The initial keys are the complete set of accepted options, and an empty value means the option
// was not given.
struct CommandLine {
  std::map<std::string, std::string> options{{"--data", ""}, {"--key", ""}, {"--name", ""}, {"--answers", ""}};
  std::vector<Step> steps;
};

std::optional<CommandLine> parse(std::span<const std::string> words) {
  CommandLine line;
  // Options come in pairs ahead of the commands. With --key ID eval 1+1, the first pass stores ID
  // and the loop stops at eval.
  for (; words.size() >= 2 && line.options.contains(words[0]); words = words.subspan(2))
    line.options[words[0]] = words[1];
  while (!words.empty()) {
    const auto command = std::ranges::find(drive_commands(), words[0], &DriveCommand::name);
    // The words still include the command's name, so equality means one argument is missing: set E
    // has two words where three are needed.
    if (command == drive_commands().end() || words.size() <= command->argument_count) return std::nullopt;
    line.steps.push_back({&*command, words.subspan(1, command->argument_count)});
    words = words.subspan(1 + command->argument_count);
  }
  if (line.steps.empty()) return std::nullopt;
  return line;
}

int show_usage() {
  std::cerr << "usage: drive [--data DIR] [--key FIELD] [--name FIELD] [--answers ync...] COMMAND...\n";
  for (const DriveCommand& command : drive_commands()) std::cerr << "  " << command.usage << '\n';
  return kUsageStatus;
}

void choose_settings(Context& context, const std::map<std::string, std::string>& options) {
  restore_settings(context);
  DataFolderSettings& settings = context.settings;
  if (!options.at("--data").empty()) {
    const Path folder = context.files.locate(command_line_path(options.at("--data")));
    // Replaces the settings as a whole, so the key and name options must be applied after it to
    // have an effect.
    settings = read_data_folder_settings(context.files, folder).value_or(DataFolderSettings());
    settings.jbxx_dir = settings.jbxx_predir = folder;
  }
  if (!options.at("--key").empty()) settings.jbxx_key = upper(to_gbk(options.at("--key")));
  if (!options.at("--name").empty()) settings.jbxx_recordname = upper(to_gbk(options.at("--name")));
}

// Aborted ends the work without a text, while Error prints its own. Other exceptions pass through.
bool succeeds(const std::function<bool()>& work) {
  try {
    return work();
  } catch (const Aborted&) {
    return false;
  } catch (const Error& error) {
    std::cerr << error.what() << '\n';
    return false;
  }
}

// A failed command does not keep the later ones from running.
bool run(const CommandLine& line) {
  const Folders folders = folders_of_environment();
  const std::unique_ptr<FileSystem> files = make_disk_file_system(folders.program);
  ConsoleHost host(line.options.at("--answers"));
  // Built after the file system and the host it uses, and therefore destroyed before them.
  Runtime runtime(*files, host, folders);
  choose_settings(runtime.context(), line.options);
  runtime.load_data_folder();

  bool all_succeeded = true;
  for (const Step& step : line.steps) {
    // Set afresh for each step, so the value a previous command left does not carry over.
    runtime.context().executeready = true;
    // The &= evaluates its right side even after a failure; && would skip the remaining commands.
    all_succeeded &= succeeds([&] { return step.command->run(runtime, step.arguments); });
  }
  return all_succeeded;
}

}  // namespace
}  // namespace quarn

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  const auto line = quarn::parse(words);
  if (!line) return quarn::show_usage();
  // This outer guard also catches errors raised during the setup in run, before any step has its
  // own.
  return quarn::succeeds([&] { return quarn::run(*line); }) ? EXIT_SUCCESS : EXIT_FAILURE;
}

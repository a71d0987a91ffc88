// Running other programs, always by argument list and never through a shell.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/disk/descriptor.h"
#include "platform/files/path.h"

namespace quarn {

// Its texts are the operating system's bytes (Path::native(), UTF-8), not GBK.
struct ProgramCall {
  std::vector<std::string> arguments;    // the program first; a bare name is looked up in PATH
  Path folder;                           // where it starts; this process's folder when empty
  std::vector<std::string> environment;  // NAME=value, on top of this process's
};

// A running program whose standard input and output lead here. Destroying it kills the program and its children.
class ChildProcess {
 public:
  // Throws Error when the program cannot be started.
  explicit ChildProcess(const ProgramCall& call);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  // Throws Error when the program no longer reads.
  void write(std::string_view bytes);
  void close_input();
  // The output that arrives within the time, perhaps none; nothing once the output has ended.
  std::optional<std::string> read(std::chrono::milliseconds timeout);
  // The exit status (128 plus the number of a fatal signal); nothing when it is still running after the time.
  std::optional<int> wait(std::chrono::milliseconds timeout);

 private:
  int id_ = -1;
  Descriptor input_;
  Descriptor output_;
  std::optional<int> status_;
};

struct ProgramResult {
  int status = 0;
  std::string output;
};

// Runs a program to its end, with no input. while_waiting is called many times a second, and may throw to kill it.
ProgramResult run_program(const ProgramCall& call, const std::function<void()>& while_waiting = {});

}  // namespace quarn

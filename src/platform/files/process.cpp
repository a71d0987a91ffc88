#include "platform/files/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <thread>

#include "platform/files/file_error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

using namespace std::chrono_literals;

constexpr int kSignalStatusBase = 128;

Error start_error(const ProgramCall& call, int error_number) {
  const std::string program = call.arguments.empty() ? "" : call.arguments.front();
  return system_file_error(ErrorCode::OtherProgram, Path::from_native(program), error_number);
}

std::vector<char*> pointers_to(const std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

std::vector<std::string> environment_with(const std::vector<std::string>& settings) {
  const auto name_of = [](std::string_view setting) { return setting.substr(0, setting.find('=')); };
  std::vector<std::string> environment = settings;
  for (char** inherited = environ; *inherited; ++inherited) {
    if (std::ranges::count(settings, name_of(*inherited), name_of) == 0) environment.emplace_back(*inherited);
  }
  return environment;
}

// All that starting a program takes, prepared so that starting itself allocates nothing.
class SpawnPlan {
 public:
  explicit SpawnPlan(const ProgramCall& call)
      : environment_(environment_with(call.environment)),
        environment_pointers_(pointers_to(environment_)),
        argument_pointers_(pointers_to(call.arguments)) {
    ::posix_spawn_file_actions_init(&actions_);
    ::posix_spawnattr_init(&attributes_);
    // In a session of its own, the program and its children can be killed together, and outlive our terminal.
    ::posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSID);
    if (!call.folder.empty()) ::posix_spawn_file_actions_addchdir_np(&actions_, call.folder.native().c_str());
  }
  SpawnPlan(const SpawnPlan&) = delete;
  ~SpawnPlan() {
    ::posix_spawnattr_destroy(&attributes_);
    ::posix_spawn_file_actions_destroy(&actions_);
  }

  void connect(int standard_stream, const Descriptor& to) {
    ::posix_spawn_file_actions_adddup2(&actions_, to.number(), standard_stream);
  }

  // The error number, or 0.
  int start(pid_t& id) const {
    if (!argument_pointers_.front()) return EINVAL;
    return ::posix_spawnp(&id, argument_pointers_.front(), &actions_, &attributes_, argument_pointers_.data(),
                          environment_pointers_.data());
  }

 private:
  std::vector<std::string> environment_;
  std::vector<char*> environment_pointers_;
  std::vector<char*> argument_pointers_;
  posix_spawn_file_actions_t actions_;
  posix_spawnattr_t attributes_;
};

int wait_for_end(pid_t id) {
  int status = 0;
  while (::waitpid(id, &status, 0) < 0 && errno == EINTR) continue;
  return status;
}

}  // namespace

ChildProcess::ChildProcess(const ProgramCall& call) {
  // The input is a socket, since writing to a pipe that nobody reads would kill this process.
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw start_error(call, errno);
  const Descriptor their_input(ends[0]);
  input_ = Descriptor(ends[1]);
  if (::pipe2(ends, O_CLOEXEC) != 0) throw start_error(call, errno);
  output_ = Descriptor(ends[0]);
  const Descriptor their_output(ends[1]);

  SpawnPlan plan(call);
  plan.connect(STDIN_FILENO, their_input);
  plan.connect(STDOUT_FILENO, their_output);
  if (const int error_number = plan.start(id_)) throw start_error(call, error_number);
}

ChildProcess::~ChildProcess() {
  if (status_) return;
  ::kill(-id_, SIGKILL);
  wait_for_end(id_);
}

void ChildProcess::write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = ::send(input_.number(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno != EINTR) throw Error(ErrorCode::OtherProgram, "外部程序已意外结束"_gbk);
    if (sent > 0) bytes.remove_prefix(sent);
  }
}

void ChildProcess::close_input() { input_.close(); }

std::optional<std::string> ChildProcess::read(std::chrono::milliseconds timeout) {
  pollfd wanted{.fd = output_.number(), .events = POLLIN};
  if (::poll(&wanted, 1, static_cast<int>(timeout.count())) <= 0) return "";
  char block[1 << 16];
  const ssize_t got = ::read(output_.number(), block, sizeof block);
  if (got < 0 && errno == EINTR) return "";
  if (got <= 0) return std::nullopt;
  return std::string(block, got);
}

std::optional<int> ChildProcess::wait(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!status_) {
    if (int status = 0; ::waitpid(id_, &status, WNOHANG) == id_) {
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalStatusBase + WTERMSIG(status);
    } else if (std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(2ms);
    } else {
      break;
    }
  }
  return status_;
}

ProgramResult run_program(const ProgramCall& call, const std::function<void()>& while_waiting) {
  constexpr auto kPause = 20ms;
  ChildProcess child(call);
  child.close_input();
  std::string output;
  for (;;) {
    // Children of the program may hold its output open, so the end of the output cannot be waited for.
    const std::optional<int> status = child.wait(0ms);
    const std::optional<std::string> piece = child.read(status ? 0ms : kPause);
    if (piece) output += *piece;
    if (status && (!piece || piece->empty())) return {*status, std::move(output)};
    if (!piece) child.wait(kPause);
    if (while_waiting) while_waiting();
  }
}

}  // namespace quarn

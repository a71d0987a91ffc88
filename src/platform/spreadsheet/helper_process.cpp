/*
 * Runs a child in a session of its own and talks to it over a pair of Unix sockets, one request
 * and one reply at a time. The constructor makes the pair and starts the child, exchange() sends
 * and then receives, and the destructor kills and reaps. Each transfer first waits in poll and
 * then moves what it can without blocking, so a stalled child cannot hold the caller past the
 * deadline.
 */
#include "platform/spreadsheet/helper_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>

#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

[[noreturn]] void throw_lost() { throw Error(ErrorCode::OtherProgram, "电子表格程序无法启动或已意外退出"_gbk); }

// 0 when the program could not be started.
pid_t spawn_group(const std::vector<std::string>& arguments, int input) {
  std::vector<char*> pointers;
  for (const std::string& argument : arguments) pointers.push_back(const_cast<char*>(argument.c_str()));
  pointers.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copy that dup2 makes lacks the close-on-exec flag of the original, so it stays open in the
  // new program.
  posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  // Comes last, since input itself may be among the descriptors closed here.
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // A session leader's process id is also its group id, so the pid returned below can be given to
  // killpg.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

  pid_t child = 0;
  const int failure = posix_spawn(&child, pointers[0], &actions, &attributes, pointers.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return failure ? 0 : child;
}

// The bytes that a send or receive has moved.
std::size_t progress(ssize_t result) {
  if (result > 0) return static_cast<std::size_t>(result);
  // Nothing was moved, but nothing is broken: the caller's loop waits and tries again.
  if (result < 0 && (errno == EINTR || errno == EAGAIN)) return 0;
  // Also reached when recv returns 0, which means that the other end has been closed.
  throw_lost();
}

}  // namespace

HelperProcess::HelperProcess(const std::vector<std::string>& arguments) {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw_lost();
  socket_ = ends[0];
  group_ = spawn_group(arguments, ends[1]);
  // Once this copy is closed, only the child's side holds that end, so its exit shows as an end of
  // stream instead of a wait until the deadline.
  close(ends[1]);
  // The destructor does not run for a constructor that throws, so the socket is closed by hand.
  if (group_ == 0) {
    close(socket_);
    throw_lost();
  }
}

HelperProcess::~HelperProcess() {
  // group_ is never 0 here, as the constructor throws in that case; killpg(0) would hit the
  // caller's own group. Killing comes first, or waitpid could block for as long as the child runs.
  killpg(group_, SIGKILL);
  waitpid(group_, nullptr, 0);
  close(socket_);
}

std::vector<std::string> HelperProcess::exchange(const std::vector<std::string>& request,
                                                 std::chrono::milliseconds patience) {
  // Shared by the sending and the receiving: of 5 seconds' patience, a send that takes 2 leaves 3
  // for the reply.
  const Deadline deadline = std::chrono::steady_clock::now() + patience;
  std::string message;
  for (const std::string& text : request) message.append(text).push_back('\0');
  std::uint64_t size = htole64(message.size());
  send_all({reinterpret_cast<const char*>(&size), sizeof size}, deadline);
  send_all(message, deadline);

  std::memcpy(&size, receive(sizeof size, deadline).data(), sizeof size);
  message = receive(le64toh(size), deadline);
  std::vector<std::string> reply;
  // Each text is read up to its NUL and stepped over with it: "ok" and "a" fill 5 bytes and start
  // at 0 and 3.
  for (std::size_t at = 0; at < message.size(); at += reply.back().size() + 1) reply.emplace_back(&message[at]);
  return reply;
}

void HelperProcess::wait_for(short event, Deadline deadline) const {
  pollfd watched{.fd = socket_, .events = event};
  while (true) {
    // Rounded up, so that a remaining 0.4 ms counts as 1 and not as time run out.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) throw Error(ErrorCode::OtherProgram, "电子表格程序长时间没有响应"_gbk);
    // A hang-up counts as ready too, and the send or recv that follows reports it. A timeout or an
    // interrupting signal goes round again with the time left worked out anew.
    if (poll(&watched, 1, static_cast<int>(left.count())) > 0) return;
  }
}

void HelperProcess::send_all(std::string_view bytes, Deadline deadline) const {
  while (!bytes.empty()) {
    wait_for(POLLOUT, deadline);
    // MSG_NOSIGNAL turns a write to a closed socket into an error; the SIGPIPE sent otherwise
    // would by default end the program.
    bytes.remove_prefix(progress(send(socket_, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL)));
  }
}

std::string HelperProcess::receive(std::size_t size, Deadline deadline) const {
  std::string bytes(size, '\0');
  for (std::size_t done = 0; done < size;) {
    wait_for(POLLIN, deadline);
    done += progress(recv(socket_, &bytes[done], size - done, MSG_DONTWAIT));
  }
  return bytes;
}

}  // namespace quarn

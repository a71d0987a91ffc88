// A child process that answers requests over a socket.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace quarn {

// Every failure is thrown as the other-program Error, after which the object is of no further use.
class HelperProcess {
 public:
  // Starts arguments[0], an absolute path, in a process group of its own, with the socket as its standard input.
  explicit HelperProcess(const std::vector<std::string>& arguments);
  // Kills the whole group.
  ~HelperProcess();
  HelperProcess(const HelperProcess&) = delete;
  HelperProcess& operator=(const HelperProcess&) = delete;

  // Sends texts, none of which holds NUL, and waits for the texts of the reply.
  std::vector<std::string> exchange(const std::vector<std::string>& request, std::chrono::milliseconds patience);

 private:
  using Deadline = std::chrono::steady_clock::time_point;

  void wait_for(short event, Deadline deadline) const;
  void send_all(std::string_view bytes, Deadline deadline) const;
  std::string receive(std::size_t size, Deadline deadline) const;

  int socket_ = -1;
  pid_t group_ = 0;
};

}  // namespace quarn

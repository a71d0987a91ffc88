// Only one instance runs from a program folder; a later start hands its file over to that one.
//
// The running instance holds a lock on the pointer-window file, which names the local socket that it listens on. The
// lock dies with the process, so a crash leaves nothing in the way of the next start.
#pragma once

#include <QLocalServer>
#include <QTemporaryDir>
#include <functional>
#include <optional>

#include "platform/files/file_system.h"

namespace quarn {

class SingleInstance {
 public:
  using Receiver = std::function<void(const Path& file)>;

  // receive gets the file, possibly empty, of each later start.
  SingleInstance(FileSystem& files, const Path& program_folder, Receiver receive);

  // True when this is now the running instance; false when another has taken the file, which must be absolute or empty.
  // Throws Error when neither can be done.
  bool next_run(const Path& file);

 private:
  void listen();
  void accept_connections();
  bool send_to_running_instance(const Path& file);

  FileSystem& files_;
  Path pointer_file_;
  Receiver receive_;
  FileLock lock_;
  std::optional<QTemporaryDir> socket_folder_;  // private to the user, and with a path short enough for a socket
  QLocalServer server_;
};

}  // namespace quarn

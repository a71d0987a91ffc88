/*
 * Decides by a file lock which start becomes the running instance. The winner opens a local socket
 * and writes its name into the locked file; a later start reads that name, sends its file there
 * and waits for a reply. Incoming messages are handled by signals, so they are taken only while
 * the event loop runs.
 */
#include "app/single_instance.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QThread>

#include "core/files/hand_over.h"
#include "platform/files/file_operations.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"
#include "ui/widgets/guard.h"

namespace quarn {
namespace {

// The deadline is tested only between attempts. One attempt can hold three reply waits of two
// seconds, so the whole can last some seconds longer than this.
constexpr int kPatienceMs = 10'000;
constexpr int kReplyWaitMs = 2'000;
constexpr int kRetryPauseMs = 50;

}  // namespace

SingleInstance::SingleInstance(FileSystem& files, const Path& program_folder, Receiver receive)
    : files_(files), pointer_file_(program_folder / "_quarnzqlpointwindow.mem"), receive_(std::move(receive)) {
  on_signal(&server_, &QLocalServer::newConnection, [this] { accept_connections(); });
}

bool SingleInstance::next_run(const Path& file) {
  std::string reason;
  try {
    // The file is never replaced or deleted: two starts must lock the same one.
    append_to_file(files_, pointer_file_, "");
    // The instance that holds the lock may be just starting or just ending.
    for (const QDeadlineTimer deadline(kPatienceMs); !deadline.hasExpired(); QThread::msleep(kRetryPauseMs)) {
      lock_ = files_.locks().try_acquire(pointer_file_, Access::Exclusive);
      if (lock_) {
        // Only the holder of the lock may come here, because listen overwrites the file that the
        // other starts read.
        listen();
        return true;
      }
      if (send_to_running_instance(file)) return false;
    }
  } catch (const Error& error) {
    reason = "\n" + error.text();
  }
  // Reached when time runs out, with no reason, or after an Error, whose text is then added.
  throw Error(ErrorCode::FileInUse, pointer_file_.text() + "文件无法被正常操作"_gbk + reason);
}

void SingleInstance::listen() {
  socket_folder_.emplace();
  if (!socket_folder_->isValid() || !server_.listen(socket_folder_->filePath("socket"))) {
    throw Error(ErrorCode::WriteFailed, "无法在临时目录中建立本地连接"_gbk);
  }
  // Written only once the server listens, so a name found here can be connected to. Until then a
  // later start may read an old name or none; its connection fails and it tries again.
  const std::unique_ptr<Writer> writer = files_.open_write(pointer_file_, WriteMode::Truncate);
  writer->write(server_.fullServerName().toStdString());
  writer->close();
}

void SingleInstance::accept_connections() {
  // One signal can stand for several waiting connections, hence the loop.
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    on_signal(socket, &QLocalSocket::readyRead, [this, socket] {
      // Peeking leaves the bytes in the socket, so a message that arrives in pieces is read from
      // its beginning each time. It is taken out only when it is complete or refused.
      const QByteArray received = socket->peek(socket->bytesAvailable());
      const HandOver message = read_hand_over({received.constData(), static_cast<std::size_t>(received.size())});
      if (message.state == HandOver::State::Incomplete) return;
      socket->readAll();
      if (message.state == HandOver::State::Refused) return socket->abort();
      // The reply goes out before receive_ runs, as opening a file may take longer than the sender
      // waits.
      socket->putChar(kEndOfHandOver);
      socket->flush();
      receive_(message.file);
    });
  }
}

bool SingleInstance::send_to_running_instance(const Path& file) {
  QLocalSocket socket;
  socket.connectToServer(QString::fromStdString(read_file(files_, pointer_file_)));
  if (!socket.waitForConnected(kReplyWaitMs)) return false;
  socket.write(QByteArray::fromStdString(hand_over_message(file)));
  if (!socket.waitForBytesWritten(kReplyWaitMs)) return false;
  // An instance that is busy with a long run does not reply, but finds the message when it has finished.
  return socket.waitForReadyRead(kReplyWaitMs) || socket.error() == QLocalSocket::SocketTimeoutError;
}

}  // namespace quarn

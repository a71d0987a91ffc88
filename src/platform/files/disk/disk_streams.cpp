/*
 * Reads and writes regular files at given offsets through descriptors, throwing Error when a
 * system call fails. Both factories go through open_regular_file, whose OpenFile then belongs to
 * the stream. The writer gathers small appends in memory and sends them out before a positioned
 * write, a sync or a close. Nothing else flushes them, so a writer has to be closed for its last
 * bytes to reach the file.
 */
#include "platform/files/disk/disk_streams.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/files/disk/descriptor.h"
#include "platform/files/file_error.h"

namespace quarn {
namespace {

struct OpenFile {
  Path path;
  Descriptor descriptor;
  std::uint64_t size = 0;
};

OpenFile open_regular_file(const Path& path, int flags, ErrorCode failure) {
  // Without O_NONBLOCK, opening a pipe would wait for its other end.
  Descriptor descriptor(::open(path.native().c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666));
  struct stat status {};
  if (!descriptor || ::fstat(descriptor.number(), &status) != 0) throw system_file_error(failure, path, errno);
  // Opening a folder for reading succeeds, so it has to be refused here.
  if (S_ISDIR(status.st_mode)) throw system_file_error(failure, path, EISDIR);
  if (!S_ISREG(status.st_mode)) throw file_error(failure, path);
  return {path, std::move(descriptor), static_cast<std::uint64_t>(status.st_size)};
}

class DiskReader final : public Reader {
 public:
  explicit DiskReader(OpenFile file) : file_(std::move(file)) {}

  std::uint64_t size() const override { return file_.size; }

  std::size_t read_at(std::uint64_t offset, char* out, std::size_t count) override {
    if (offset >= file_.size) return 0;
    std::size_t done = 0;
    // A short count from pread is not the end, only 0 is. An interrupted call leaves done as it
    // was and is tried again.
    while (done < count) {
      const ssize_t got = ::pread(file_.descriptor.number(), out + done, count - done, offset + done);
      if (got == 0) break;
      if (got < 0 && errno != EINTR) throw system_file_error(ErrorCode::ReadFailed, file_.path, errno);
      if (got > 0) done += got;
    }
    return done;
  }

 private:
  OpenFile file_;
};

class DiskWriter final : public Writer {
 public:
  explicit DiskWriter(OpenFile file) : file_(std::move(file)) {}

  void write(std::string_view bytes) override {
    if (buffer_.size() + bytes.size() <= kBufferSize) {
      buffer_ += bytes;
    } else {
      // With 65000 bytes waiting, 536 more still fit and 537 do not. size() counts the waiting
      // bytes, so the offset is right once write_at has flushed them.
      write_at(size(), bytes);
    }
  }

  void write_at(std::uint64_t offset, std::string_view bytes) override {
    // Waiting bytes belong at file_.size, which a put past the end would move.
    flush();
    put(offset, bytes);
  }

  std::uint64_t size() const override { return file_.size + buffer_.size(); }

  void sync() override {
    flush();
    if (::fsync(file_.descriptor.number()) != 0) fail();
  }

  void close() override {
    flush();
    if (!file_.descriptor.close()) fail();
  }

 private:
  static constexpr std::size_t kBufferSize = 1 << 16;

  void flush() { put(file_.size, std::exchange(buffer_, {})); }

  void put(std::uint64_t offset, std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t written = ::pwrite(file_.descriptor.number(), bytes.data(), bytes.size(), offset);
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) fail();
      bytes.remove_prefix(written);
      offset += written;
      // Ten bytes put at 20 leave the size of a 100-byte file alone; put at 95 they make it 105.
      file_.size = std::max(file_.size, offset);
    }
  }

  [[noreturn]] void fail() const { throw system_file_error(ErrorCode::WriteFailed, file_.path, errno); }

  OpenFile file_;
  std::string buffer_;
};

}  // namespace

std::unique_ptr<Reader> open_disk_reader(const Path& path) {
  return std::make_unique<DiskReader>(open_regular_file(path, O_RDONLY, ErrorCode::ReadFailed));
}

std::unique_ptr<Writer> open_disk_writer(const Path& path, WriteMode mode) {
  // Append adds no flag: the size found on opening is where its first write goes.
  int flags = O_WRONLY | O_CREAT;
  if (mode == WriteMode::CreateNew) flags |= O_EXCL;
  if (mode == WriteMode::Truncate) flags |= O_TRUNC;
  return std::make_unique<DiskWriter>(open_regular_file(path, flags, ErrorCode::WriteFailed));
}

}  // namespace quarn

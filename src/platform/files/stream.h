// Open files, read and written piece by piece. Every failure is thrown as Error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quarn {

// Unbuffered: read in blocks, not byte by byte.
class Reader {
 public:
  virtual ~Reader() = default;

  // The size when the file was opened.
  virtual std::uint64_t size() const = 0;
  // Returns how many bytes were read, fewer than count only at the end of the file. Leaves the position alone.
  virtual std::size_t read_at(std::uint64_t offset, char* out, std::size_t count) = 0;

  std::uint64_t position() const { return position_; }
  void seek(std::uint64_t offset) { position_ = offset; }
  std::uint64_t remaining() const { return position_ < size() ? size() - position_ : 0; }
  // These read from the position and advance it. The second never allocates more than remains.
  std::size_t read(char* out, std::size_t count);
  std::string read(std::size_t count);

 private:
  std::uint64_t position_ = 0;
};

// Buffered: small writes are cheap. What was written is certain only once close() has returned.
class Writer {
 public:
  virtual ~Writer() = default;

  // Adds bytes at the end.
  virtual void write(std::string_view bytes) = 0;
  // Overwrites from offset, which is at most size(); the file grows when the bytes reach past its end.
  virtual void write_at(std::uint64_t offset, std::string_view bytes) = 0;
  virtual std::uint64_t size() const = 0;
  // Returns when everything written has reached the disk.
  virtual void sync() = 0;
  virtual void close() = 0;
};

// Reads bytes that are already in memory, and must outlive it.
class MemoryReader final : public Reader {
 public:
  explicit MemoryReader(std::string_view bytes) : bytes_(bytes) {}

  std::uint64_t size() const override { return bytes_.size(); }
  std::size_t read_at(std::uint64_t offset, char* out, std::size_t count) override;

 private:
  std::string_view bytes_;
};

class MemoryWriter final : public Writer {
 public:
  void write(std::string_view bytes) override { bytes_ += bytes; }
  void write_at(std::uint64_t offset, std::string_view bytes) override { bytes_.replace(offset, bytes.size(), bytes); }
  std::uint64_t size() const override { return bytes_.size(); }
  void sync() override {}
  void close() override {}

  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// Copies from the reader's position to its end, in bounded memory.
void copy_stream(Reader& from, Writer& to);

}  // namespace quarn

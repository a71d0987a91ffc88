#include "platform/files/stream.h"

#include <algorithm>

namespace quarn {

std::size_t Reader::read(char* out, std::size_t count) {
  const std::size_t got = read_at(position_, out, count);
  position_ += got;
  return got;
}

std::string Reader::read(std::size_t count) {
  std::string bytes(std::min<std::uint64_t>(count, remaining()), '\0');
  bytes.resize(read(bytes.data(), bytes.size()));
  return bytes;
}

std::size_t MemoryReader::read_at(std::uint64_t offset, char* out, std::size_t count) {
  return offset < bytes_.size() ? bytes_.copy(out, count, offset) : 0;
}

void copy_stream(Reader& from, Writer& to) {
  constexpr std::uint64_t kBlockSize = 1 << 20;
  std::string block(std::min(kBlockSize, from.remaining()), '\0');
  while (const std::size_t got = from.read(block.data(), block.size())) to.write({block.data(), got});
}

}  // namespace quarn

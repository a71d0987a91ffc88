#include "core/pack/chunks.h"

#include <zlib.h>

#include <algorithm>

#include "platform/files/little_endian.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr std::size_t kLengthSize = 2;
constexpr std::size_t kEndMarker = 0xFFFF;
constexpr std::size_t kBrokenMarker = 0;
constexpr std::size_t kLargestMemberInMemory = 1 << 30;

Bytef* zlib_bytes(std::string& bytes) { return reinterpret_cast<Bytef*>(bytes.data()); }

// A marker, or the length of a chunk that is there in full.
std::size_t read_length(Reader& container) {
  const std::string bytes = container.read(kLengthSize);
  if (bytes.size() < kLengthSize) return kBrokenMarker;
  const std::size_t length = from_little_endian(bytes);
  if (length == kEndMarker || length <= container.remaining()) return length;
  container.seek(container.size());
  return kBrokenMarker;
}

}  // namespace

void write_chunk(Writer& container, std::string_view block) {
  uLongf length = compressBound(block.size());
  std::string chunk(length, '\0');
  if (compress(zlib_bytes(chunk), &length, reinterpret_cast<const Bytef*>(block.data()), block.size()) != Z_OK) {
    throw Error(ErrorCode::WriteFailed, "数据压缩失败"_gbk);
  }
  chunk.resize(length);
  container.write(to_little_endian(length, kLengthSize) + chunk);
}

void write_end_marker(Writer& container) { container.write(to_little_endian(kEndMarker, kLengthSize)); }

void write_broken_marker(Writer& container) { container.write(to_little_endian(kBrokenMarker, kLengthSize)); }

void write_chunks(Writer& container, std::string_view bytes) {
  for (std::size_t start = 0; start <= bytes.size(); start += kChunkBlockSize) {
    write_chunk(container, bytes.substr(start, kChunkBlockSize));
  }
  write_end_marker(container);
}

MemberState skip_chunks(Reader& container) {
  MemberState state = MemberState::Absent;
  for (std::size_t length; (length = read_length(container)) != kEndMarker; state = MemberState::Whole) {
    if (length == kBrokenMarker) return MemberState::Broken;
    container.seek(container.position() + length);
  }
  return state;
}

void inflate_chunks(Reader& container, const std::function<void(std::string_view)>& take) {
  std::string block(kChunkBlockSize, '\0');
  for (std::size_t length; (length = read_length(container)) != kEndMarker;) {
    if (length == kBrokenMarker) throw_damaged_container();
    std::string chunk = container.read(length);
    uLongf size = block.size();
    if (uncompress(zlib_bytes(block), &size, zlib_bytes(chunk), chunk.size()) != Z_OK) throw_damaged_container();
    take({block.data(), size});
  }
}

std::string read_chunks(Reader& container) {
  // Knowing the size first spares the copies of a growing text.
  std::string bytes;
  bytes.reserve(std::min<std::uint64_t>(inflated_size_limit(container), kLargestMemberInMemory));
  inflate_chunks(container, [&](std::string_view block) {
    if (bytes.size() > kLargestMemberInMemory) throw_damaged_container();
    bytes += block;
  });
  return bytes;
}

// Every chunk holds one block at most.
std::uint64_t inflated_size_limit(Reader& container) {
  const std::uint64_t start = container.position();
  std::uint64_t chunks = 0;
  for (std::size_t length; (length = read_length(container)) != kEndMarker && length != kBrokenMarker; ++chunks) {
    container.seek(container.position() + length);
  }
  container.seek(start);
  return chunks * kChunkBlockSize;
}

void throw_damaged_container() { throw Error(ErrorCode::DamagedFile, "压缩文件已损坏"_gbk); }

}  // namespace quarn

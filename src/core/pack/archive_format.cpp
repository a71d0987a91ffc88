/*
 * Writes and reads the frame around a backup's members. File-list tables and indexes go through
 * embedded() on the way out and read_embedded() on the way in, while outline_member measures a
 * member in place. Reading depends on the archive's position: read_archive_list goes to 0 and ends
 * at the first member, read_archive_index moves the position elsewhere, and outline_member works
 * from wherever it stands and leaves it behind the member.
 */
#include "core/pack/archive_format.h"

#include <algorithm>
#include <cstring>

#include "core/pack/packed_table.h"
#include "platform/files/little_endian.h"
#include "platform/table/large_buffer.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr std::size_t kNumberSize = 8;

std::string number_bytes(std::uint64_t number) { return to_little_endian(number, kNumberSize); }

std::string read_exactly(Reader& archive, std::uint64_t count) {
  // A damaged length is caught here, before it can ask for more bytes than the archive has left.
  if (count > archive.remaining()) throw_damaged_container();
  return archive.read(count);
}

std::uint64_t read_number(Reader& archive) { return from_little_endian(read_exactly(archive, kNumberSize)); }

void write_names(Writer& archive, const std::vector<std::string>& names) {
  if (names.empty()) throw Error(ErrorCode::BadArgument, "没有要压缩的文件"_gbk);
  std::string bytes;
  for (const std::string& name : names) bytes += name + '\0';
  // The length counts the ending zeros: "a" and "bc" give 5, so with its number the list takes 13
  // bytes.
  archive.write(number_bytes(bytes.size()) + bytes);
}

std::string embedded(std::string_view content, const EmbeddedLabel& label) {
  MemoryWriter container;
  write_names(container, {label.name});
  write_chunks(container, content);
  container.write(encode_attributes(label.attributes));
  return container.bytes();
}

// Calls read with the embedded container, at its one member.
template <typename Read>
auto read_embedded(Reader& archive, std::uint64_t size, Read read) {
  const std::string bytes = read_exactly(archive, size);
  MemoryReader container(bytes);
  // The name is read to get past it and to hold the container to a single member.
  if (zero_ended_names(read_exactly(container, read_number(container))).size() != 1) throw_damaged_container();
  return read(container);
}

// The list of a large backup takes many megabytes, and fresh memory of the usual kind costs more to touch than to fill.
Table read_file_list(Reader& container) {
  constexpr std::uint64_t kLargestFileList = 1 << 30;
  // Sized by the container's own limit, capped at 1 GiB so that a damaged container cannot demand
  // more.
  LargeBuffer<char> records(std::min(inflated_size_limit(container), kLargestFileList));
  std::size_t filled = 0;
  inflate_chunks(container, [&](std::string_view block) {
    // Compared by subtraction: filled never exceeds the size, while a sum could wrap.
    if (block.size() > records.size() - filled) throw_damaged_container();
    std::memcpy(records.data() + filled, block.data(), block.size());
    filled += block.size();
  });
  return unpack_records({records.data(), filled});
}

}  // namespace

void write_archive_list(Writer& archive, const ArchiveList& list, const EmbeddedLabel& label) {
  if (!list.file_list) return write_names(archive, list.names);
  const std::string container = embedded(pack_table(*list.file_list).records, label);
  archive.write(number_bytes(0) + number_bytes(container.size()) + container);
}

void write_archive_index(Writer& archive, const std::vector<std::uint64_t>& positions, const EmbeddedLabel& label) {
  std::string index;
  for (const std::uint64_t position : positions) index += number_bytes(position);
  // archive.size() is taken before this write, so it is the place where the embedded index begins.
  // That number and the 0 form the last 16 bytes, by which read_archive_index finds the index.
  archive.write(embedded(index, label) + number_bytes(archive.size()) + number_bytes(0));
}

ArchiveList read_archive_list(Reader& archive) {
  archive.seek(0);
  if (const std::uint64_t size = read_number(archive); size > 0) {
    const std::string names = read_exactly(archive, size);
    if (names.back() != '\0') throw_damaged_container();
    return {zero_ended_names(names)};
  }
  Table file_list = read_embedded(archive, read_number(archive), read_file_list);
  if (file_list.column_count() == 0) throw_damaged_container();
  return ArchiveList::of_file_list(std::move(file_list));
}

std::optional<std::vector<std::uint64_t>> read_archive_index(Reader& archive) {
  if (archive.size() < 2 * kNumberSize) return std::nullopt;
  const std::uint64_t end = archive.size() - 2 * kNumberSize;
  archive.seek(end);
  const std::uint64_t start = read_number(archive);
  // In an archive of 1000 bytes the two numbers stand at 984 and 992: the last must be 0, and the
  // start must lie from 1 to 983. Anything else means an archive without index, not a damaged one.
  if (read_number(archive) != 0 || start == 0 || start >= end) return std::nullopt;

  archive.seek(start);
  const std::string bytes = read_embedded(archive, end - start, read_chunks);
  MemoryReader index(bytes);
  std::vector<std::uint64_t> positions;
  while (index.remaining() > 0) positions.push_back(read_number(index));
  return positions;
}

MemberKind member_kind(std::string_view name) {
  if (names_folder(name)) return MemberKind::Folder;
  // Only the part after the last separator counts: "a/.." is nameless, "a/..b" a file.
  const std::size_t separator = find_last_any(name, "/\\");
  const std::string_view last = separator == kNotFound ? name : name.substr(separator + 1);
  return last.empty() || last == "." || last == ".." ? MemberKind::Nameless : MemberKind::File;
}

MemberOutline outline_member(Reader& archive, MemberKind kind) {
  MemberOutline outline{.start = archive.position()};
  if (kind == MemberKind::File) outline.state = skip_chunks(archive);
  if (kind != MemberKind::Nameless) {
    const std::string record = archive.read(kAttributeRecordSize);
    // An archive that ends inside the record makes the member broken, even when its chunks were
    // whole.
    if (record.size() < kAttributeRecordSize) outline.state = MemberState::Broken;
    outline.attributes = decode_attributes(record);
  }
  outline.end = archive.position();
  return outline;
}

}  // namespace quarn

#include "core/pack/attribute_record.h"

#include <algorithm>
#include <limits>

#include "platform/files/file_system.h"
#include "platform/files/little_endian.h"

namespace quarn {
namespace {

constexpr std::size_t kFlagsSize = 2;
constexpr std::size_t kTimeSize = 8;
constexpr unsigned kReadOnlyFlag = 0x01;
constexpr unsigned kFolderFlag = 0x10;
constexpr unsigned kFileFlag = 0x20;

// A stored time counts ticks since 1601.
constexpr std::int64_t kNanosecondsPerTick = 100;
constexpr std::int64_t kTicksBefore1970 = 116'444'736'000'000'000;
constexpr std::int64_t kWidestTicks = std::numeric_limits<std::int64_t>::max() / kNanosecondsPerTick - 10'000'000;

std::string encode_time(std::int64_t nanoseconds) {
  return to_little_endian(nanoseconds / kNanosecondsPerTick + kTicksBefore1970, kTimeSize);
}

std::int64_t decode_time(std::string_view record, std::size_t index) {
  const std::uint64_t ticks = from_little_endian(record.substr(kFlagsSize + index * kTimeSize, kTimeSize));
  const auto since_1970 = static_cast<std::int64_t>(ticks - kTicksBefore1970);
  return std::clamp(since_1970, -kWidestTicks, kWidestTicks) * kNanosecondsPerTick;
}

}  // namespace

AttributeRecord AttributeRecord::of(const FileInfo& info) {
  return {.folder = info.is_folder(),
          .read_only = (info.permissions & 0222) == 0,
          .created = info.created_nanoseconds,
          .accessed = info.accessed_nanoseconds,
          .modified = info.modified_nanoseconds};
}

std::string encode_attributes(const std::optional<AttributeRecord>& record) {
  if (!record) return std::string(kAttributeRecordSize, '\0');
  const unsigned flags = (record->folder ? kFolderFlag : kFileFlag) | (record->read_only ? kReadOnlyFlag : 0);
  return to_little_endian(flags, kFlagsSize) + encode_time(record->created) + encode_time(record->accessed) +
         encode_time(record->modified);
}

std::optional<AttributeRecord> decode_attributes(std::string_view bytes) {
  if (bytes.size() != kAttributeRecordSize || bytes.find_first_not_of('\0') == bytes.npos) return std::nullopt;
  const std::uint64_t flags = from_little_endian(bytes.substr(0, kFlagsSize));
  return AttributeRecord{.folder = (flags & kFolderFlag) != 0,
                         .read_only = (flags & kReadOnlyFlag) != 0,
                         .created = decode_time(bytes, 0),
                         .accessed = decode_time(bytes, 1),
                         .modified = decode_time(bytes, 2)};
}

}  // namespace quarn

// What a backup archive keeps of a file or folder beside its content.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quarn {

struct FileInfo;

inline constexpr std::size_t kAttributeRecordSize = 26;

struct AttributeRecord {
  bool folder = false;
  bool read_only = false;
  // In nanoseconds since 1970; stored to a tenth of a microsecond.
  std::int64_t created = 0;
  std::int64_t accessed = 0;
  std::int64_t modified = 0;

  static AttributeRecord of(const FileInfo& info);
};

// Zero bytes stand for attributes that could not be read.
std::string encode_attributes(const std::optional<AttributeRecord>& record);
std::optional<AttributeRecord> decode_attributes(std::string_view bytes);

}  // namespace quarn

// The versions of the table file format.
#pragma once

#include <cstdint>

namespace quarn {

// The versions that Quarn writes.
enum class TableVersion {
  Standard,  // 标准格式: first byte 0x30, memos in .fpt
  Version2,  // 2.x格式: 0xF5 with memos in .fpt, else 0x03
  Dbase3,    // dBASE III: 0x83 with memos in .dbt, else 0x03
};

enum class MemoFormat { Fpt, Dbt };

// Whether a file that begins with this byte can be a table.
bool is_version_byte(std::uint8_t byte);
// The version in which a table that begins with this byte is saved again.
TableVersion version_of_byte(std::uint8_t byte);
std::uint8_t version_byte(TableVersion version, bool has_memos);
MemoFormat memo_format(TableVersion version);

}  // namespace quarn

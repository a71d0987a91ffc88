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
// The version in which a table that begins with this byte is written back, whoever writes it: 0x03 and 0x83 stay
// dBASE III, 0xF5 stays 2.x, and every other version, those of other programs included, becomes the standard one.
TableVersion version_of_byte(std::uint8_t byte);
std::uint8_t version_byte(TableVersion version, bool has_memos);
MemoFormat memo_format(TableVersion version);

// How a table that begins with this byte is stored, which need not be how it is written back.
// The kind of memo file that it has: .fpt for the standard and 2.x versions, .dbt for all dBASE versions.
MemoFormat stored_memo_format(std::uint8_t byte);
// Whether its fields may carry flags for nulls and varying lengths, as in the standard version.
bool has_field_flags(std::uint8_t byte);

}  // namespace quarn

/*
 * Maps the first byte of a table file to a version and back by fixed rules. What is stored and
 * what is written back can differ: a table that begins with 0x8B has its memos in .dbt, but is
 * written back as standard, with memos in .fpt.
 */
#include "platform/table/table_version.h"

#include <algorithm>
#include <array>

namespace quarn {
namespace {

constexpr std::uint8_t kVersion2WithMemos = 0xF5;

bool is_standard_layout(std::uint8_t byte) { return byte >= 0x30 && byte <= 0x32; }

}  // namespace

bool is_version_byte(std::uint8_t byte) {
  static constexpr std::array kKnown{0x02, 0x03, 0x04, 0x05, 0x30, 0x31, 0x32, 0x43,
                                     0x63, 0x83, 0x8B, 0x8E, 0xB3, 0xCB, 0xF5, 0xFB};
  return std::ranges::count(kKnown, byte) > 0;
}

TableVersion version_of_byte(std::uint8_t byte) {
  if (byte == 0x03 || byte == 0x83) return TableVersion::Dbase3;
  return byte == kVersion2WithMemos ? TableVersion::Version2 : TableVersion::Standard;
}

std::uint8_t version_byte(TableVersion version, bool has_memos) {
  if (version == TableVersion::Standard) return 0x30;
  // Both older versions give 0x03 here, so a 2.x table without memos reads back as dBASE III.
  if (!has_memos) return 0x03;
  return version == TableVersion::Version2 ? kVersion2WithMemos : 0x83;
}

MemoFormat memo_format(TableVersion version) {
  return version == TableVersion::Dbase3 ? MemoFormat::Dbt : MemoFormat::Fpt;
}

MemoFormat stored_memo_format(std::uint8_t byte) {
  return is_standard_layout(byte) || byte == kVersion2WithMemos ? MemoFormat::Fpt : MemoFormat::Dbt;
}

bool has_field_flags(std::uint8_t byte) { return is_standard_layout(byte); }

}  // namespace quarn

/*
 * Builds a dBASE IV table and its memo file in memory. Both grow together, because each row holds
 * the number of the block where its text begins, which is the size of the memo file so far. The
 * table's header is put before the rows at the end, when all sizes are known.
 */
#include "support/table/foreign_tables.h"

#include <cstdio>

#include "platform/files/little_endian.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr std::size_t kEntrySize = 32;
constexpr std::size_t kNameWidth = 8;
constexpr std::size_t kMemoWidth = 10;

std::string field_entry(std::string_view name, char type, std::size_t width) {
  std::string entry(name);
  entry.resize(kEntrySize, '\0');
  entry[11] = type;
  entry[16] = static_cast<char>(width);
  return entry;
}

// Ten digits with leading zeros, so block 1 is "0000000001".
std::string block_number(std::size_t block) {
  char digits[kMemoWidth + 1];
  std::snprintf(digits, sizeof digits, "%010zu", block);
  return digits;
}

}  // namespace

TableFileBytes dbase4_table(const std::vector<std::pair<std::string, std::string>>& records,
                            std::size_t block_size) {
  std::string memo(block_size, '\0');
  memo.replace(8, 1, "T");
  // The length is given because the literal begins with zero bytes, where a C string would end.
  memo.replace(16, 4, std::string("\0\0\x02\x01", 4));
  memo.replace(20, 2, to_little_endian(block_size, 2));

  std::string rows;
  for (const auto& [name, text] : records) {
    rows += ' ' + pad_right(to_gbk(name), kNameWidth);
    if (text.empty()) {
      rows += std::string(kMemoWidth, ' ');
      continue;
    }
    rows += block_number(memo.size() / block_size);
    const std::string stored = to_gbk(text);
    memo += std::string("\xFF\xFF\x08\x00", 4) + to_little_endian(stored.size() + 8, 4) + stored + "\x1A\x1A";
    // Fills up the last block. With blocks of 512, a text of 20 bytes takes 8 + 20 + 2 = 30, so
    // the file grows from 512 to 1024 and the next text gets block 2.
    memo.resize((memo.size() + block_size - 1) / block_size * block_size, '\0');
  }
  // The next free block, known only now.
  memo.replace(0, 4, to_little_endian(memo.size() / block_size, 4));

  const std::string entries = field_entry("姓名"_gbk, 'C', kNameWidth) + field_entry("备注"_gbk, 'M', kMemoWidth) + "\r";
  // The header is 32 + 2 * 32 + 1 = 97 bytes long, and a record 1 + 8 + 10 = 19.
  std::string table = "\x8B\x7D\x0C\x1F" + to_little_endian(records.size(), 4) +
                      to_little_endian(kEntrySize + entries.size(), 2) +
                      to_little_endian(1 + kNameWidth + kMemoWidth, 2);
  table.resize(kEntrySize, '\0');
  table[29] = '\x7A';  // the Chinese code page
  return {table + entries + rows + "\x1A", memo};
}

}  // namespace quarn

// Table files as other programs write them, byte by byte, for the readers to prove themselves on.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace quarn {

struct TableFileBytes {
  std::string table;
  std::string memo;
};

// A dBASE IV table (first byte 0x8B) of the fields 姓名 C(8) and 备注 M, one record for each pair of name and memo text
// (UTF-8; an empty text leaves the memo cell blank). Its .dbt file states its block size in its header, and each text
// stands in blocks of its own behind the signature FF FF 08 00 and its length, those 8 bytes included.
TableFileBytes dbase4_table(const std::vector<std::pair<std::string, std::string>>& records,
                            std::size_t block_size = 512);

}  // namespace quarn

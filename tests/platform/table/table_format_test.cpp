/*
 * Encodes tables to bytes in memory and decodes them again, for each version written and for files
 * put together by hand as other programs lay them out. Round trips show that nothing is lost,
 * while cut or patched bytes must end in an error. The table and its memos are two separate
 * streams, and the records of the first point into the second.
 */
#include <gmock/gmock.h>

#include "platform/files/little_endian.h"
#include "platform/files/stream.h"
#include "platform/table/table_reader.h"
#include "platform/table/table_writer.h"
#include "support/table/error_code_of.h"
#include "support/table/tables.h"

namespace quarn {
namespace {

using namespace std::string_literals;

struct Bytes {
  std::string table;
  std::string memo;
};

Bytes encoded(const Table& table, TableVersion version = TableVersion::Standard) {
  MemoryWriter file;
  MemoryWriter memo;
  encode_table(table, version, file, &memo);
  return {file.bytes(), memo.bytes()};
}

Table decoded(const Bytes& bytes) {
  MemoryReader file(bytes.table);
  MemoryReader memo(bytes.memo);
  // read_layout has to see the header before read_records can make sense of the records, and both
  // use the same reader.
  return read_records(file, read_layout(file), &memo);
}

// Builds one 32-byte field entry with the name padded by zeros, the type at 11 and width, decimals
// and flags at 16, 17 and 18. A text wider than 255 carries its high byte in the decimals: width
// 44 with decimals 1 is 44 + 256 = 300. Names must stay within 11 bytes or the type overwrites
// them.
std::string entry(std::string name, char type, int width, int decimals = 0, int flags = 0) {
  name.resize(32);
  name[11] = type;
  return name.replace(16, 3, to_little_endian(width | decimals << 8 | flags << 16, 3));
}

// As another program might write it, without an end mark.
std::string foreign_table(int version, const std::string& entries, const std::vector<std::string>& records) {
  // The header length is 32 bytes, the entries and the closing "\r", hence 33. The record length
  // comes from the first record, so there must be at least one and all must be equally long,
  // deletion mark included.
  std::string bytes = to_little_endian(version, 4) + to_little_endian(records.size(), 4) +
                      to_little_endian(33 + entries.size(), 2) + to_little_endian(records[0].size(), 2);
  bytes.resize(32);
  bytes += entries + "\r";
  for (const std::string& record : records) bytes += record;
  return bytes;
}

TEST(TableFormat, ManyBlocksOfRecordsSurviveEveryVersion) {
  Table table = make_table("C C(254), N N(9), M M");
  // Memo lengths run from 0 to 699, so there are empty ones and ones longer than 512 bytes. The
  // records take more than 2 MB.
  for (int row = 0; row < 9000; ++row) table.append({std::to_string(row), row, std::string(row % 700, 'm')});
  table.set_deleted(8999);
  for (const TableVersion version : {TableVersion::Standard, TableVersion::Version2, TableVersion::Dbase3}) {
    EXPECT_TRUE(decoded(encoded(table, version)) == table);
  }
}

TEST(TableFormat, UneditedCellsKeepTheirBytes) {
  // Holds an odd deletion mark, a zero byte inside a text, a number with an exponent, a date of
  // zeros and an unknown type. Writing must copy such cells as they are and not format them anew.
  const std::string record = "?\xFF\0\x81"s + "1e2 " + "00000000" + "?" + "\x01\x02\x03" + std::string(300, 'x');
  const Table table = decoded({foreign_table(3,
                                             entry("a", 'C', 3) + entry("a", 'N', 4) + entry("D", 'D', 8) +
                                                 entry("L", 'L', 1) + entry("ODD", '@', 3) + entry("LONG", 'C', 44, 1),
                                             {record})});
  EXPECT_EQ(structure_of(table), "A C(3), A N(4), D D, L L, ODD @(3), LONG C(300)");
  EXPECT_THAT(encoded(table).table, testing::EndsWith(record + "\x1A"));
  EXPECT_EQ(decoded(encoded(table)), table);
}

TEST(TableFormat, ReadsBinaryNumbersVaryingTextsAndNulls) {
  const std::string entries = entry("I", 'I', 4, 0, 2) + entry("Y", 'Y', 8, 4) + entry("B", 'B', 8, 2) +
                              entry("F", 'F', 4, 1) + entry("V", 'V', 4) + entry("_NullFlags", '0', 1, 0, 5);
  const std::string numbers = " " + to_little_endian(-7, 4) + to_little_endian(-12345, 8) +
                              to_little_endian(std::bit_cast<std::uint64_t>(2.5), 8) + " 1.5";
  Table table = decoded({foreign_table(0x32, entries, {numbers + "abcd\0"s, numbers + "ab?\x02\x03"})});
  EXPECT_EQ(text_of(table), "-7|-1.2345|2.50|1.5|abcd; 0|-1.2345|2.50|1.5|ab");

  for (std::size_t column = 0; column < 4; ++column) table.set(1, column, *Decimal::parse("-8.5"));
  // Beyond 2147483647, the most a 4-byte integer holds. The cell keeps its earlier value: -8.5
  // rounded to -9.
  EXPECT_EQ(error_code_of([&] { table.set(1, 0, 3'000'000'000); }), ErrorCode::Overflow);
  const Table older = decoded(encoded(table, TableVersion::Dbase3));
  EXPECT_EQ(structure_of(older), "I N(11), Y N(20,4), B N(20,2), F F(4,1), V C(4)");
  EXPECT_EQ(rows_of(older)[1], "-9|-8.5000|-8.50|-8.5|ab");
}

TEST(TableFormat, ReadsMemosWithALengthInADbtFile) {
  std::string memo(1024, '\0');
  // The block length of 1024 stands at byte 20, so block 1 starts at 1024. The stored length 11
  // includes the 8 bytes before the text, which leaves 3, and "junk" must not be read.
  memo.replace(20, 2, to_little_endian(1024, 2));
  memo += "\xFF\xFF\x08\x00"s + to_little_endian(11, 4) + "a\x1Azjunk";
  EXPECT_EQ(text_of(decoded({foreign_table(0x8B, entry("M", 'M', 10), {" 0000000001"}), memo})), "a\x1Az");
}

TEST(TableFormat, RefusesAMemoThatTheVersionWouldCut) {
  // A dBASE III memo ends at the first 1A, so "z" would be lost on reading.
  EXPECT_EQ(error_code_of([] { encoded(make_table("M M", {"a\x1Az"}), TableVersion::Dbase3); }),
            ErrorCode::BadMemoFile);
}

TEST(TableFormat, TruncationIsAlwaysNoticed) {
  for (const TableVersion version : {TableVersion::Standard, TableVersion::Dbase3}) {
    const Bytes whole = encoded(make_table("C C(3), M M", {"a|first", "b|last"}), version);
    // Stops short of the size that lacks just the final end mark, since tables without one are
    // accepted.
    for (std::size_t size = 0; size + 1 < whole.table.size(); ++size) {
      ASSERT_TRUE(error_code_of([&] { decoded({whole.table.substr(0, size), whole.memo}); })) << size;
    }
    // Every size that cuts into the last text must fail; bytes behind it do not matter.
    for (std::size_t size = 0; size < whole.memo.find("last") + 4; ++size) {
      ASSERT_EQ(error_code_of([&] {
                  decoded({whole.table, whole.memo.substr(0, size)});
                }),
                ErrorCode::BadMemoFile)
          << size;
    }
  }
}

TEST(TableFormat, ImpossibleLengthsAreErrors) {
  const Bytes whole = encoded(make_table("M M", {std::string(5000, 'x'), "y"}));
  const auto patched = [](std::string bytes, std::size_t at, const std::string& patch) {
    return bytes.replace(at, patch.size(), patch);
  };
  // The first two patches after the record count zero the header length and the record length. In
  // the memo file, byte 6 begins the block length and 516 the first text's length. In the last
  // case the second record points to block 9, at 9 * 64 = 576, where a length of 4096 is planted;
  // that text would lie wholly inside the first, which runs from 520 to 5520.
  const std::pair<Bytes, ErrorCode> cases[] = {
      {{patched(whole.table, 4, "\xF0\xFF\xFF\xFF"), whole.memo}, ErrorCode::DamagedFile},
      {{patched(whole.table, 8, "\0\0"s), whole.memo}, ErrorCode::NotATable},
      {{patched(whole.table, 10, "\0\0"s), whole.memo}, ErrorCode::NotATable},
      {{whole.table, patched(whole.memo, 6, "\0\0"s)}, ErrorCode::BadMemoFile},
      {{whole.table, patched(whole.memo, 516, "\xFF\xFF\xFF\xFF")}, ErrorCode::BadMemoFile},
      // A second text inside the first.
      {{patched(whole.table, whole.table.size() - 5, "\x09"), patched(whole.memo, 9 * 64 + 4, "\0\0\x10\0"s)},
       ErrorCode::BadMemoFile}};
  for (const auto& [bytes, code] : cases) EXPECT_EQ(error_code_of([&] { decoded(bytes); }), code);
}

}  // namespace
}  // namespace quarn

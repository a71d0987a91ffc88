// Tables exchanged with programs that share no code with Quarn.
#include <gmock/gmock.h>

#include "platform/files/process.h"
#include "platform/table/table_store.h"
#include "support/files/temp_folder.h"
#include "support/table/foreign_tables.h"
#include "support/table/tables.h"

namespace quarn {
namespace {

// The version byte and field types are printed first, so a table in the wrong version fails even
// if its records are right. dbfread keeps deleted records in a list of their own, so they come
// last, marked with an asterisk, wherever they stood in the table.
constexpr const char* kPrintWithDbfread = R"(
import dbfread
table = dbfread.DBF("t.dbf")
print(hex(table.header.dbversion), *(f"{field.name}:{field.type}" for field in table.fields))
for mark, records in (("", table.records), ("*", table.deleted)):
    for record in records:
        print(mark + "|".join("" if value is None else str(value) for value in record.values()))
)";

// The same, without what a dBASE IV memo may have behind its text, which dbfread reads along with it.
constexpr const char* kPrintDbase4WithDbfread = R"(
import dbfread
table = dbfread.DBF("t.dbf")
print(hex(table.header.dbversion), *(f"{field.name}:{field.type}" for field in table.fields))
for record in table.records:
    print("|".join("" if value is None else str(value).rstrip("\x1a\x00") for value in record.values()))
)";

// Runs outside programs inside a temporary folder, so they can name files without a path, while
// the store works on the same files. Each test gets a new fixture and so starts with a new folder.
class OtherPrograms : public testing::Test {
 protected:
  std::string run(std::vector<std::string> arguments) {
    // PYTHONUTF8 makes Python print UTF-8 whatever the locale. A failing program is reported by
    // EXPECT, and its output is still returned, so the comparison after it shows what was printed.
    const ProgramResult result = run_program({std::move(arguments), folder.path(), {"PYTHONUTF8=1"}});
    EXPECT_EQ(result.status, 0);
    return result.output;
  }

  // Must stay ahead of store and path: members are initialised in this order, and both are made
  // from the folder.
  TempFolder folder;
  TableStore store{folder.files(), folder.path()};
  const Path path = folder / "t.dbf";
};

// Takes two digits for each byte, so "1a" gives the byte 26. stoi throws if a pair does not start
// with a hexadecimal digit.
std::string from_hex(const std::string& digits) {
  std::string bytes;
  for (std::size_t at = 0; at < digits.size(); at += 2)
    bytes += static_cast<char>(std::stoi(digits.substr(at, 2), nullptr, 16));
  return bytes;
}

TEST_F(OtherPrograms, DbfreadReadsEveryVersion) {
  // More than 600 bytes, so the text does not fit one 512-byte memo block.
  const std::string memo = "第一行\r\n" + std::string(600, 'x') + "誠";
  const Table table = make_table("姓名 C(8), 工资 N(9,2), 入职 D, 时刻 T, 在职 L, 备注 M",
                                 {"张東|-1200.25|2020.02.29|2021.03.04 05:06:07|T|" + memo, "", "*李四|3||||走了"});
  // Only the standard version has a time field; in the other two the time becomes a text in the
  // table's own notation. The blank record prints as five bars, its number staying empty, while 3
  // prints as 3.0 because the field has decimals.
  const auto expected = [&](std::string version, std::string time_type, std::string time) {
    return version + " 姓名:C 工资:N 入职:D 时刻:" + time_type + " 在职:L 备注:M\n张東|-1200.25|2020-02-29|" + time +
           "|True|" + memo + "\n|||||\n*李四|3.0||||走了\n";
  };
  const std::pair<TableVersion, std::string> cases[] = {
      {TableVersion::Standard, expected("0x30", "T", "2021-03-04 05:06:07")},
      {TableVersion::Version2, expected("0xf5", "C", "2021.03.04 05:06:07")},
      {TableVersion::Dbase3, expected("0x83", "C", "2021.03.04 05:06:07")}};
  for (const auto& [version, printed] : cases) {
    store.write(path, table, {version});
    EXPECT_EQ(run({"/usr/bin/python3", "-c", kPrintWithDbfread}), printed);
  }
}

TEST_F(OtherPrograms, ADbase4TableIsWrittenBackInTheStandardVersionWithItsMemos) {
  const std::string memo = "第一行\r\n" + std::string(700, 'x') + "誠";
  // The third memo has 1A in the middle. dBASE III ends a memo at that byte, so code that did the
  // same here would lose 备注.
  const TableFileBytes old = dbase4_table({{"张東", memo}, {"李四", ""}, {"王五", "短\x1A备注"}});
  folder.write("t.dbf", old.table);
  folder.write("t.dbt", old.memo);
  const std::string records = "张東|" + memo + "\n李四|\n王五|短\x1A备注\n";
  EXPECT_EQ(run({"/usr/bin/python3", "-c", kPrintDbase4WithDbfread}), "0x8b 姓名:C 备注:M\n" + records);

  store.rewrite(path, store.read(path));
  // The memos have moved to the .fpt file, and the old .dbt file must be gone.
  EXPECT_THAT(folder.names(), testing::ElementsAre("t.dbf", "t.fpt"));
  EXPECT_EQ(run({"/usr/bin/python3", "-c", kPrintWithDbfread}), "0x30 姓名:C 备注:M\n" + records);
}

TEST_F(OtherPrograms, GdalTablesGoBothWays) {
  folder.write("in.csv", "姓名,工资,人数,入职\n张東,-1200.25,3,2020-02-29\n李四,,,\n");
  // The .csvt file gives the column types; without it ogr2ogr would take the columns for texts by
  // default.
  folder.write("in.csvt", "String(8),Real,Integer,Date\n");
  run({"ogr2ogr", "-f", "ESRI Shapefile", "-lco", "ENCODING=CP936", "t.dbf", "in.csv"});
  const Table table = store.read(path);
  // The widths are those ogr2ogr chose for Real and Integer. The second record's blank numbers
  // read as 0, its blank date stays blank.
  EXPECT_EQ(structure_of(table), "姓名 C(8), 工资 N(24,15), 人数 N(9), 入职 D");
  EXPECT_EQ(text_of(table), "张東|-1200.250000000000000|3|2020.02.29; 李四|0.000000000000000|0|");

  store.write(folder / "back.dbf", table.pick(Rows{0}), {TableVersion::Dbase3});
  // /vsistdout/ sends the CSV to standard output, which run returns.
  EXPECT_THAT(run({"ogr2ogr", "-f", "CSV", "/vsistdout/", "back.dbf"}),
              testing::HasSubstr("张東,-1200.250000000000000,\"3\",2020/02/29"));
}

// Calc 7.4 wrote these bytes. Its dBase driver is missing from the packages without a user interface.
TEST_F(OtherPrograms, ReadsATableWrittenByLibreOffice) {
  folder.write(
      "t.dbf",
      from_hex("831a0c1a02000000a100240000000000000000000000000000000000000000004e5f5f00000000000000004300000000"
               "080000000000000000000000000000004e5f5f32000000000000004e0000000009020000000000000000000000000000"
               "4e5f5f33000000000000004400000000080000000000000000000000000000004e5f5f34000000000000004d00000000"
               "0a0000000000000000000000000000000d20d5c5967c20202020202d313230302e323532303230303232393030303030"
               "303030303120c0eecbc4202020202020202020302e30302020202020202020202020202020202020201a"));
  // The first block is 1 + 511 = 512 bytes long, so the memo text begins exactly at block 1.
  folder.write("t.dbt", from_hex("02") + std::string(511, '\0') + from_hex("b1b8d7a2781a1a"));
  EXPECT_EQ(text_of(store.read(path)), "张東|-1200.25|2020.02.29|备注x; 李四|0.00||");
}

}  // namespace
}  // namespace quarn

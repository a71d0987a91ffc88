// Tables exchanged with programs that share no code with Quarn.
#include <gmock/gmock.h>

#include "platform/files/process.h"
#include "platform/table/table_store.h"
#include "support/files/temp_folder.h"
#include "support/table/tables.h"

namespace quarn {
namespace {

constexpr const char* kPrintWithDbfread = R"(
import dbfread
table = dbfread.DBF("t.dbf")
print(hex(table.header.dbversion), *(f"{field.name}:{field.type}" for field in table.fields))
for mark, records in (("", table.records), ("*", table.deleted)):
    for record in records:
        print(mark + "|".join("" if value is None else str(value) for value in record.values()))
)";

class OtherPrograms : public testing::Test {
 protected:
  std::string run(std::vector<std::string> arguments) {
    const ProgramResult result = run_program({std::move(arguments), folder.path(), {"PYTHONUTF8=1"}});
    EXPECT_EQ(result.status, 0);
    return result.output;
  }

  TempFolder folder;
  TableStore store{folder.files(), folder.path()};
  const Path path = folder / "t.dbf";
};

using SlowOtherPrograms = OtherPrograms;

TEST_F(OtherPrograms, DbfreadReadsEveryVersion) {
  const std::string memo = "第一行\r\n" + std::string(600, 'x') + "誠";
  const Table table = make_table("姓名 C(8), 工资 N(9,2), 入职 D, 时刻 T, 在职 L, 备注 M",
                                 {"张東|-1200.25|2020.02.29|2021.03.04 05:06:07|T|" + memo, "", "*李四|3||||走了"});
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

TEST_F(OtherPrograms, GdalTablesGoBothWays) {
  folder.write("in.csv", "姓名,工资,人数,入职\n张東,-1200.25,3,2020-02-29\n李四,,,\n");
  folder.write("in.csvt", "String(8),Real,Integer,Date\n");
  run({"ogr2ogr", "-f", "ESRI Shapefile", "-lco", "ENCODING=CP936", "t.dbf", "in.csv"});
  const Table table = store.read(path);
  EXPECT_EQ(structure_of(table), "姓名 C(8), 工资 N(24,15), 人数 N(9), 入职 D");
  EXPECT_EQ(text_of(table), "张東|-1200.250000000000000|3|2020.02.29; 李四|0.000000000000000|0|");

  store.write(folder / "back.dbf", table.pick(Rows{0}), {TableVersion::Dbase3});
  EXPECT_THAT(run({"ogr2ogr", "-f", "CSV", "/vsistdout/", "back.dbf"}),
              testing::HasSubstr("张東,-1200.250000000000000,\"3\",2020/02/29"));
}

TEST_F(SlowOtherPrograms, ReadsATableWrittenByLibreOffice) {
  const std::string memo = "备注" + std::string(600, 'x');
  folder.write("t.csv", "\"姓名,C,8\",\"工资,N,9,2\",\"入职,D\",\"备注,M\"\n张東,-1200.25,2020-02-29," + memo + "\n李四,,,\n");
  const std::string utf8 = "76";
  const std::string gbk = "85";
  run({"soffice", "-env:UserInstallation=file://" + (folder / "profile").native(), "--headless",
       "--infilter=CSV:44,34," + utf8, "--convert-to", "dbf:dBase:" + gbk, "t.csv"});
  EXPECT_EQ(text_of(store.read(path)), "张東|-1200.25|2020.02.29|" + memo + "; 李四|0.00||");
}

}  // namespace
}  // namespace quarn

/*
 * Runs cross tables over a small payroll table and checks the column names, values, accessory
 * note, file formats and refusals that come out. Columns, rows and body are given in UTF-8 and
 * converted to GBK before they reach outprint, and tables and notes are turned back into readable
 * text for comparison. Most tests write to out.dbf and read it again, so the table helper has to
 * run before the note is asked for. Refusals show in the collected messages and in executeready.
 */
#include "core/accessory/accessory_format.h"
#include "core/tables/table_files.h"
#include "platform/language/interpreter.h"
#include "queries/outprint.h"
#include "queries/query_functions.h"
#include "queries/query_options.h"
#include "support/queries/output_test.h"
#include "support/table/readers.h"

namespace quarn {
namespace {

class CrossTable : public OutputTest {
 protected:
  void run(std::string_view columns, std::string_view rows, std::string_view body, int flags, std::string output) {
    outprint(engine, {.cx_btm = " 标题 "_gbk,
                      .cx_jlj = "<<pay>>",
                      .cx_btfzzd = to_gbk(columns),
                      .cx_bjfzzd = to_gbk(rows),
                      .cx_bthjzd = to_gbk(body),
                      .cx_dybym = flags,
                      .cx_scwjm = std::move(output)});
  }

  // Goes through a real file, so the expected strings cover field types and widths as well as
  // values. The note read later belongs to the last table written here.
  std::string table(std::string_view columns, std::string_view rows, std::string_view body, int flags = 0) {
    run(columns, rows, body, flags, "out.dbf");
    return described(stored("out"));
  }

  std::string note() { return to_utf8(loadformula(fhreadaccessory(context, "out")).accessory.note); }
};

TEST_F(CrossTable, NamesColumnsByTheirValuesAndNotesTheRest) {
  // The first body item takes the column value as its name. Further ones are numbered by column
  // group, value and item, so B001002002 is group 1, second value (销售部), second item (奖金), which
  // the note spells out.
  EXPECT_EQ(table("部门", "科室", "工资,奖金", kNoCountColumn),
            "科室 C(20), 合计个数 N(16), 财务部 N(20,2), B001001002 N(20), 销售部 N(20,2), B001002002 N(20): "
            "0|1|0.00|0|1000.50|10; 1|2|2040.00|104|0.00|0; 2|1|0.00|0|300.00|0");
  EXPECT_EQ(note(), "b001001002:部门=财务部 奖金\rb001002002:部门=销售部 奖金\r");

  // Without a body the cells count records. The 科室 values are numbers and get generated names, and
  // their counts 1, 2 and 1 add up to the total of 4.
  EXPECT_EQ(table("部门,科室", "", ""),
            "合计个数 N(16), 财务部 N(20), 销售部 N(20), B002001001 N(20), B002002001 N(20), B002003001 N(20): "
            "4|2|2|1|2|1");
  EXPECT_EQ(table("", "部门", "", kRowsInFirstAppearance), "部门 C(8), B001 N(20): 销售部|2; 财务部|2");
  // The explicit length of 25 is needed because the bytes contain zeros, which would otherwise end
  // the string early.
  EXPECT_EQ(fhreadaccessory(context, "out"), std::string("\x01\0\x01        \0\0\0\0\0\0\x06\0b001:\r", 25));
  EXPECT_EQ(take_messages(), "");
}

TEST_F(CrossTable, CanBeCalledByName) {
  register_query_functions(engine);
  const std::string expected = table("部门", "科室", "工资,奖金", kNoCountColumn);
  const std::string expected_note = note();
  context.interpreter.assign("acc", Value(std::string()));
  // The script function takes rows before columns, the reverse of the table helper. The accessory
  // bytes come back through @acc, so that variable is assigned beforehand.
  EXPECT_EQ(eval("make2table('pay','科室','部门','工资,奖金',.f.,.t.,'by_name.dbf',@acc,'t')"), "T");
  EXPECT_EQ(described(stored("by_name")), expected);
  EXPECT_EQ(to_utf8(loadformula(context.interpreter.evaluate("acc").text()).accessory.note), expected_note);
  EXPECT_EQ(eval("make2table('none','科室','部门','工资',0,0,'x.dbf')"), "F");
  EXPECT_THAT(take_messages(), testing::HasSubstr("不存在文件:none"));
}

TEST_F(CrossTable, JoinsTextsUnlessTheyAreGroupedBy) {
  // Joined texts set the field width: 张三,王小五 is 4+1+6 = 11 bytes in GBK. The count column is item
  // 1, which is why the unnamed BH item becomes B004.
  EXPECT_EQ(table("", "部门[/D]", "XM,人=XM[/;],BH[/p],倍=奖金*2"),
            "部门 C(8), 个数_NUM N(20), XM C(11), 人 C(11), B004 C(6), 倍 N(20): "
            "销售部|2|张三,王小五|张三;王小五|01\r\n03|20; 财务部|2|李四,赵六|李四;赵六|02\r\n04|208");
  EXPECT_EQ(table("", "部门", "部门", kNoCountColumn), "部门 C(8), B001 C(8): 财务部|财务部; 销售部|销售部");
  // Four texts of 100 characters with separators exceed the 254 that a character field holds, so
  // the result is a memo.
  EXPECT_THAT(table("", "", "长=replicate(BH,50)", kNoCountColumn), testing::StartsWith("长 M: 0101"));
}

TEST_F(CrossTable, AnItemThatFailsLeavesTheOthersTheirHeaders) {
  EXPECT_EQ(table("", "", "nosuch+1,奖金", kNoCountColumn), "奖金 N(20): 114");
}

TEST_F(CrossTable, WritesAndAppendsTextAndWritesWorkbooks) {
  const std::string listing = "§标题§部门\tB001§财务部\t2§销售部\t2§§注释：b001:\r";
  run("", "部门", "", 0, "out.txt");
  run("", "部门", "", 0, "out.txt>");
  EXPECT_EQ(text_file("out.txt"), listing + "§(记录集来源:<<pay>>)§" + listing);

  run("部门", "", "奖金", kNoCountColumn, "book");
  EXPECT_THAT(read_with_xlrd(program_folder / "book.XLS"),
              testing::ElementsAre("[book]", testing::HasSubstr("部门=销售部 奖金"), testing::HasSubstr("104")));
}

using SlowCrossTable = CrossTable;

TEST_F(SlowCrossTable, WritesANewXlsxWorkbookAndASheetIntoIt) {
  run("部门", "", "奖金", kNoCountColumn, "book.xlsx");
  {
    // The inner scope releases this lock before the next run, which must then succeed in adding
    // sheet B beside the first one.
    const FileLock editor = context.locks.acquire(program_folder / "book.xlsx", Access::Window);
    run("部门", "", "", kNoCountColumn, "book.xlsx>B");
    EXPECT_THAT(take_messages(), testing::EndsWith("book.xlsx正在使用中，请退出再生成"));
  }
  run("部门", "", "", kNoCountColumn, "book.xlsx>B");
  EXPECT_THAT(contents(program_folder / "book.xlsx"), testing::StartsWith("PK\x03\x04"));
  EXPECT_THAT(read_with_xlrd(program_folder / "book.xlsx"),
              testing::ElementsAre("[book]", testing::HasSubstr("部门=销售部 奖金"), testing::HasSubstr("104"), "[B]",
                                   testing::HasSubstr("部门=销售部"), testing::HasSubstr("2")));
}

TEST_F(CrossTable, RefusesMoreThan253Columns) {
  std::vector<std::string> rows;
  // 252 values and the count column make 253 columns, which still fits. Adding X as a row field
  // makes 254, and that is refused.
  for (int value = 0; value < 252; ++value) rows.push_back(std::to_string(value));
  store("pay", "X N(3)", rows);
  run("X", "", "", 0, "fits.dbf");
  EXPECT_EQ(stored("fits").column_count(), 253);
  run("X", "X", "", 0, "wide.txt");
  EXPECT_EQ(take_messages(), "非常抱歉，表头字段个数超过254个不予运算，请减少表头分组字段");
  EXPECT_FALSE(context.executeready);
  EXPECT_FALSE(exists("wide.txt"));

  // Called by name, as a script may, it ends the run in the same way.
  register_query_functions(engine);
  // The refused run above cleared the flag, so it is set again to show that the call by name
  // clears it too.
  context.executeready = true;
  EXPECT_EQ(eval("make2table('pay','X','X','',.f.,.f.,'wide.dbf')"), "F");
  EXPECT_EQ(take_messages(), "非常抱歉，表头字段个数超过254个不予运算，请减少表头分组字段");
  EXPECT_FALSE(context.executeready);
  EXPECT_FALSE(exists("wide.dbf"));
}

}  // namespace
}  // namespace quarn

/*
 * Checks the export of a table to a workbook, through direct calls and by name, by reading the
 * written file back with xlrd. A target text names the file and may add a sheet and a start row
 * after > signs. The fixture stores the same table under the name pay for calls by name. Files are
 * also compared by their first bytes, because the reader would accept either format.
 */
#include "core/workbook_export.h"

#include "platform/files/file_operations.h"
#include "platform/table/table_store.h"
#include "support/core/core_test.h"
#include "support/table/readers.h"
#include "support/table/tables.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class WorkbookExport : public CoreTest {
 protected:
  WorkbookExport() { context.tables.write(context.tables.locate("pay"), pay); }

  // The second record is marked deleted, so its absence from the sheets shows that deleted records
  // are not exported.
  const Table pay = make_table("序 N(2), 姓名 C(8), 工资 N(8,2)", {"1|张三|1.50", "*2|删|0", "3|李四|2"});
  const Path book = data_folder / "一月.xls"_gbk;
};

using SlowWorkbookExport = WorkbookExport;

TEST_F(WorkbookExport, ReplacesTheFileAndOffersToOpenItOutsideScripts) {
  write_file(context.files, book, "old");
  host.answers = {Answer::Yes};
  EXPECT_TRUE(copydbftoxls(context, "一月.XLS"_gbk, pay));
  EXPECT_THAT(read_with_xlrd(book), ElementsAre("[一月]", "'序'|'姓名'|'工资'", "1.0|'张三'|1.5", "3.0|'李四'|2.0"));
  EXPECT_THAT(host.opened, ElementsAre(book));

  // During a script run the question is not asked, so the list below still holds the one from the
  // first export.
  context.script_run = ScriptRun::Execution;
  EXPECT_TRUE(copydbftoxls(context, book.text(), pay));
  EXPECT_THAT(host.questions, ElementsAre("是否打开该电子表格?"));
}

TEST_F(WorkbookExport, ANameEndingInXlsxGetsAnOfficeOpenXmlWorkbookWhateverTheFormat) {
  const Path xlsx = data_folder / "一月.XLSX"_gbk;
  for (const std::string call :
       {R"(copydbftoxls(chr(3)+"一月.XLSX","pay"))", R"(copydbftoxls(chr(3)+chr(5)+"一月.XLSX","pay"))"}) {
    // Without this the second call would meet the file left by the first instead of creating its
    // own.
    delete_file(context.files, xlsx);
    EXPECT_EQ(eval(call), "T");
    // These bytes open a ZIP archive, the container of Office Open XML; those checked for the .xls
    // file open a compound document.
    EXPECT_THAT(contents(xlsx), StartsWith("PK\x03\x04"));
    EXPECT_THAT(read_with_xlrd(xlsx), ElementsAre("[一月]", "'序'|'姓名'|'工资'", "1.0|'张三'|1.5", "3.0|'李四'|2.0"));
  }
  ASSERT_TRUE(copydbftoxls(context, book.text(), pay, {.offer_to_open = false}));
  EXPECT_THAT(contents(book), StartsWith("\xD0\xCF\x11\xE0"));
}

TEST_F(WorkbookExport, ClearsOnlyTwoRowsOrMoreAndCutsALongStemBetweenCharacters) {
  // The number after + is a count of rows, and a count of 1 is treated as no clearing.
  EXPECT_EQ(WorkbookTarget::parse("a.xls>b>5+1").rows_to_clear, 0u);
  EXPECT_EQ(WorkbookTarget::parse("a.xls>b>5+2").rows_to_clear, 2u);

  // In GBK the stem is 30 + 2 = 32 bytes. A cut after 31 would halve the last character, so the
  // whole character goes.
  const std::string kept(30, 'a');
  const Path long_named = data_folder / (kept + "月.xls"_gbk);
  ASSERT_TRUE(copydbftoxls(context, long_named.text(), pay, {.offer_to_open = false}));
  EXPECT_EQ(read_with_xlrd(long_named).at(0), "[" + kept + "]");
}

TEST_F(WorkbookExport, TakesItsOptionsByName) {
  // In the first case the empty second header falls back to the field name and the third has no
  // column to go to. The doubled chr(2) cuts 人=f(a,b) down to 人 but keeps a+1=2, whose left side
  // is no name. The last takes headers from the field 姓名 of pay, from record 2 on, deleted or not.
  const std::pair<std::string, std::string> headers[] = {{R"(chr(2)+"人=f(a,b),,x")", "'人=f(a,b)'|'工资'"},
                                                         {R"(chr(2)+chr(2)+"人=f(a,b),a+1=2")", "'人'|'a+1=2'"},
                                                         {R"("pay"+chr(1)+"2"+chr(2)+"姓名")", "'删'|'李四'"}};
  for (const auto& [argument, header] : headers) {
    delete_file(context.files, book);
    // The table starts at column 2, which drops 序, and the sheet starts at row 2, which leaves the
    // blank first row seen below.
    eval(R"(copydbftoxls(chr(3)+chr(5)+"一月.xls>表>2+9","pay"+chr(1)+"2",)" + argument + ")");
    EXPECT_THAT(read_with_xlrd(book), ElementsAre("[表]", "", header, "'张三'|1.5", "'李四'|2.0"));
  }
}

TEST_F(WorkbookExport, EveryFailureIsToldClearsTheRunFlagAndKeepsTheFile) {
  write_file(context.files, book, "old");
  // In turn: a table that does not exist, a sheet for a file that holds just the text old, a start
  // row too low for a header and two records within 65536 rows, and a folder that does not exist.
  const std::pair<std::string, std::string> failures[] = {{R"("一月.xls","none")", "一月.xls不能形成"},
                                                          {R"(chr(2)+"一月.xls>表","pay")", "无法形成文件:"},
                                                          {R"("一月.xls>>65535","pay")", "无法形成文件:"},
                                                          {R"("none/一月.xls","pay")", "无法形成文件:"}};
  for (const auto& [arguments, message] : failures) {
    // Set again for every case, so that each failure is shown to clear it by itself.
    context.executeready = true;
    host.messages.clear();
    EXPECT_EQ(eval("copydbftoxls(" + arguments + ")"), "F");
    EXPECT_THAT(host.messages, ElementsAre(StartsWith(message)));
    EXPECT_FALSE(context.executeready);
    EXPECT_EQ(contents(book), "old");
  }
}

TEST_F(SlowWorkbookExport, AddsASheetToAnExistingXlsxWorkbook) {
  const Path xlsx = program_folder / "一月.xlsx"_gbk;
  ASSERT_TRUE(copydbftoxls(context, xlsx.text(), pay, {.offer_to_open = false}));
  // This option counts columns from 0, so 2 leaves just 工资, while the 2 in the by-name form counts
  // from 1 and keeps 姓名 too.
  ASSERT_TRUE(copydbftoxls(context, xlsx.text() + ">B>2", pay, {.first_column = 2, .offer_to_open = false}));
  EXPECT_THAT(contents(xlsx), StartsWith("PK\x03\x04"));
  EXPECT_THAT(read_with_xlrd(xlsx), ElementsAre("[一月]", "'序'|'姓名'|'工资'", "1.0|'张三'|1.5", "3.0|'李四'|2.0",
                                                "[B]", "", "'工资'", "1.5", "2.0"));
}

TEST_F(SlowWorkbookExport, AddsASheetToAnExistingWorkbookAndListsIt) {
  ASSERT_TRUE(copydbftoxls(context, book.text(), pay, {.offer_to_open = false}));
  ASSERT_TRUE(copydbftoxls(context, book.text() + ">B>2", pay, {.first_column = 2, .offer_to_open = false}));
  EXPECT_THAT(read_with_xlrd(book), ElementsAre("[一月]", "'序'|'姓名'|'工资'", "1.0|'张三'|1.5", "3.0|'李四'|2.0",
                                                "[B]", "", "'工资'", "1.5", "2.0"));

  // The exports may have left messages of their own; after this the list holds those of the
  // listing alone, where the final empty one takes the notice away.
  host.wait_messages.clear();
  EXPECT_THAT(xlslistsheet(context, book.text() + ">"),
              ElementsAre("(可选择以下目标工作表以便发送:"_gbk, "一月"_gbk, "B"));
  EXPECT_THAT(host.wait_messages, ElementsAre("正在读取电子表格...", ""));
  // A sheet is already named before the last >, so there is nothing left to choose and the list is
  // empty.
  EXPECT_THAT(xlslistsheet(context, book.text() + ">B>"), IsEmpty());
  EXPECT_THAT(host.messages, IsEmpty());
}

}  // namespace
}  // namespace quarn

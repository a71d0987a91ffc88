/*
 * Turns small tables into spreadsheet and text formats in memory and checks the result. Workbooks
 * and worksheets go through a temporary folder to independent readers, so a writer is not judged
 * by code that shares its assumptions, while the plain text layouts are compared literally. Size
 * limits are checked by whether the writer throws, without reading anything back. A later write
 * under the same file name replaces the earlier file, so each result is read before the next one
 * is written.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>

#include "platform/files/process.h"

#include "platform/spreadsheet/text_formats.h"
#include "platform/spreadsheet/workbook.h"
#include "platform/spreadsheet/worksheet.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"
#include "support/files/temp_folder.h"
#include "support/table/readers.h"
#include "support/table/tables.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Sheet one_memo(std::size_t length) { return Sheet(make_table("备注 M", {std::string(length, 'x')})); }
Sheet empty_rows(Row count) { return Sheet(Table({Field::text("a", 1)}, count)); }

TEST(Workbook, EveryGenerationKeepsEveryKindOfCell) {
  const TempFolder folder;
  // The slash may not stand in a sheet name and comes out as an underscore. BIFF2 has no place for
  // a name, so the reader answers with its own "Sheet 1".
  Sheet sheet(awkward_payroll(), "一月/工资"_gbk);
  // Rows count from 0, so the headers land in the second row and an empty line is expected before
  // them.
  sheet.header_row = 1;
  for (const auto format :
       {WorkbookFormat::Biff8, WorkbookFormat::Biff5, WorkbookFormat::Biff2, WorkbookFormat::Xlsx}) {
    const std::string name = format == WorkbookFormat::Xlsx ? "a.xlsx" : "a.xls";
    // Some values must turn into texts: 110101199003071234 has more digits than a double keeps
    // exactly, while 7 in the same column stays a number, and 1899.01.01 lies before the 1900 date
    // system begins. "=1+1" must stay a text and not become a formula.
    EXPECT_THAT(read_with_xlrd(folder.write(name, workbook_bytes(sheet, format))),
                ElementsAre(format == WorkbookFormat::Biff2 ? "[Sheet 1]" : "[一月_工资]", "",
                            "'姓名'|'工资'|'证号'|'入职'|'时刻'|'在职'|'备注'",
                            "'张三'|1200.5|'110101199003071234'|2020-01-31 00:00:00|2020-01-31 08:30:15|True|"
                            R"('甲,"乙";\n丙')",
                            "'=1+1'|-3.0|7.0|'1899.01.01'||False", "'007'|0.0|0.0|||False"));
  }
}

// Each column's width, then each row's cells as format code, with "/wrap" for a cell that wraps.
std::vector<std::string> xlsx_layout(const Path& workbook) {
  // A cell's "s" is an index into cellXfs, whose numFmtId leads to the code in numFmts. An id
  // without an entry there prints as General.
  std::istringstream output(run_python(R"(
import sys, zipfile, xml.etree.ElementTree as tree
space = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main"}
book = zipfile.ZipFile(sys.argv[1])
styles = tree.fromstring(book.read("xl/styles.xml"))
codes = {code.get("numFmtId"): code.get("formatCode") for code in styles.iterfind("m:numFmts/m:numFmt", space)}
formats = styles.findall("m:cellXfs/m:xf", space)
def shown(cell):
    format = formats[int(cell.get("s", "0"))]
    alignment = format.find("m:alignment", space)
    wraps = alignment is not None and alignment.get("wrapText") == "1"
    return codes.get(format.get("numFmtId"), "General") + ("/wrap" if wraps else "")
sheet = tree.fromstring(book.read("xl/worksheets/sheet1.xml"))
print(" ".join(str(int(float(column.get("width")))) for column in sheet.iterfind("m:cols/m:col", space)))
for row in sheet.iterfind("m:sheetData/m:row", space):
    print("|".join(map(shown, row)))
)",
                                       {workbook.native()}));
  std::vector<std::string> lines;
  for (std::string line; std::getline(output, line);) lines.push_back(line);
  return lines;
}

TEST(Workbook, XlsxKeepsTheFormatsAndWidthsOfTheOlderWorkbooks) {
  const TempFolder folder;
  Sheet sheet(awkward_payroll());
  sheet.wrap_headers = true;
  std::string widths;
  for (std::size_t column = 0; column < sheet.width(); ++column) {
    widths += (column ? " " : "") + std::to_string(column_width(sheet, column));
  }
  const std::string general = "General|0.00|0|yyyy\\.mm\\.dd|yyyy\\.mm\\.dd\\ hh:mm:ss|General|General";
  // Blank cells are left out, so later rows are shorter: the second record has no time or memo and
  // gives five codes, the third has no date either and gives four. 1899.01.01 keeps its date
  // format although it is stored as a text.
  EXPECT_THAT(xlsx_layout(folder.write("a.xlsx", workbook_bytes(sheet, WorkbookFormat::Xlsx))),
              ElementsAre(widths,
                          "General/wrap|General/wrap|General/wrap|General/wrap|General/wrap|General/wrap|"
                          "General/wrap",
                          general, "General|0.00|0|yyyy\\.mm\\.dd|General", "General|0.00|0|General"));

  EXPECT_NO_THROW(workbook_bytes(one_memo(32767), WorkbookFormat::Xlsx));
  EXPECT_THROW(workbook_bytes(one_memo(32768), WorkbookFormat::Xlsx), Error);
}

TEST(Workbook, TextsRunOnAcrossRecords) {
  std::vector<std::string> texts;
  for (int i = 0; i < 3000; ++i) texts.push_back("元素" + std::to_string(i));
  // A BIFF8 record holds at most 8224 bytes, so this text needs at least four of them. The 1500
  // short texts after it show that reading finds its place again.
  texts.insert(texts.begin() + 1500, std::string(32767, 'x'));
  const TempFolder folder;
  const Sheet sheet(make_table("备注 M", texts));

  const auto lines = read_with_xlrd(folder.write("a.xls", workbook_bytes(sheet, WorkbookFormat::Biff8)));
  // The sheet name and the headers come first, so text i is on line i + 2. ASSERT stops here on a
  // wrong count, before the loop could index past the end.
  ASSERT_EQ(lines.size(), texts.size() + 2);
  for (std::size_t i = 0; i < texts.size(); ++i) ASSERT_EQ(lines[i + 2], "'" + texts[i] + "'");
}

TEST(SheetFormats, WhatDoesNotFitIsRefusedAndNeverCut) {
  // The format is captured by copy because the returned function outlives the parameter.
  const auto book = [](WorkbookFormat format) { return [=](const Sheet& sheet) { workbook_bytes(sheet, format); }; };
  const auto work = [](WorksheetFormat format) { return [=](const Sheet& sheet) { worksheet_bytes(sheet, format); }; };
  // The headers take one row, so 65535 records fill 65536 rows and 2047 fill 2048. Each limit is
  // tried exactly and with one more.
  const struct {
    std::function<void(const Sheet&)> write;
    Row records;
    std::size_t text;
  } formats[] = {{book(WorkbookFormat::Biff8), 65535, 32767},
                 {book(WorkbookFormat::Biff5), 16383, 255},
                 {book(WorkbookFormat::Biff2), 16383, 255},
                 {work(WorksheetFormat::Wk1), 8191, 239},
                 {work(WorksheetFormat::Wks), 2047, 239}};
  for (const auto& [write, records, text] : formats) {
    Sheet wide = empty_rows(1);
    wide.headers.resize(257, "a");
    EXPECT_NO_THROW(write(empty_rows(records)));
    EXPECT_NO_THROW(write(one_memo(text)));
    EXPECT_THROW(write(empty_rows(records + 1)), Error);
    EXPECT_THROW(write(one_memo(text + 1)), Error);
    EXPECT_THROW(write(wide), Error);
  }
}

TEST(TextFormats, LayOutRecords) {
  const Table table =
      make_table("姓名 C(6), 工资 N(7,2), 入职 D, 在职 L, 备注 M", {"张三|12.50|2020.01.31|T|a,\"b\"\r\nc", "李|-1"});
  // CSV quotes the memo for its comma, quotes and line break and doubles the quotes inside. With
  // AroundTexts even an empty text gets quotes, numbers and dates get none, and there is no header
  // line.
  EXPECT_EQ(to_utf8(csv_text(table)),
            "姓名,工资,入职,在职,备注\r\n张三,12.50,2020.01.31,T,\"a,\"\"b\"\"\r\nc\"\r\n李,-1.00,,F,\r\n");
  EXPECT_EQ(to_utf8(delimited_text(table, '\t', Quotes::AroundTexts)),
            "\"张三\"\t12.50\t2020.01.31\tT\t\"a,\"\"b\"\"\r\nc\"\r\n\"李\"\t-1.00\t\tF\t\"\"\r\n");
  // Widths count GBK bytes: 张三 takes 4 of 6, then 12.50 is set to the right in 7, which makes four
  // spaces between them. The memo column is as wide as its longest text, 8 bytes, and the line
  // break inside it becomes two spaces so that a record stays on one line.
  EXPECT_EQ(to_utf8(fixed_width_text(table)),
            "张三    12.502020.01.31Ta,\"b\"  c\r\n李      -1.00          F        \r\n");
}

void expect_payroll(const std::string& text) {
  for (const char* piece : {"姓名", "张三", "1200.5", "110101199003071234", "甲,", "丙", "=1+1", "-3", "007"}) {
    EXPECT_THAT(text, HasSubstr(piece));
  }
}

// None of these formats names its code page, and some readers can only take each byte for a character.
std::string restore_gbk(const TempFolder& folder, const std::string& misread, const char* code_page) {
  // Encoding with the code page the reader assumed gives back the original bytes, which are then
  // decoded as GBK. For example, 张 is D5 C5, which cp1252 shows as ÕÅ.
  return run_python("import sys; print(open(sys.argv[1]).read().encode(sys.argv[2]).decode('gbk'))",
                    {folder.write("misread", misread).native(), code_page});
}

TEST(SheetFormats, AnotherReaderReadsTheWorksheets) {
  const TempFolder folder;
  for (const auto format : {WorksheetFormat::Wk1, WorksheetFormat::Wks, WorksheetFormat::Wr1, WorksheetFormat::Wrk}) {
    const Path file = folder.write("sheet", worksheet_bytes(Sheet(awkward_payroll()), format));
    const ProgramResult read = run_program({.arguments = {"wks2csv", "-e", "CP850", file.native()}});
    expect_payroll(restore_gbk(folder, read.output, "cp850"));
    // Dates are not among the pieces of expect_payroll, since each reader prints them in its own
    // way.
    EXPECT_THAT(read.output, HasSubstr("01/31/20"));
  }
}

TEST(SlowSheetFormats, CalcReadsTheInterchangeFormats) {
  const TempFolder folder;
  std::filesystem::create_directory((folder / "tmp").native());
  const auto read = [&](const std::string& filter, const std::string& bytes) {
    folder.write("sheet", bytes);
    // A profile and a temporary folder of its own keep this run apart from an office that is
    // already open. In the output filter, 124 is the bar between fields and 34 the quotation mark.
    run_program(
        {.arguments = {"soffice", "-env:UserInstallation=file://" + (folder / "profile").native(), "--headless",
                       "--infilter=" + filter, "--convert-to", "csv:Text - txt - csv (StarCalc):124,34,76", "sheet"},
         .folder = folder.path(),
         .environment = {"LC_ALL=C", "TMPDIR=" + (folder / "tmp").native()}});
    return folder.read("sheet.csv");
  };
  const std::string dif = read("DIF:85", dif_text(awkward_payroll()));  // 85 is Calc's number for GBK
  // The DIF filter is told the code page, but the SYLK filter is not, so its result arrives as
  // cp1252 characters and has to be restored first.
  const std::string sylk = restore_gbk(folder, read("SYLK", sylk_text(Sheet(awkward_payroll()))), "cp1252");
  for (const std::string& text : {dif, sylk}) {
    expect_payroll(text);
    EXPECT_THAT(text, testing::ContainsRegex(R"(2020.01.31 08:30:15\|(1|TRUE)\|)"));
  }
}

}  // namespace
}  // namespace quarn

#include "platform/spreadsheet/spreadsheet_program.h"

#include <gmock/gmock.h>

#include <fstream>
#include <thread>

#include "platform/files/process.h"
#include "platform/text/gbk.h"
#include "support/files/temp_folder.h"
#include "support/table/readers.h"
#include "support/table/tables.h"

namespace quarn {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsSupersetOf;

// Two sheets, with a formula, a number format, a wide column and a hidden one.
constexpr char kLedger[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet" xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet">
<Styles><Style ss:ID="money"><NumberFormat ss:Format="#,##0.00"/></Style></Styles>
<Worksheet ss:Name="汇总"><Table><Column ss:Width="111"/><Column ss:Width="50" ss:Hidden="1"/>
<Row><Cell><Data ss:Type="String">名称</Data></Cell><Cell><Data ss:Type="String">隐</Data></Cell></Row>
<Row><Cell ss:StyleID="money" ss:Formula="=Pay!R3C2*1000"><Data ss:Type="Number">0</Data></Cell>
<Cell><Data ss:Type="String">甲&#10;乙</Data></Cell></Row></Table></Worksheet>
<Worksheet ss:Name="Pay"><Table><Row><Cell><Data ss:Type="String">标题</Data></Cell></Row>
<Row ss:Index="4"><Cell><Data ss:Type="String">旧</Data></Cell><Cell ss:Index="3"><Data ss:Type="String">右</Data></Cell></Row>
<Row><Cell><Data ss:Type="String">下</Data></Cell></Row></Table></Worksheet></Workbook>)";

// Does what a user would do in the window.
constexpr char kOpenWorkbook[] = R"(
import os, sys
from com.sun.star.beans import PropertyValue
desktop = calc_desktop(sys.argv[1])
assert desktop.loadComponentFromURL("file://" + sys.argv[2], "_blank", 0, (PropertyValue(Name="Hidden", Value=True),))
os._exit(0)  # the bridge's threads can crash an orderly exit
)";

bool eventually(const std::function<bool()>& condition) {
  for (int i = 0; i < 1200 && !condition(); ++i) std::this_thread::sleep_for(50ms);
  return condition();
}

class SpreadsheetProgramTest : public testing::Test {
 protected:
  SpreadsheetProgramTest() {
    // The "user's" Calc of these tests has its profile here.
    setenv("XDG_CONFIG_HOME", folder.path().native().c_str(), 1);
    pay.header_row = 1;
  }

  Path make_ledger(const std::string& extension) {
    folder.write("ledger.xml", kLedger);
    run_program(
        {.arguments = {"soffice", "--headless", "--convert-to", extension, "ledger.xml"}, .folder = folder.path()});
    return folder / ("ledger." + extension);
  }

  const TempFolder folder;
  SpreadsheetProgram program{folder.files()};
  Sheet pay{make_table("姓名 C(8), 工资 N(8,2)", {"=张三|1.50"}), "PAY"};
};

using SlowSpreadsheetProgram = SpreadsheetProgramTest;

TEST_F(SlowSpreadsheetProgram, FillsOneSheetAndReadsWhatIsDisplayed) {
  for (const char* extension : {"xls", "xlsx"}) {
    const Path ledger = make_ledger(extension);
    program.write_sheet(ledger, pay, 3);
    program.write_sheet(ledger, Sheet(awkward_payroll(), "新"_gbk), 0);

    EXPECT_THAT(program.sheet_names(ledger), ElementsAre("汇总", "Pay", "新"));
    const SheetTexts summary = program.read_sheet(ledger, "汇总");
    EXPECT_THAT(summary.column_widths, ElementsAre(20, 0));
    EXPECT_THAT(summary.rows, ElementsAre(ElementsAre("名称", "隐"), ElementsAre("1,500.00", "甲\n乙")));
    EXPECT_THAT(program.read_sheet(ledger, "新").rows.at(1),
                ElementsAre("张三", "1200.50", "110101199003071234", "2020.01.31", "2020.01.31 08:30:15", testing::_,
                            "甲,\"乙\";\n丙"));
  }
  EXPECT_THAT(read_with_xlrd(folder / "ledger.xls"),
              IsSupersetOf({"'标题'", "'姓名'|'工资'", "'=张三'|1.5", "||'右'", "'下'"}));
  EXPECT_THAT(read_with_xlrd(folder / "ledger.xls"), testing::Contains(testing::HasSubstr("08:30:15|True|")));
}

TEST_F(SlowSpreadsheetProgram, RefusalsLeaveTheFile) {
  const Path ledger = make_ledger("xls");
  const std::string before = folder.read("ledger.xls");
  pay.header_row = 65535;
  EXPECT_THROW(program.write_sheet(ledger, pay, 0), Error);
  EXPECT_EQ(folder.read("ledger.xls"), before);

  pay.header_row = 0;
  EXPECT_THROW(program.write_sheet(folder.write("notes.xls", "no workbook"), pay, 0), Error);
  EXPECT_EQ(folder.read("notes.xls"), "no workbook");
  EXPECT_THROW(program.read_sheet(ledger, "无"), Error);
}

TEST_F(SlowSpreadsheetProgram, AnOpenWorkbookReceivesTheCellsUnsaved) {
  const Path ledger = make_ledger("xls");
  const std::string before = folder.read("ledger.xls");
  pay.name = "新"_gbk;
  EXPECT_FALSE(program.write_open_sheet(ledger, pay, 0));
  {
    const std::string pipe = folder.path().name();
    const ChildProcess users_calc(
        {.arguments = {"soffice", "--headless", "--norestore", "--accept=pipe,name=" + pipe + ";urp;"}});
    run_python(kCalcDesktop + std::string(kOpenWorkbook), {pipe, ledger.native()});
    ASSERT_TRUE(program.write_open_sheet(ledger, pay, 0));
    EXPECT_THAT(program.sheet_names(ledger), ElementsAre("汇总", "Pay", "新"));
    EXPECT_EQ(folder.read("ledger.xls"), before);
  }
  // That Calc was killed, and has left its lock file.
  EXPECT_FALSE(program.write_open_sheet(ledger, pay, 0));
}

TEST_F(SpreadsheetProgramTest, AMissingCrashingOrHangingProgramIsAnErrorThatLeavesNothingRunning) {
  const Path workbook = folder.write("a.xls", "old");
  const auto script = [&](const char* name, const std::string& body) {
    const Path file = folder.write(name, "#!/bin/sh\n" + body);
    folder.files().set_permissions(file, 0755);
    return file.native();
  };
  const std::string hanging = script("hanging", "echo $$ > " + (folder / "id").native() + "; exec sleep 600");
  for (const std::string& command : {(folder / "missing").native(), script("crashing", "kill -SEGV $$"), hanging}) {
    SpreadsheetProgram broken(folder.files(), {.command = command, .patience = 3s});
    EXPECT_THAT([&] { broken.write_sheet(workbook, pay, 0); },
                testing::Throws<Error>(testing::Property(&Error::code, ErrorCode::OtherProgram)));
    EXPECT_EQ(folder.read("a.xls"), "old");
  }
  const std::string command_line = "/proc/" + std::to_string(std::stoi(folder.read("id"))) + "/cmdline";
  EXPECT_TRUE(eventually([&] { return std::ifstream(command_line).peek() == EOF; }));
}

}  // namespace
}  // namespace quarn

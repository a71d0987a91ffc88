/*
 * Drives a real Calc through SpreadsheetProgram and checks what it writes, reads and leaves
 * behind. The fixture gives each test its own folder, profile and folder of temporary files, and
 * converts one XML ledger into the format wanted. Tests of the ending destroy the program in an
 * inner block and look through /proc for its processes and sockets, which they must collect while
 * it still runs. Others stand in for a user's open Calc or for a program that is missing, crashes
 * or hangs.
 */
#include "platform/spreadsheet/spreadsheet_program.h"

#include <gmock/gmock.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <span>
#include <sstream>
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

// Ends the "user's" Calc as the user would, with its windows closed first so that nothing is asked.
constexpr char kEndCalc[] = R"(
import os, sys
desktop = calc_desktop(sys.argv[1])
try:
    for document in list(desktop.Components):
        document.close(True)
    desktop.terminate()
except Exception:  # it may hang up before it answers
    pass
os._exit(0)
)";

bool eventually(const std::function<bool()>& condition) {
  // Waits up to 1200 times 50 ms, a minute, and then asks once more for the answer.
  for (int i = 0; i < 1200 && !condition(); ++i) std::this_thread::sleep_for(50ms);
  return condition();
}

bool has_ended(int process) {
  // The command line of a process that has ended but was not yet waited for reads as empty, and
  // that of a vanished one can't be opened. Both count as ended.
  return std::ifstream("/proc/" + std::to_string(process) + "/cmdline").peek() == EOF;
}


struct ProcessStatus {
  int id, parent, session;
};

std::optional<ProcessStatus> process_status(int id) {
  std::ifstream stat("/proc/" + std::to_string(id) + "/stat");
  // A process may vanish between the listing and this read. The text is then empty, no parenthesis
  // is found and the caller gets nothing.
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  // The name in parentheses may hold anything, spaces and parentheses too.
  const std::size_t end_of_name = text.rfind(')');
  if (end_of_name == std::string::npos) return std::nullopt;
  std::istringstream fields(text.substr(end_of_name + 1));
  std::string state;
  int group = 0;
  ProcessStatus status{.id = id};
  // After the name come the state, the parent, the process group and the session, in this order.
  if (!(fields >> state >> status.parent >> group >> status.session)) return std::nullopt;
  return status;
}

std::vector<ProcessStatus> all_processes() {
  std::vector<ProcessStatus> found;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    // /proc also holds entries that aren't processes, such as "self" and "net"; stoi would throw
    // on them.
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    if (const std::optional<ProcessStatus> status = process_status(std::stoi(name))) found.push_back(*status);
  }
  return found;
}

// The processes of the session that a child of this process leads: the helper first, then its Calc.
std::vector<int> helper_session() {
  std::vector<int> members;
  const std::vector<ProcessStatus> processes = all_processes();
  for (const ProcessStatus& child : processes) {
    // A session leader's own id is the id of its session, which tells the helper from other
    // children such as a user's Calc started by a test.
    if (child.parent != ::getpid() || child.session != child.id) continue;
    members.push_back(child.id);
    for (const ProcessStatus& member : processes) {
      if (member.session == child.id && member.id != child.id) members.push_back(member.id);
    }
  }
  return members;
}

// The files of the local sockets that these processes have open.
std::vector<std::string> socket_files(const std::vector<int>& processes) {
  std::map<std::string, std::string> file_of_socket;
  std::ifstream sockets("/proc/net/unix");
  for (std::string line; std::getline(sockets, line);) {
    std::istringstream fields(line);
    std::string skipped, inode, file;
    // Six columns stand before the inode. A socket without a file lacks the last column, so the
    // read fails and the line is passed over.
    for (int i = 0; i < 6; ++i) fields >> skipped;
    if (fields >> inode >> file) file_of_socket["socket:[" + inode + "]"] = file;
  }
  std::vector<std::string> files;
  for (const int process : processes) {
    std::error_code gone;
    // With an error code, a process that has gone gives an empty range instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(process) + "/fd", gone)) {
      const auto found = file_of_socket.find(std::filesystem::read_symlink(entry.path(), gone).string());
      if (found != file_of_socket.end()) files.push_back(found->second);
    }
  }
  // unique() removes only equal neighbours, so the list must be sorted first. Several sockets can
  // bear the same file, as accepted connections carry the name of the one they came through.
  std::ranges::sort(files);
  files.erase(std::ranges::unique(files).begin(), files.end());
  return files;
}

class SpreadsheetProgramTest : public testing::Test {
 protected:
  // The members, program among them, already exist when this body runs. A Calc started later
  // inherits the variables set here.
  SpreadsheetProgramTest() {
    // The "user's" Calc of these tests has its profile here, and every Calc its temporary files.
    setenv("XDG_CONFIG_HOME", folder.path().native().c_str(), 1);
    // The value is copied because the pointer from getenv() may no longer hold once the variable
    // is set again.
    if (const char* temporary = std::getenv("TMPDIR")) saved_temporary_ = temporary;
    std::filesystem::create_directory(temporary_.native());
    setenv("TMPDIR", temporary_.native().c_str(), 1);
    // The header goes into the second row and the data into the third, which keeps the title in
    // the first and puts 1.50 where the ledger's formula looks, at R3C2.
    pay.header_row = 1;
  }
  ~SpreadsheetProgramTest() override {
    if (saved_temporary_) {
      setenv("TMPDIR", saved_temporary_->c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
  }

  Path make_ledger(const std::string& extension) {
    folder.write("ledger.xml", kLedger);
    run_program(
        {.arguments = {"soffice", "--headless", "--convert-to", extension, "ledger.xml"}, .folder = folder.path()});
    return folder / ("ledger." + extension);
  }

  // The order of the members matters: the folder is built first and destroyed last, so it is still
  // there when the program ends its Calc.
  const TempFolder folder;
  const Path temporary_ = folder / "tmp";
  std::optional<std::string> saved_temporary_;
  SpreadsheetProgram program{folder.files()};
  // The name differs in case from the ledger's "Pay" and must find that sheet, not add one. "=张三"
  // must stay a text and not become a formula.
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
    // The wide column comes back as 20 and the hidden one as 0.
    EXPECT_THAT(summary.column_widths, ElementsAre(20, 0));
    // The ledger stores 0 for the formula cell, so 1,500.00 shows that it was calculated anew from
    // 1.50*1000.
    EXPECT_THAT(summary.rows, ElementsAre(ElementsAre("名称", "隐"), ElementsAre("1,500.00", "甲\n乙")));
    EXPECT_THAT(program.read_sheet(ledger, "新").rows.at(1),
                ElementsAre("张三", "1200.50", "110101199003071234", "2020.01.31", "2020.01.31 08:30:15", testing::_,
                            "甲,\"乙\";\n丙"));
  }
  // Another reader looks into the file itself. 旧 in the fourth row has been cleared, while 右,
  // beyond the two columns written, and 下 in the fifth row are kept.
  EXPECT_THAT(read_with_xlrd(folder / "ledger.xls"),
              IsSupersetOf({"'标题'", "'姓名'|'工资'", "'=张三'|1.5", "||'右'", "'下'"}));
  EXPECT_THAT(read_with_xlrd(folder / "ledger.xls"), testing::Contains(testing::HasSubstr("08:30:15|True|")));
}

TEST_F(SlowSpreadsheetProgram, RefusalsLeaveTheFile) {
  const Path ledger = make_ledger("xls");
  const std::string before = folder.read("ledger.xls");
  // An xls sheet has 65536 rows. The header would take the last one and leave no room for the
  // data.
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
  // No Calc has the workbook open yet, so there is nothing to write into and the answer is false.
  EXPECT_FALSE(program.write_open_sheet(ledger, pay, 0));
  {
    // The test folder's name serves as the pipe's name, which the scripts need to find this Calc.
    const std::string pipe = folder.path().name();
    ChildProcess users_calc(
        {.arguments = {"soffice", "--headless", "--norestore", "--accept=pipe,name=" + pipe + ";urp;"}});
    run_python(kCalcDesktop + std::string(kOpenWorkbook), {pipe, ledger.native()});
    ASSERT_TRUE(program.write_open_sheet(ledger, pay, 0));
    // The new sheet is listed although the file is unchanged, so the names come from the open
    // document.
    EXPECT_THAT(program.sheet_names(ledger), ElementsAre("汇总", "Pay", "新"));
    EXPECT_EQ(folder.read("ledger.xls"), before);

    // The lock file is read while the workbook is open and put back after Calc has ended. The last
    // call must then answer false, as a lock alone doesn't mean that the workbook is open.
    const std::string lock = folder.read(".~lock.ledger.xls#");
    run_python(kCalcDesktop + std::string(kEndCalc), {pipe});
    EXPECT_TRUE(users_calc.wait(20s));
    // As a Calc that died would have left it.
    folder.write(".~lock.ledger.xls#", lock);
  }
  EXPECT_FALSE(program.write_open_sheet(ledger, pay, 0));
}

TEST_F(SlowSpreadsheetProgram, EndsCalcInOrderLeavingNeitherItsPipesNorItsTemporaryFiles) {
  const Path ledger = make_ledger("xls");
  std::vector<int> processes;
  std::vector<std::string> sockets;
  {
    SpreadsheetProgram used(folder.files());
    used.write_sheet(ledger, pay, 0);
    // This has to happen inside the block: once the program is destroyed, /proc no longer tells
    // which processes and sockets were its own.
    processes = helper_session();
    sockets = socket_files(processes);
    // Calc keeps its temporary files where it is told, but its pipes in /tmp whatever it is told.
    const std::filesystem::recursive_directory_iterator temporary_files(temporary_.native());
    EXPECT_TRUE(std::ranges::any_of(begin(temporary_files), end(temporary_files), [](const auto& entry) {
      const std::string name = entry.path().filename();
      return name.starts_with("lu") && name.ends_with(".tmp");
    }));
    EXPECT_THAT(sockets, testing::Each(testing::StartsWith("/tmp/OSL_PIPE_")));
    // The check of each name also passes on an empty list, so the number is checked as well.
    EXPECT_GE(sockets.size(), 2);
  }
  for (const std::string& socket : sockets) EXPECT_FALSE(std::filesystem::exists(socket)) << socket;
  EXPECT_TRUE(std::filesystem::is_empty(temporary_.native()));
  // A process may take a moment to end after the program is destroyed, hence the waiting.
  EXPECT_TRUE(eventually([&] { return std::ranges::all_of(processes, has_ended); }));
}

TEST_F(SlowSpreadsheetProgram, AHungCalcIsKilledSoonAndItsPipesRemoved) {
  const Path ledger = make_ledger("xls");
  std::vector<int> processes;
  std::vector<std::string> sockets;
  std::chrono::steady_clock::time_point ending;
  {
    SpreadsheetProgram hung(folder.files());
    EXPECT_THAT(hung.sheet_names(ledger), ElementsAre("汇总", "Pay"));
    processes = helper_session();
    sockets = socket_files(processes);
    ASSERT_GE(processes.size(), 2);
    // The helper comes first in the list and is left running; the others are stopped. SIGSTOP
    // can't be caught, and a stopped Calc answers no request to end.
    for (const int calc : std::span(processes).subspan(1)) ::kill(calc, SIGSTOP);
    // The clock starts right before the block closes, so the destructor is what gets timed.
    ending = std::chrono::steady_clock::now();
  }
  EXPECT_LT(std::chrono::steady_clock::now() - ending, 9s);
  EXPECT_GE(sockets.size(), 2);
  for (const std::string& socket : sockets) EXPECT_FALSE(std::filesystem::exists(socket)) << socket;
  EXPECT_TRUE(std::filesystem::is_empty(temporary_.native()));
  EXPECT_TRUE(eventually([&] { return std::ranges::all_of(processes, has_ended); }));
}

TEST_F(SpreadsheetProgramTest, AMissingCrashingOrHangingProgramIsAnErrorThatLeavesNothingRunning) {
  const Path workbook = folder.write("a.xls", "old");
  const auto script = [&](const char* name, const std::string& body) {
    const Path file = folder.write(name, "#!/bin/sh\n" + body);
    folder.files().set_permissions(file, 0755);
    return file.native();
  };
  // exec keeps the process id, so the id written by the shell is that of the sleep which has to be
  // ended.
  const std::string hanging = script("hanging", "echo $$ > " + (folder / "id").native() + "; exec sleep 600");
  for (const std::string& command : {(folder / "missing").native(), script("crashing", "kill -SEGV $$"), hanging}) {
    // The patience of three seconds bounds the wait for the hanging script, which would otherwise
    // sleep for ten minutes.
    SpreadsheetProgram broken(folder.files(), {.command = command, .patience = 3s});
    EXPECT_THAT([&] { broken.write_sheet(workbook, pay, 0); },
                testing::Throws<Error>(testing::Property(&Error::code, ErrorCode::OtherProgram)));
    EXPECT_EQ(folder.read("a.xls"), "old");
  }
  // Only the hanging script writes its id, and that process must be gone although it never
  // answered.
  const int hung = std::stoi(folder.read("id"));
  EXPECT_TRUE(eventually([&] { return has_ended(hung); }));
}

}  // namespace
}  // namespace quarn

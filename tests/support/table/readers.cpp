/*
 * Runs Python scripts so that a reader from elsewhere says what is in a file. The script is passed
 * on the command line with its arguments behind it, and what it prints comes back as one string.
 */
#include "support/table/readers.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/files/process.h"
#include "support/table/tables.h"

namespace quarn {

// The number of 18 digits is more than a double holds exactly, 1899 is before the first year of
// spreadsheet dates, "=1+1" looks like a formula, and "007" would lose its zeros as a number.
Table awkward_payroll() {
  return make_table("姓名 C(12), 工资 N(10,2), 证号 N(18), 入职 D, 时刻 T, 在职 L, 备注 M",
                    {"张三|1200.50|110101199003071234|2020.01.31|2020.01.31 08:30:15|T|甲,\"乙\";\r\n丙",
                     "=1+1|-3|7|1899.01.01||F|", "007||||||"});
}

std::string run_python(const std::string& script, const std::vector<std::string>& arguments) {
  // -I keeps the user's environment and packages out, and -X utf8 makes the output UTF-8 in any
  // locale.
  ProgramCall call{.arguments = {"/usr/bin/python3", "-I", "-X", "utf8", "-c", script}};
  call.arguments.insert(call.arguments.end(), arguments.begin(), arguments.end());
  const ProgramResult result = run_program(call);
  EXPECT_EQ(result.status, 0);
  return result.output;
}

// Tries 600 times, 0.1 seconds apart, so a Calc that is still starting has about a minute.
const char kCalcDesktop[] = R"py(
import time, uno
from com.sun.star.connection import NoConnectException
def calc_desktop(pipe):
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
    for attempt in range(600):
        try:
            remote = resolver.resolve(f"uno:pipe,name={pipe};urp;StarOffice.ComponentContext")
            return remote.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", remote)
        except NoConnectException:
            time.sleep(0.1)
    raise TimeoutError(pipe)
)py";

// Empty cells at the end of a row vanish with their bars. Numbers are floats in xlrd, so 7 shows
// as 7.0.
std::vector<std::string> read_with_xlrd(const Path& workbook) {
  std::istringstream output(run_python(R"(
import sys, xlrd
def shown(cell):
    if cell.ctype == xlrd.XL_CELL_DATE:
        return str(xlrd.xldate_as_datetime(cell.value, 0))
    if cell.ctype == xlrd.XL_CELL_BOOLEAN:
        return str(bool(cell.value))
    return "" if cell.value == "" else repr(cell.value)
for sheet in xlrd.open_workbook(sys.argv[1], logfile=sys.stderr).sheets():
    print(f"[{sheet.name}]")
    for row in sheet.get_rows():
        print("|".join(map(shown, row)).rstrip("|"))
)",
                                       {workbook.native()}));
  std::vector<std::string> lines;
  for (std::string line; std::getline(output, line);) lines.push_back(line);
  return lines;
}

}  // namespace quarn

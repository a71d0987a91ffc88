// Other programs' readers, which judge the files written here.
#pragma once

#include <string>
#include <vector>

#include "platform/files/path.h"
#include "platform/table/table.h"

namespace quarn {

// Every type of cell, and values that spreadsheets tend to spoil.
Table awkward_payroll();

// The output of a script run by the system's Python.
std::string run_python(const std::string& script, const std::vector<std::string>& arguments);

// Python to put before a script: calc_desktop(pipe) waits for the Calc that listens on the pipe, and returns its
// desktop.
extern const char kCalcDesktop[];

// What xlrd finds in a workbook: each sheet's name in brackets, then its rows, with "|" between cells. Texts are
// quoted.
std::vector<std::string> read_with_xlrd(const Path& workbook);

}  // namespace quarn

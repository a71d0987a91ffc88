// Sorts a record set, totals it by groups and writes the result.
#pragma once

#include <string>

#include "engine/engine.h"

namespace quarn {

struct SortedTotals {
  std::string record_set;
  // The expressions to output; every field when empty. One that begins with "*" is not totalled.
  std::string output_list;
  // With a leading ",", the values keep the order of their first appearance.
  std::string sort_list;
  // Adjacent records that agree in these are totalled. "," totals all records, and an empty list none.
  std::string group_list;
  // "<S>", x.xls[>sheet…], x.txt[>], or a table: x.dbf(3) is dBASE III, and a final ">+" keeps its accessory.
  std::string output;
};

// Logs a report of the run, and tells whether the output was written. Throws the Error of a failed write, which leaves
// an existing output as it was.
bool sorttotalsjk(Engine& engine, const SortedTotals& request);

}  // namespace quarn

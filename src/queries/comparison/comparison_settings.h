// The settings of a comparison of two record sets.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace quarn {

struct ComparedSetSettings {
  std::string record_set;   // an expression, a table's name, or the description of an editor's rows
  std::string output_list;  // what is listed of its records
  std::string key;          // the record number when empty
  std::string values;       // the expressions to compare, between commas or line ends
  std::string name;         // what names a record; may be empty

  friend bool operator==(const ComparedSetSettings&, const ComparedSetSettings&) = default;
};

struct ComparisonSettings {
  std::string title;
  std::array<ComparedSetSettings, 2> sets;
  std::string comparison = "<>";  // or ">", "<", "="
  std::string report_file;
  std::string filter;  // patterns of report lines to leave out, one a line
  // The positions, ascending from 0, of those of the sets' common items that are compared one by one.
  std::vector<int> chosen_items;

  friend bool operator==(const ComparisonSettings&, const ComparisonSettings&) = default;
};

}  // namespace quarn

// What the numbers among a query's settings stand for, and how a script statement spells the settings.
#pragma once

#include <string>
#include <vector>

#include "core/accessory/query_settings.h"

namespace quarn {

// The numbers are stored.
enum class OutputStyle { CrossTable = 1, CardListing = 2 };
enum class GroupingOrder { Unset = 0, Runs = 1, FirstAppearance = 2, Sorted = 3 };
enum class PrintMode {
  Continuous = 1,
  PagePerGroup = 2,
  FilePerGroup = 3,
  Labels = 4,
  PagePerLabel = 5,
  List = 6,
  PlainData = 7,
  Outline = 8,
};

// The bits of cx_dybym.
inline constexpr int kRowsInFirstAppearance = 1;
inline constexpr int kNoCountColumn = 2;

// A number that stands for nothing counts as the first choice.
OutputStyle output_style(const QuerySettings& query);
GroupingOrder grouping_order(const QuerySettings& query);
PrintMode print_mode(const QuerySettings& query);

// Whether the output name is a folder, which receives a file for each group.
bool writes_folder(const QuerySettings& query);

// The print modes as the query window lists them.
std::vector<std::string> print_mode_captions();

// The settings as a window shows them, with defaults for the style, the records per line and the print mode.
QuerySettings with_defaults(QuerySettings query);

}  // namespace quarn

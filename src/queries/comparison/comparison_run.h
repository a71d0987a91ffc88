// Running a comparison: from its settings to a report file.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "queries/comparison/comparison_report.h"

namespace quarn {

// text as a record-set expression. Anything else names a table, which lies in the data folder unless it says otherwise.
std::string as_record_set(std::string_view text);

// The records that a text stands for. A failure is reported; an empty text gives nothing, silently.
std::optional<Table> evaluate_compared_set(Engine& engine, std::string_view text);

struct ComparisonRun {
  // The rows that were taken from an editor, for either set. A set without them is evaluated afresh.
  ComparedTables dragged;
  // The common items at the chosen positions.
  std::vector<std::string> chosen_items;
  Path query_file;  // empty for a comparison that has not been saved
  // Shows the report when the user wants to see it. Without it, that is not offered.
  std::function<void(const Path&)> view_text;
};

// Asks before replacing a report, and leaves it as it was when the new one cannot be written.
void write_comparison_report(Engine& engine, const ComparisonSettings& settings, const ComparisonRun& run);

}  // namespace quarn

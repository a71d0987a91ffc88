// Counting, summing and listing the marked cells of an editor. Without marked rows in view, all rows shown count.
#pragma once

#include <optional>
#include <string>

#include "editor/document.h"

namespace quarn {

// The display texts of the sum of the marked numeric columns, and of its average per row.
struct MarkedSum {
  std::string sum;
  std::string average;
};

struct SelectionSummary {
  std::string text;                    // one line; empty when no row is shown
  std::optional<MarkedSum> sumnumber;  // nothing without a marked numeric column or without rows
};

// Puts the summary in place of the window's caption, and gives it.
SelectionSummary sumeditdbf(Document& document);

// The totals in full, followed by lists of the marked values. Without a marked numeric column it counts the values of
// the given one. Empty when no row is shown.
std::string selection_report(const Document& document, std::size_t column);

}  // namespace quarn

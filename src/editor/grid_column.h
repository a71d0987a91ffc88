// One column of an editor's grid.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "editor/marks.h"

namespace quarn {

// The values that a column's drop-down list offers.
struct QuickInputList {
  bool restricted = false;  // no other value may be typed
  // Gives nothing when a dynamic list cannot be formed.
  std::function<std::optional<Column>()> values;
};

// While this holds for a row, a formula computes the column's cell, and the user cannot change it.
struct CellLock {
  std::string condition;
  std::string key_pair;
  // The records for which it held when that was last found out, for conditions too costly to test while painting.
  std::optional<RowSet> iifdynamic;
};

struct GridColumn {
  bool bound() const { return !name.empty(); }

  // These two are kept by the Document. A column that has just been inserted has no field yet.
  std::string name;
  std::size_t field = 0;  // its index in the table

  int width = 0;  // in pixels, also while it is hidden; 0 until the window has chosen one
  bool hidden = false;
  ColumnMark mark = ColumnMark::None;
  std::optional<QuickInputList> quick_list;

  // These two follow from the formulas.
  bool computed = false;
  std::optional<CellLock> lock;
};

}  // namespace quarn

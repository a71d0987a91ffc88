// Running an editor's automatic formulas: each item at most once per run, after those whose fields it reads and before
// those that read its own.
#pragma once

#include <string_view>

#include <span>
#include <utility>
#include <vector>

#include "editor/document.h"
#include "editor/formulas/column_formulas.h"

namespace quarn {

class UnfitCells;

// While it lives, the document's formulas open no picture windows.
class WithoutPictures {
 public:
  explicit WithoutPictures(Document& document)
      : permitted_(document.edit.permittoshowpicture), outer_(std::exchange(permitted_, false)) {}
  WithoutPictures(const WithoutPictures&) = delete;
  ~WithoutPictures() { permitted_ = outer_; }

 private:
  bool& permitted_;
  bool outer_;
};

// Takes the formula groups apart again, and finds the columns that they make read-only. To be called whenever the
// groups or the names of fields have changed.
void rebuild_formula_plan(Document& document);

// The items of the plan that a change of the column starts, in their order.
std::vector<std::size_t> items_started_by(const Document& document, std::size_t column);
// The same for entering or adding a row.
std::vector<std::size_t> items_started_by(const Document& document, RowEvent event);

// Runs what a change of those columns in those rows triggers, as one run.
void dozdautocompute(Document& document, std::span<const std::size_t> columns, RowSpan rows);
void dozdautocompute(Document& document, std::size_t column, RowSpan rows);
// Runs what entering or adding the current row triggers. False when that is nothing.
bool dozdautocompute(Document& document, RowEvent event);

enum class Announce { Quietly, EachItem };

// Runs the given items of the plan, and those that depend on them or on which they depend, as one run.
void doautoformula(Document& document, std::span<const std::size_t> items, RowSpan rows,
                   Announce announce = Announce::Quietly);
// Runs every item on those rows.
void run_all_formulas(Document& document, RowSpan rows);

// The current row's export as it will be once the formulas that the column triggers have run.
Table preview_current_row(Document& document, std::size_t column);

// Runs every item on the records of source, as if they followed the given number of rows, and adds them as
// Document::add_records does. Returns the first; kNoRow, after a message, when a number does not fit, or when names
// that arrive without keys cannot take their elements' (pair_arriving_names, whose message names the operation). Given
// unfit, the records are added all the same, with such cells left blank and counted there.
Row apprecordsautocompute(Document& document, const Table& source, Row rows_above, Row before = kNoRow,
                          Row neighbour = kNoRow, UnfitCells* unfit = nullptr, std::string_view operation = "");

}  // namespace quarn

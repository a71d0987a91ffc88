// Formula lists, such as 津贴=工资*0.1,合计=工资+津贴, computed into a table.
#pragma once

#include <optional>
#include <string>

#include "engine/evaluation.h"

namespace quarn {

// How text columns are sized. A new one is as wide as its longest value, or a memo, unless the width is fixed.
struct TextWidth {
  enum class Rule { KeepExisting, GrowExisting, Fixed };
  Rule rule = Rule::KeepExisting;
  int fixed = 0;
};

enum class Selecting {
  PerItem,  // each item tests the condition anew
  Once,     // all items act on the records that met it before the first one ran
};

struct Assignment {
  // Items field=expression between commas. An item without a field is evaluated once, for its effect.
  std::string formulas;
  std::string condition;  // blank for all records
  // Exactly these rows are assigned, in this order, and the condition is ignored.
  std::optional<Rows> rows;
  Linking linking;
  // The key pair for the condition's record sets, where it is not that of linking.
  std::optional<std::string> condition_keys;
  Repeats repeats = Repeats::All;
  Selecting selecting = Selecting::PerItem;
  TextWidth text_width;
  // The record on which an expression's type is found out; by default the first.
  std::optional<Row> probe;
  // Marks the records that fail the condition as deleted.
  bool delete_others = false;
  NonFinite non_finite = NonFinite::PassedOver;
  // Asks before it changes the type or width of a column to make a value fit.
  bool ask_before_repair = false;
  // Writes counts, totals and warnings about keys to the screen log.
  bool log = false;
  // After the last item, tests the condition once more on the records as the items left them, with the record sets
  // that it read before the first: into Assigned::selected_after.
  bool selects_after = false;
};

struct Assigned {
  // False when an item failed. What was assigned before the failure stays, and later items have not run.
  bool completed = false;
  // It failed on a number that is not finite, as NotFinite.
  bool not_finite = false;
  // How many items ran to their end.
  int items = 0;
  // The rows that were selected last, when the run came that far.
  std::optional<Rows> rows;
  // The undeleted rows that meet the condition after a completed run, when asked for.
  std::optional<Rows> selected_after;
};

// Computes the items in order, each over the selected undeleted records, and creates the columns that table lacks.
// Assigning given rows of an existing column costs nothing for the other rows, unless the formula reads record sets.
Assigned assign_formulas(Engine& engine, Table& table, const Assignment& assignment);

// Writes to the screen log how many records a run acts on.
void log_selection(Context& context, std::size_t count, Selecting selecting);

}  // namespace quarn

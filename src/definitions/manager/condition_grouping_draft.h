// The rules of a condition grouping while they are being edited.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/library/definitions_library.h"
#include "platform/table/table.h"

namespace quarn {

// There is always at least one row.
class ConditionGroupingDraft {
 public:
  enum class Transfer { Copy, Move };
  struct Mark {
    int row;
    Transfer transfer;
  };

  explicit ConditionGroupingDraft(std::vector<ComputedField::Rule> rules);

  // Without the rows that are altogether empty.
  std::vector<ComputedField::Rule> rules() const;
  int row_count() const { return static_cast<int>(rows_.size()); }
  const ComputedField::Rule& rule(int row) const { return rows_[row]; }

  void set_condition(int row, std::string_view condition);
  void set_flag(int row, std::string_view flag);
  // row may be row_count().
  void insert_blank(int row);
  void remove(int row);
  // Adds a row for each record of a table with the fields 条件 and 分组标志.
  void append_from(const Table& table);

  // The row that is to be pasted.
  const std::optional<Mark>& mark() const { return mark_; }
  void set_mark(std::optional<Mark> mark) { mark_ = mark; }
  // Overwrites the row with the marked one, which goes if it was marked for moving, and clears the mark. Gives the
  // place that the row then has.
  int paste(int row);

 private:
  std::vector<ComputedField::Rule> rows_;
  std::optional<Mark> mark_;
};

}  // namespace quarn

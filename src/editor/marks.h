// What the user has selected for the editing operations: rows, whole columns or a block. Marks are not saved.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "editor/row_set.h"

namespace quarn {

struct Cell {
  Row record = kNoRow;
  std::size_t column = 0;  // the display position, from 0

  friend bool operator==(const Cell&, const Cell&) = default;
};

// A block is marked in the mode Columns.
enum class MarkMode { None, Rows, Columns };

// Kept with each column.
enum class ColumnMark { None, Whole, Block };

struct BlockHead {
  Cell corner;                // the one set last
  Row first_record = kNoRow;  // the top of the block, once it has two corners

  bool complete() const { return first_record != kNoRow; }
};

enum class CopyKind { Copy, Cut };

// The marks are on the internal clipboard.
struct Copied {
  CopyKind copyorcut = CopyKind::Copy;
  std::string cut_text;  // what the cut of a block put on the desktop's clipboard
};

struct Marks {
  bool has_block() const { return blockhead && blockhead->complete(); }
  // Whether a column with that mark is part of the selection. While rows are marked, all are.
  bool includes(ColumnMark mark) const { return markroworcolumn == MarkMode::Rows || mark != ColumnMark::None; }

  MarkMode markroworcolumn = MarkMode::None;
  RowSet records;  // the marked rows, or those of the block; a hidden record keeps its mark
  std::optional<BlockHead> blockhead;
  std::optional<std::size_t> premarkedcolumn;  // the column last marked as a whole
  Row premarkedrowrecno = kNoRow;              // the record that was current when rows were last marked
  bool hiderowblock = false;                   // the marked rows have been hidden
  std::optional<Copied> copied;
};

}  // namespace quarn

// Tab-separated text from the clipboard, taken apart into cells.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quarn {

class ClipboardText {
 public:
  // Where there is a CR, rows end in it and every LF is dropped. Otherwise an LF ends a row, unless it is inside a
  // quoted cell.
  explicit ClipboardText(std::string_view text);

  // At least 1.
  std::size_t row_count() const { return row_starts_.size() - 1; }
  // That of the widest of the first eight rows.
  std::size_t column_count() const { return column_count_; }
  bool is_single_cell() const { return row_count() == 1 && column_count_ == 1; }
  // Exactly column_count() cells, without the quotes around them.
  std::vector<std::string_view> cells(std::size_t row) const;

  friend bool operator==(const ClipboardText&, const ClipboardText&) = default;

 private:
  std::string_view line(std::size_t row) const;

  std::string text_;                     // with a CR after each row
  std::vector<std::size_t> row_starts_;  // and the end of the text
  std::size_t column_count_ = 1;
};

}  // namespace quarn

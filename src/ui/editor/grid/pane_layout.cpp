/*
 * Turns the document, the style and the viewport's size into rectangles, for a list of rows or a
 * sheet of the current record. Both layouts rest on a ColumnStrip, which runs across in the list
 * and down in the sheet, and works out what is in sight and how far to scroll. Positions in a
 * strip count unhidden columns, while the parts and the document use display positions;
 * Slot::column leads from one to the other.
 */
#include "ui/editor/grid/pane_layout.h"

#include <algorithm>

namespace quarn {
namespace {

constexpr int kMemoLines = 4;

// The unhidden columns, laid end to end in some room: side by side in a list, below each other in a record sheet.
class ColumnStrip {
 public:
  struct Slot {
    std::size_t column;
    int start;
    int size;
  };

  ColumnStrip(const Document& document, int room, const std::function<int(const GridColumn&)>& size_of)
      : columns_(unhidden_columns(document)), room_(room) {
    // Taken once, so that sizes_ runs parallel to columns_ and size_of need not outlive the
    // constructor.
    for (const std::size_t column : columns_) sizes_.push_back(size_of(document.column(column)));
  }

  std::vector<Slot> in_sight(int first) const {
    std::vector<Slot> found;
    int start = 0;
    // The last slot may reach past the room and is not cut: columns of 100 in a room of 250 give
    // slots at 0, 100 and 200.
    for (int index = first; index < count() && start < room_; ++index) {
      found.push_back({columns_[index], start, sizes_[index]});
      start += sizes_[index];
    }
    return found;
  }

  int count() const { return static_cast<int>(columns_.size()); }
  int furthest() const { return count() == 0 ? 0 : first_that_shows(count() - 1); }

  int showing(std::size_t column, int first) const {
    const int index = static_cast<int>(std::ranges::find(columns_, column) - columns_.begin());
    // A hidden column is not found and leaves the scrolling as it was. With three columns of 100
    // and a room of 250, the last one is in sight from 1 or 2, so 0 becomes 1.
    return index == count() ? first : std::clamp(first, first_that_shows(index), index);
  }

 private:
  int first_that_shows(int index) const {
    // The column counts even when it is wider than the room. The result never exceeds index, which
    // keeps the bounds of the clamp in showing() in order.
    int used = sizes_[index];
    while (index > 0 && used + sizes_[index - 1] <= room_) used += sizes_[--index];
    return index;
  }

  std::vector<std::size_t> columns_;
  std::vector<int> sizes_;
  int room_;
};

class ListLayout final : public PaneLayout {
 public:
  ListLayout(const Document& document, const GridStyle& style, QSize size)
      : document_(document),
        row_height_(style.row_height),
        corner_(style.selector_width(), style.natural_row_height()),
        height_(size.height()),
        columns_(document, size.width() - corner_.width(), &GridColumn::width) {}

  std::vector<PlacedPart> parts(ScrollPosition scroll) const override {
    const std::vector<ColumnStrip::Slot> columns = columns_.in_sight(scroll.across);
    std::vector<PlacedPart> parts;
    const auto add_band = [&](GridPart first, GridPart others, Row row, int top, int height) {
      parts.push_back({{first, row}, {0, top, corner_.width(), height}});
      for (const ColumnStrip::Slot& slot : columns) {
        parts.push_back({{others, row, slot.column}, {corner_.width() + slot.start, top, slot.size, height}});
      }
    };

    add_band(GridPart::Corner, GridPart::Header, kNoRow, 0, corner_.height());
    int top = corner_.height();
    for (Row row = scroll.down; row < document_.view().row_count() && top < height_; ++row, top += row_height_) {
      add_band(GridPart::RowSelector, GridPart::Cell, row, top, row_height_);
    }
    if (top < height_) add_band(GridPart::Blank, GridPart::Blank, kNoRow, top, height_ - top);
    return parts;
  }

  ScrollPosition furthest() const override {
    // Any column can be made the first, as the right pane of a split needs.
    return {std::max(0, static_cast<int>(document_.view().row_count()) - page_rows()),
            std::max(0, columns_.count() - 1)};
  }

  ScrollPosition showing_current(ScrollPosition scroll) const override {
    if (const Row row = document_.current_row(); row != kNoRow) {
      // With 7 rows to a page and row 25 current, down is held within 19 to 25. For row 3 the
      // lower bound is -3, and a down of 0 stays 0.
      scroll.down = std::clamp<int>(scroll.down, static_cast<int>(row) + 1 - page_rows(), row);
    }
    return {scroll.down, columns_.showing(document_.current().column, scroll.across)};
  }

  // A row cut off at the bottom is not counted: 180 pixels below the header and rows of 25 give 7.
  // The style's row height must not be zero here.
  int page_rows() const override { return std::max(1, (height_ - corner_.height()) / row_height_); }

 private:
  const Document& document_;
  int row_height_;
  // Must stay above columns_, whose initialiser reads its width.
  QSize corner_;
  int height_;
  ColumnStrip columns_;
};

class SheetLayout final : public PaneLayout {
 public:
  SheetLayout(const Document& document, const GridStyle& style, QSize size)
      : document_(document),
        width_(size.width()),
        name_width_(std::min(style.natural_width(Field::text("", kMaxFieldNameSize)), width_ / 2)),
        fields_(document, size.height(), [&](const GridColumn& column) {
          // An unbound column takes one line, and its field is not looked up.
          const bool is_memo = column.bound() && document.table().field(column.field).is_memo();
          return style.natural_row_height() * (is_memo ? kMemoLines : 1);
        }) {}

  std::vector<PlacedPart> parts(ScrollPosition scroll) const override {
    const Row row = document_.current_row();
    // With no current record the names are still laid out, beside blank values.
    const GridPart value_part = row == kNoRow ? GridPart::Blank : GridPart::Cell;
    std::vector<PlacedPart> parts;
    for (const ColumnStrip::Slot& slot : fields_.in_sight(scroll.down)) {
      parts.push_back({{GridPart::Header, kNoRow, slot.column}, {0, slot.start, name_width_, slot.size}});
      parts.push_back({{value_part, row, slot.column}, {name_width_, slot.start, width_ - name_width_, slot.size}});
    }
    return parts;
  }

  // Scrolling stops once the last field is in sight, unlike in the list, where the last column can
  // become the first.
  ScrollPosition furthest() const override { return {fields_.furthest(), 0}; }

  ScrollPosition showing_current(ScrollPosition scroll) const override {
    return {fields_.showing(document_.current().column, scroll.down), 0};
  }

  int page_rows() const override { return 1; }

 private:
  const Document& document_;
  int width_;
  int name_width_;
  ColumnStrip fields_;
};

}  // namespace

std::unique_ptr<PaneLayout> make_pane_layout(PaneView view, const Document& document, const GridStyle& style,
                                             QSize size) {
  if (view == PaneView::List) return std::make_unique<ListLayout>(document, style, size);
  return std::make_unique<SheetLayout>(document, style, size);
}

std::vector<std::size_t> unhidden_columns(const Document& document) {
  std::vector<std::size_t> columns;
  for (std::size_t column = 0; column < document.columns().size(); ++column) {
    if (!document.column(column).hidden) columns.push_back(column);
  }
  return columns;
}

}  // namespace quarn

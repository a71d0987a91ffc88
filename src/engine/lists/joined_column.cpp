/*
 * Turns the items of a computed list into one column, a text for each record. Each item first
 * becomes a piece holding its values as text, and the pieces then append to the record's text in
 * list order. The result is built as a memo, and the one style that needs a text field narrows it
 * at the end, when the widths are known.
 */
#include "engine/lists/joined_column.h"

#include "engine/extended_fields.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

// What one item adds to the joined texts.
class JoinedPiece {
 public:
  JoinedPiece(const ListItem& item, const Column& values, ListColumns style)
      : literal_(item.literal),
        cells_(altertablefieldc(values)),
        style_(style),
        right_aligned_(values.field().type == FieldType::Number) {
    // Only this style aligns its columns, so the others skip the measuring pass. Number cells 5
    // and 120 give width 3.
    for (Row row = 0; style == ListColumns::JoinedMemo && row < cells_.size(); ++row) {
      width_ = std::max(width_, (right_aligned_ ? trim(cells_.cell(row)) : trim_right(cells_.cell(row))).size());
    }
  }

  void append_to(std::string& text, Row row) const {
    const std::string_view cell = cells_.cell(row);
    if (style_ == ListColumns::JoinedText) {
      text += trim_right(cell);
    } else if (style_ == ListColumns::PackedMemo) {
      text += literal_ ? *literal_ : trim(cell);
    } else {
      // Numbers keep the end of their cell and other values the beginning, so 5 beside 120 becomes
      // two blanks, 5 and the separating blank.
      text.append(right_aligned_ ? cell.substr(cell.size() - width_) : cell.substr(0, width_)).append(" ");
    }
  }

 private:
  std::optional<std::string> literal_;
  Column cells_;
  ListColumns style_;
  bool right_aligned_;
  std::size_t width_ = 1;  // of the longest value
};

// Values beyond kMaxTextWidth are cut; the width is at least 1 even without records.
Column narrowed_to_text(const Column& memos, bool marks_empty) {
  std::size_t width = 1;
  for (Row row = 0; row < memos.size(); ++row) {
    width = std::max(width, trim_right(cut(memos.cell(row), kMaxTextWidth)).size());
  }
  Column texts(Field::text(memos.field().name, static_cast<int>(width)), memos.size());
  for (Row row = 0; row < memos.size(); ++row) {
    // An empty text becomes "_" only when the list has items.
    texts.set_cell(row, marks_empty && memos.cell(row).empty() ? "_" : memos.cell(row));
  }
  return texts;
}

}  // namespace

Column joined_column(const ComputedList& list, const ListMode& mode) {
  std::vector<JoinedPiece> pieces;
  for (const ListItem& item : list.items) pieces.emplace_back(item, list.table.column(item.column), mode.columns);
  Column memos(Field::memo(cut(mode.joined_name, kMaxFieldNameSize)), list.table.row_count());
  std::string text;
  for (Row row = 0; row < memos.size(); ++row) {
    text.clear();
    for (const JoinedPiece& piece : pieces) piece.append_to(text, row);
    memos.set_cell(row, text);
  }
  return mode.columns == ListColumns::JoinedText ? narrowed_to_text(memos, !pieces.empty()) : memos;
}

}  // namespace quarn

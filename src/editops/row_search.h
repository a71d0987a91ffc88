// What an editor's search bar does: finding the next row with a value in one column, or showing only such rows.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "editor/document.h"
#include "editor/lists/drop_down_rows.h"

namespace quarn {

// In the order of the bar's options.
enum class SearchMode { Down, Up, Filter };

// Where, in bytes, the text stands in the cell that was found. Empty for other kinds of match.
struct SearchHit {
  std::size_t start = 0;
  std::size_t length = 0;
};

// The values that the search box offers: the column's quick-input list, or else those of the rows that were shown when
// the search began, also after it has filtered them. Null as for choices_for_cell.
SharedChoices choices_for_search(Document& document, std::size_t column);

class RowSearch {
 public:
  explicit RowSearch(Document& document) : document_(document) {}

  // Starts a new search, for the empty value.
  void start_in(std::size_t column);
  // Its display position; nothing when it has no field, or is gone.
  std::optional<std::size_t> searchcolumn() const;

  SearchMode mode() const { return mode_; }
  // The search goes on from the current row.
  void set_mode(SearchMode mode);
  // After either of these, the search starts from the top again.
  void set_text(std::string_view text);
  void pick(const DropDownRow& row);
  const std::string& text() const { return text_; }
  // That of the search button.
  std::string caption() const;

  // Goes to the next row that matches. At the end it tells the user, turns round and gives nothing.
  std::optional<SearchHit> find_next();
  // Shows the rows that equal any of the chosen values or, without any, the text. Each filter of one search chooses
  // among the same rows.
  void filter(std::span<const DropDownRow> chosen = {});

 private:
  const Column& values() const;
  // Nothing, after a message, when text spells no value of the column's type.
  std::optional<Value> value_of(std::string_view text) const;
  std::optional<SearchHit> match(const Column& column, Row record, const Value& wanted) const;
  std::optional<std::string> condition_for(DropDownRowKind kind, std::string_view text) const;
  void turn_round();

  Document& document_;
  std::string field_;
  SearchMode mode_ = SearchMode::Down;
  std::string text_;
  DropDownRowKind wanted_ = DropDownRowKind::Value;  // or all empty values, or all others
  bool under_way_ = false;                           // the next match is looked for beside the current row
  int searchcnt_ = 0;                                // the matches so far
};

}  // namespace quarn

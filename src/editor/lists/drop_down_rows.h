// The rows of an editor's drop-down list: one page of names or values at a time.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "editor/lists/name_codes.h"
#include "editor/lists/value_choices.h"

namespace quarn {

enum class DropDownRowKind { Name, Value, EmptyValues, NonEmptyValues, PreviousPage, NextPage };

struct DropDownRow {
  bool turns_page() const { return kind == DropDownRowKind::PreviousPage || kind == DropDownRowKind::NextPage; }

  DropDownRowKind kind = DropDownRowKind::Value;
  std::string text;     // as the list shows it
  Value value;          // the value or the name, without trailing blanks
  Row record = kNoRow;  // of a name, in the table where it was looked up
};

// Whether the values follow the rows --(空值) and --(非空值).
enum class EmptinessRows { Without, With };

class DropDownRows {
 public:
  // Both start on the first page.
  explicit DropDownRows(NameMatches names);
  DropDownRows(SharedChoices values, EmptinessRows emptiness);

  bool holds_names() const { return std::holds_alternative<NameMatches>(source_); }
  const std::vector<DropDownRow>& selectxm() const { return rows_; }
  // The position of the name that a digit key picks.
  std::optional<std::size_t> row_of_digit(int digit) const;
  // The position of the first name or value, or of the page row before it.
  std::size_t first_listed() const { return emptiness_ == EmptinessRows::With ? 2 : 0; }

  // Of a list of values: turns to the page that shows the entry, and gives its position among the rows.
  std::size_t show_entry(Row entry);
  // Does what the page row of that kind offers; false when there is none.
  bool turn_page(DropDownRowKind direction);
  // Shows the values whose codes hold the letters typed so far. False, with the same rows, when there are none.
  bool type_letter(char letter);
  // The next letter starts a new code.
  void forget_letters() { list1quickdm_.clear(); }

 private:
  // Fills the rows from the present page of the entries on offer.
  void copyxmdmdbftoselectxm();
  DropDownRow row_for(Row entry) const;

  std::variant<NameMatches, SharedChoices> source_;
  EmptinessRows emptiness_ = EmptinessRows::Without;
  std::optional<Rows> narrowed_;  // the entries that the typed letters have left
  std::string list1quickdm_;      // those letters
  Row page_ = 0;
  std::vector<DropDownRow> rows_;
};

}  // namespace quarn

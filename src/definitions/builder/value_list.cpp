/*
 * Reduces a field to one representative row for each distinct value and turns rows into text on
 * request. The constructor settles the type letter first, since that decides how all_ is filled,
 * and then copies all_ to shown_. Narrowing removes rows from shown_, and dropping the filter
 * restores them from all_. What stands behind a flag is looked up in the definitions or the whole
 * table, whatever the filter.
 */
#include "definitions/builder/value_list.h"

#include <map>

#include "core/text/character_codes.h"
#include "core/text/display_text.h"
#include "core/text/set_references.h"
#include "definitions/builder/context_row.h"
#include "engine/engine.h"
#include "platform/table/distinct_keys.h"
#include "platform/table/sort.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// Of the rows, one for each value, in ascending order.
Rows distinct_rows(const Column& column, Rows rows) {
  // Sorting puts equal keys next to each other, so comparing each key with the one before is
  // enough.
  const Rows sorted = sorted_rows(SortKey{column}, std::move(rows));
  const Column values = column.pick(sorted);
  Rows distinct;
  distinct.reserve(sorted.size());
  std::string scratch[2];  // taken in turns, so that the previous key stays valid
  std::string_view previous;
  for (Row at = 0; at < sorted.size(); ++at) {
    const std::string_view key = key_bytes(values, at, scratch[at % 2]);
    // The test for the first row keeps an empty first value, which would otherwise equal the still
    // empty previous key.
    if (at == 0 || key != previous) distinct.push_back(sorted[at]);
    previous = key;
  }
  return distinct;
}

}  // namespace

// The initialisers of type_ and column_ read table_ and field_, so those two must stay declared
// before them in the class.
ValueList::ValueList(Engine& engine, ContextSet& set, std::string field)
    : engine_(engine),
      table_(set.table()),
      field_(std::move(field)),
      type_(row_type_letter(engine.definitions(), table_, field_)),
      column_(set.values_of(field_)) {
  if (column_ && type_ != 'M') type_ = type_letter(column_->field().value_type());
  // A field that only the target of the formulas has.
  if (type_ == 'U') type_ = 'C';

  if (field_ == record_number_field()) {
    // An empty table still offers one entry, kNoRow, which text_of writes as 0.
    all_ = table_.row_count() == 0 ? Rows{kNoRow} : table_.all_rows();
  } else if (type_ == 'L') {
    all_ = rows_up_to(2);
  } else if (column_ && type_ != 'M') {
    all_ = distinct_rows(*column_, table_.all_rows());
  }
  shown_ = all_;
}

std::string ValueList::description() const {
  const std::map<char, std::string> type_words = {{'N', "N数字型"_gbk}, {'D', "D日期型"_gbk}, {'T', "T时间型"_gbk},
                                                  {'C', "C字符型"_gbk}, {'M', "M备注型"_gbk}, {'L', "L逻辑型"_gbk}};
  // Without a column the width is the number of digits in the row count: 1200 rows give 4.
  const std::size_t width = column_ ? column_->field().standard().width : std::to_string(table_.row_count()).size();
  return field_ + "(字段值类型:"_gbk + type_words.at(type_) + " 长度:"_gbk + std::to_string(width) + ")";
}

std::string ValueList::text_of(Row row) const {
  if (type_ == 'L') return row == 0 ? ".T." : ".F.";
  if (column_) return e_s2(column_->value(row));
  // Rows count from 0 and record numbers from 1, so row 0 reads "1".
  return std::to_string(row == kNoRow ? 0 : row + 1);
}

void ValueList::narrow(char letter) {
  letters_ += letter;
  // Filtering what is already shown is enough: a code that lacks the shorter run of letters cannot
  // contain the longer one. Blanks are taken out of the code so that letters match across them.
  std::erase_if(shown_, [this](Row row) {
    std::string code = character_codes(text_of(row), CharacterCode::PinyinInitial);
    std::erase(code, ' ');
    return !contains(code, letters_);
  });
}

bool ValueList::show_all() {
  if (letters_.empty()) return false;
  letters_.clear();
  shown_ = all_;
  return true;
}

std::string ValueList::behind_flag(std::string_view flag) const {
  if (kind_of_row(field_) == ContextRowKind::ComputedField) return fz3somevalue(engine_.definitions(), field_, flag);
  const auto reference = ExtendedFieldReference::parse(field_);
  const auto grouped = reference ? table_.find(reference->field) : std::nullopt;
  if (!grouped || !column_) return {};

  // Takes the records whose flag reads exactly as given, then the distinct values of the grouped
  // field among them, in ascending order and joined by commas.
  Rows flagged = table_.all_rows();
  std::erase_if(flagged, [&](Row row) { return text_of(row) != flag; });
  std::vector<std::string> values;
  for (const Row row : distinct_rows(table_.column(*grouped), std::move(flagged))) {
    values.push_back(e_s2(table_.value(row, *grouped)));
  }
  return join(values, ",");
}

}  // namespace quarn

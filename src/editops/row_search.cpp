/*
 * Looks for a value in one column, either moving from match to match or filtering the rows.
 * start_in, set_text and pick settle what is wanted and set_mode the direction; find_next walks
 * the shown rows and moves the current record, while filter turns the wanted values into an
 * expression for filtercondi. The two ways compare differently: find_next accepts a text that is
 * part of a cell, filter wants the whole cell to be equal. under_way_ links the calls, as it
 * decides whether a walk begins beside the current row or at an end of the list.
 */
#include "editops/row_search.h"

#include "core/host.h"
#include "editops/filters.h"
#include "editor/input/cell_text.h"
#include "platform/language/expression.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

bool is_emptiness(DropDownRowKind kind) {
  return kind == DropDownRowKind::EmptyValues || kind == DropDownRowKind::NonEmptyValues;
}

std::optional<SearchHit> hit_if(bool matches) { return matches ? std::optional(SearchHit{}) : std::nullopt; }

}  // namespace

SharedChoices choices_for_search(Document& document, std::size_t column) {
  if (document.column(column).quick_list) return choices_for_cell(document, column);
  const Column& values = document.table().column(document.column(column).field);
  // Made from the rows shown at the first call and reused while the field stays the same, so a
  // later filter does not shorten the list.
  SharedChoices& kept = document.attachment<FilterState>().missledbffindsomeone;
  if (!kept || kept->values.field() != values.field()) kept = distinct_choices(values, document.view().shown());
  return kept;
}

void RowSearch::start_in(std::size_t column) {
  // The name is kept and not the position, so the search still finds its column after columns have
  // moved; searchcolumn looks the position up at each call.
  field_ = document_.column(column).name;
  wanted_ = DropDownRowKind::Value;
  set_text("");
  delfilterdbffindsomeone(document_);
}

std::optional<std::size_t> RowSearch::searchcolumn() const {
  return field_.empty() ? std::nullopt : document_.gridexistfieldnumber(field_);
}

void RowSearch::set_mode(SearchMode mode) {
  mode_ = mode;
  // Makes the next walk start beside the current row: after a match at row 5, switching to Up
  // tries row 4 first.
  under_way_ = true;
  searchcnt_ = 0;
}

void RowSearch::set_text(std::string_view text) {
  // The two captions are let through because pick sets wanted_ to an emptiness kind before it
  // calls this; resetting it here would turn that choice into a search for the caption's text.
  if (!begins_with(text, "--(空值)"_gbk) && !begins_with(text, "--(非空值)"_gbk)) wanted_ = DropDownRowKind::Value;
  text_ = text;
  // Undoes the turn at the table's end, so that a new text is sought from the top. Filter mode
  // stays.
  if (mode_ == SearchMode::Up) mode_ = SearchMode::Down;
  under_way_ = false;
  searchcnt_ = 0;
}

void RowSearch::pick(const DropDownRow& row) {
  wanted_ = is_emptiness(row.kind) ? row.kind : DropDownRowKind::Value;
  set_text(is_emptiness(row.kind) ? row.text : row.value.display_text());
}

std::string RowSearch::caption() const {
  if (mode_ == SearchMode::Filter) return "过滤:"_gbk + field_;
  return "搜索:"_gbk + field_ + (searchcnt_ > 0 ? "(" + std::to_string(searchcnt_) + ")" : "");
}

std::optional<SearchHit> RowSearch::find_next() {
  // An emptiness search has no value to parse, so a default Value stands in and match never reads
  // it. Nothing here means that value_of has refused the text, and the current row then stays
  // where it is.
  const std::optional<Value> wanted = is_emptiness(wanted_) ? Value() : value_of(trim(text_));
  if (!wanted) return std::nullopt;

  const Rows& shown = document_.view().shown();
  const Column& column = values();
  const std::ptrdiff_t step = mode_ == SearchMode::Down ? 1 : -1;
  // With 10 shown rows, an upward search starts at row 9 when it is new, and at row 3 when it is
  // under way and the current row is 4.
  std::ptrdiff_t row = mode_ == SearchMode::Down ? 0 : std::ssize(shown) - 1;
  if (under_way_) row = document_.current_row() + step;
  // The index is signed, so a step up from row 0 gives -1 and ends the loop; an empty list never
  // enters it.
  for (; row >= 0 && row < std::ssize(shown); row += step) {
    const std::optional<SearchHit> hit = match(column, shown[row], *wanted);
    if (!hit) continue;
    under_way_ = true;
    ++searchcnt_;
    document_.go_to_record(shown[row]);
    return hit;
  }
  turn_round();
  return std::nullopt;
}

void RowSearch::filter(std::span<const DropDownRow> chosen) {
  std::vector<std::string> alternatives;
  const auto add = [&](DropDownRowKind kind, std::string_view text) {
    if (const auto condition = condition_for(kind, text)) alternatives.push_back(*condition);
  };
  // Without chosen rows the search's own wanted value is used, which may be an emptiness kind set
  // by pick.
  if (chosen.empty()) add(wanted_, trim(text_));
  for (const DropDownRow& row : chosen) {
    add(row.kind, row.value.display_text());
    // The condition just added admits each non-empty value, so the ones chosen after it would add
    // nothing.
    if (row.kind == DropDownRowKind::NonEmptyValues) break;
  }
  // When no text could be turned into a condition, the present filter stays.
  if (!alternatives.empty()) filtercondi(document_, join(alternatives, " or "), FilterUse::Search);
}

const Column& RowSearch::values() const { return document_.table().column(field_); }

std::optional<Value> RowSearch::value_of(std::string_view text) const {
  const ValueType type = values().field().value_type();
  const bool is_moment = type == ValueType::Date || type == ValueType::DateTime;
  // A date text without a digit from 1 to 9, such as a blank one or 0000-00-00, means the empty
  // date and is not parsed, so it brings no message.
  if (is_moment && find_any(text, "123456789") == kNotFound) return Value::empty_of(type);
  const std::optional<Value> value = parse_cell_text(values().field(), text);
  if (!value) document_.context().host.message("“"_gbk + std::string(text) + "”不是字段"_gbk + field_ + "的有效值"_gbk);
  return value;
}

std::optional<SearchHit> RowSearch::match(const Column& column, Row record, const Value& wanted) const {
  if (is_emptiness(wanted_)) return hit_if(column.value(record).empty() == (wanted_ == DropDownRowKind::EmptyValues));
  const Value value = column.value(record);
  if (!wanted.is_text()) return hit_if(value == wanted);
  // Handled apart from the substring search, so that an empty text matches empty cells and not
  // every cell.
  if (wanted.text().empty()) return hit_if(value.empty());
  const std::size_t start = find_text(value.text(), wanted.text());
  if (start == kNotFound) return std::nullopt;
  // For the text "bc" in a cell "abcd" this is start 1, length 2.
  return SearchHit{start, wanted.text().size()};
}

std::optional<std::string> RowSearch::condition_for(DropDownRowKind kind, std::string_view text) const {
  if (is_emptiness(kind)) return (kind == DropDownRowKind::EmptyValues ? "empty(" : "!empty(") + field_ + ")";
  const std::optional<Value> value = value_of(text);
  if (!value) return std::nullopt;
  if (!value->is_text()) return field_ + "==" + to_literal(*value);
  const Field& field = values().field();
  // Trailing blanks are taken off both sides, so padding does not count. A text longer than the
  // field could never be equal and is cut to its width first; the trim comes after, since the cut
  // may leave a blank at the end: "abc def" at width 4 becomes "abc " and then "abc". A memo is
  // not cut to a width.
  return "rtrim(" + field_ + ")==" + to_literal(trim_right(field.is_memo() ? text : cut(text, field.width)));
}

void RowSearch::turn_round() {
  // Kept apart from mode_, which is reversed below, because the last step still needs the old
  // direction.
  const bool at_end = mode_ == SearchMode::Down;
  document_.context().host.message("报告:已到"_gbk + (at_end ? "表尾"_gbk : "表头"_gbk) + "\r" +
                                   "按任意键反向搜索"_gbk);
  mode_ = at_end ? SearchMode::Up : SearchMode::Down;
  // The reversed walk thus starts on the end row itself and tests it again, where one under way
  // would skip it.
  under_way_ = false;
  searchcnt_ = 0;
  const Rows& shown = document_.view().shown();
  if (!shown.empty()) document_.go_to_record(at_end ? shown.back() : shown.front());
}

}  // namespace quarn

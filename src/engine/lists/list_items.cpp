/*
 * Computes the items of an expression list into columns of a working copy of the table. Each item
 * loses its marks and sort options, gets a column name, and is then either read from a field as it
 * stands or assigned by a formula. Items are handled from left to right on the same copy, so a
 * later one can read what an earlier one computed, and names already given affect the names that
 * follow.
 */
#include "engine/lists/list_items.h"

#include <fmt/format.h>

#include "core/text/identifiers.h"
#include "core/text/marks.h"
#include "core/text/scanning.h"
#include "engine/failure.h"
#include "engine/table_union.h"
#include "platform/table/key_index.h"

namespace quarn {
namespace {

constexpr std::size_t kRepeatedNameStem = 6;
constexpr std::size_t kCountedNameStem = 7;
constexpr int kAppearanceWidth = 12;

// Takes the sort options off the end of text.
void take_suffixes(std::string_view& text, ListItem& item) {
  const std::pair<std::string_view, bool*> options[] = {
      {"[/D]", &item.descending}, {"[/C]", &item.ignores_case}, {"[/B]", &item.by_strokes}};
  // The search restarts after each option found, so they may stand in any order: x[/C][/D] loses
  // [/D] first, then [/C].
  for (const auto& [suffix, option] : options) {
    if (!ends_with(text, suffix, Case::Ignore)) continue;
    *option = true;
    text = trim_right(text.substr(0, text.size() - suffix.size()));
    return take_suffixes(text, item);
  }
}

// True only when one literal spans the whole text: "a"+"b" ends its first literal too early.
bool is_quoted(std::string_view text) { return SpanScanner(text).quoted_end(0) == text.size(); }

// Numbers each value by the record where it first occurs, counted from 1: b, b, a gives 1, 1, 3,
// so the numbers can have gaps.
Column first_appearances(const Column& values, std::string_view name) {
  const Rows first = KeyIndex(values).partners(values);
  Column numbers(Field::number(name, kAppearanceWidth), values.size());
  for (Row row = 0; row < values.size(); ++row) numbers.set_number(row, std::int64_t{first[row]} + 1);
  return numbers;
}

// Collects the items one at a time through add; take moves the result out and so comes last. The
// source table is held by reference and must outlive the computer. Fields are looked up there,
// while formulas run on the working copy in result_.
class ListComputer {
 public:
  ListComputer(Engine& engine, const Table& table, TextWidth::Rule rule)
      : engine_(engine), source_(table), rule_(rule), result_{table, {}} {}

  void add(std::string_view text, int position) {
    ListItem item{.text = std::string(text), .index = static_cast<std::size_t>(position - 1)};
    take_mark(text, '*');
    const bool by_appearance = take_mark(text, '%');
    text = trim(text);
    take_suffixes(text, item);
    // An empty item is dropped without counting as left out, but its position stays used.
    if (text.empty()) return;
    // A literal with a {{ template has no fixed text, so it is left to be computed.
    if (is_quoted(text) && !contains(text, "{{")) item.literal = text.substr(1, text.size() - 2);

    const Target target = target_of(text, std::to_string(position));
    // An item that cannot be computed is only counted, and the rest of the list goes on.
    if (target.expression && !compute(target)) {
      ++result_.left_out;
      return;
    }
    item.column = target.column;
    item.expression = trim(target.expression.value_or(target.column));
    if (by_appearance) {
      item.appearance_column = "_pxxh" + std::to_string(position);
      put_column(result_.table, first_appearances(result_.table.column(item.column), item.appearance_column));
    }
    result_.items.push_back(std::move(item));
  }

  ComputedList take() { return std::move(result_); }

 private:
  struct Target {
    std::string column;
    std::optional<std::string> expression;  // nothing for a field that is used as it is
  };

  Target target_of(std::string_view text, const std::string& position) {
    const std::string written(text);
    if (const auto field = source_.find(text)) {
      // The second use of a field named quantity gets the column _quanti1, the third _quanti2.
      const int earlier_uses = uses_[*field]++;
      if (earlier_uses > 0) {
        return {unused("_" + std::string(cut(text, kRepeatedNameStem)) + std::to_string(earlier_uses)), written};
      }
      // An earlier item has taken this field's name: in price=price*2,price the second item goes
      // to price001 and reads the computed price.
      if (is_given(text)) return {unused(written), written};
      // The trimmed text replaces the memo under the same name, in the working copy only.
      if (source_.field(*field).type == FieldType::Memo) return {written, "trim(" + written + ")"};
      return {written, std::nullopt};
    }
    const std::size_t equals = text.find('=');
    if (const std::string_view name = trim(text.substr(0, equals)); equals != kNotFound && isvariable(name)) {
      const std::string column(cut(name, kMaxFieldNameSize));
      return {is_given(column) ? unused(column) : column, written.substr(equals + 1)};
    }
    return {unused((is_quoted(text) ? "_____BC" : "____ABC") + position), written};
  }

  bool is_given(std::string_view name) const {
    return std::ranges::any_of(result_.items,
                               [&](const ListItem& item) { return equal_ignoring_case(item.column, name); });
  }

  // wanted, or its beginning with a counter when a field has that name.
  std::string unused(const std::string& wanted) const {
    // The stem of 7 and three digits keep a numbered name within 10 up to counter 999.
    std::string name = wanted;
    for (int counter = 1; result_.table.find(name); ++counter) {
      name = std::string(cut(wanted, kCountedNameStem)) + fmt::format("{:03}", counter);
    }
    return name;
  }

  bool compute(const Target& target) {
    // The formula runs on a copy that replaces the table only on success, so a failed item leaves
    // no half-made column behind.
    Table attempt = result_.table;
    const Assignment assignment{.formulas = target.column + "=(" + *target.expression + ")",
                                .text_width = {rule_},
                                .non_finite = NonFinite::Fails};
    const std::size_t not_finite_before = engine_.not_finite_failures;
    const Assigned assigned = assign_formulas(engine_, attempt, assignment);
    // Also when what it reads, a set's column, a set or a template, failed on such a number.
    if (assigned.not_finite || (!assigned.completed && engine_.not_finite_failures != not_finite_before)) {
      // Unlike other failures, this one ends the whole list instead of leaving out the item.
      throw NotFinite();
    }
    if (!assigned.completed || assigned.items == 0) return false;
    result_.table = std::move(attempt);
    return true;
  }

  Engine& engine_;
  const Table& source_;
  TextWidth::Rule rule_;
  ComputedList result_;
  std::map<std::size_t, int> uses_;  // by field of the source
};

}  // namespace

ComputedList compute_list(Engine& engine, const Table& table, std::string_view list, TextWidth::Rule rule) {
  list = trim(list);
  take_mark(list, ',');
  ListComputer computer(engine, table, rule);
  int position = 0;
  for (const std::string_view text : split_top_level(list)) computer.add(trim(text), ++position);
  ComputedList result = computer.take();
  // A blank list gives a result without items, but a list with text must yield at least one.
  if (result.items.empty() && !is_blank(list)) throw Failed();
  return result;
}

}  // namespace quarn

#include "engine/functions/lookup/value_table.h"

#include <algorithm>

#include "core/text/display_text.h"
#include "core/text/scanning.h"
#include "engine/functions/wildcard_transform.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr char kLiteralComma = '\x0B';

std::string with_escapes_marked(std::string_view list) {
  std::string marked = replace_all(list, "{$?$}", {&kLiteralQuestionMark, 1});
  marked = replace_all(marked, "{$*$}", {&kLiteralStar, 1});
  return replace_all(marked, "{$,$}", {&kLiteralComma, 1});
}

SortedItems sorted_items(std::string_view list, ValueType type, Collation collation) {
  std::vector<Value> items;
  for (const std::string_view item : split_top_level(trim(list))) {
    items.push_back(type == ValueType::Number ? Value(Decimal::parse_prefix(item)) : Value(item));
  }
  return SortedItems(std::move(items), collation);
}

std::vector<PatternItem> pattern_items(std::string_view list) {
  if (list.ends_with(',')) list.remove_suffix(1);
  const std::vector<std::string_view> items = split(list, ",");
  return {items.begin(), items.end()};
}

}  // namespace

ValueTable::ValueTable(std::string_view list, std::optional<std::string_view> results, Collation collation)
    : list_(with_escapes_marked(list)), collation_(collation) {
  if (!results) return;
  const std::string marked = with_escapes_marked(*results);
  const std::vector<std::string_view> items = split(marked, ",");
  results_.emplace(items.begin(), items.end());
}

Value ValueTable::exact(const Value& value) {
  if (value.is_number()) return nearest(value, Nearest::Equal);
  if (positions_.empty()) {
    std::size_t position = 0;
    for (const std::string_view item : split(list_, ",")) positions_.try_emplace(std::string(item), ++position);
  }
  const auto found = positions_.find(e_s2(value));
  return answer(found != positions_.end() ? found->second : 0);
}

Value ValueTable::nearest(const Value& value, Nearest nearest) {
  const Value sought = value.is_number() ? Value(value.number().rounded(value.number().shown())) : Value(e_s2(value));
  std::optional<SortedItems>& items = sought.is_number() ? numbers_ : texts_;
  if (!items) items = sorted_items(list_, sought.type(), collation_);
  return answer(items->seekoutbds(sought, nearest));
}

Value ValueTable::by_pattern(const Value& value, const ReportFailure& report) {
  if (patterns_.empty()) patterns_ = pattern_items(list_);
  std::string text = protect_wildcards(e_s2(value));
  std::ranges::replace(text, ',', kLiteralComma);
  for (std::size_t i = 0; i < patterns_.size(); ++i) {
    if (!reported_ && patterns_[i].has_nested_enumeration()) {
      reported_ = true;
      report("目前不允许出现{$ ...$}表达式的嵌套,请修改"_gbk);
    }
    if (const std::optional<PatternChoice> match = patterns_[i].match(text)) return answer(i + 1, text, *match);
  }
  return answer(0);
}

Value ValueTable::answer(std::size_t position, std::string_view value, const PatternChoice& match) const {
  if (!results_) return position;
  if (position == 0 || position > results_->size()) return "";
  std::string result = restore_wildcards(filled_result((*results_)[position - 1], value, match));
  std::ranges::replace(result, kLiteralComma, ',');
  return result;
}

}  // namespace quarn

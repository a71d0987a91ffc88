// The comma lists of 字符值查表, prepared once for looking up many values.
//
// In both lists {$?$}, {$*$} and {$,$} write an ordinary "?", "*" and ",". Items are not trimmed. A value counts as its
// display text, without trailing blanks.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/functions/lookup/pattern_item.h"
#include "engine/functions/lookup/sorted_items.h"

namespace quarn {

using ReportFailure = std::function<void(std::string_view message)>;

// Each look-up gives the position of the matching item, from 1, or 0. With a list of results it gives the result at
// that position instead, or an empty text.
class ValueTable {
 public:
  ValueTable(std::string_view list, std::optional<std::string_view> results, Collation collation);

  // The first equal item. A number is compared with what the items are as numbers, here and in nearest().
  Value exact(const Value& value);
  Value nearest(const Value& value, Nearest nearest);
  // The first item whose pattern matches. A faulty item is reported when the first look-up reaches one.
  Value by_pattern(const Value& value, const ReportFailure& report);

 private:
  Value answer(std::size_t position, std::string_view value = {}, const PatternChoice& match = {}) const;

  std::string list_;
  std::optional<std::vector<std::string>> results_;
  Collation collation_;

  // Each is made when a look-up first needs it.
  std::unordered_map<std::string, std::size_t> positions_;
  std::optional<SortedItems> numbers_;
  std::optional<SortedItems> texts_;
  std::vector<PatternItem> patterns_;
  bool reported_ = false;
};

}  // namespace quarn

#include "engine/functions/lookup/pattern_item.h"

#include <algorithm>
#include <charconv>

#include "engine/functions/wildcard_transform.h"
#include "platform/files/walk.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

// Adds the exclusions of item to exclusions, and gives its main pattern.
std::string_view split_off_exclusions(std::string_view item, std::vector<EnumeratedPattern>& exclusions) {
  if (is_blank(item)) return {};
  for (std::size_t at = item.size(); (at = find_last_text(item.substr(0, at), "!!")) != kNotFound;) {
    const std::string exclusion(item.substr(at + 2));
    const bool inside_enumeration = count_occurrences(exclusion, "{$") != count_occurrences(exclusion, "$}");
    if (inside_enumeration) continue;
    if (!exclusion.empty()) exclusions.emplace_back(has_wildcards(exclusion) ? exclusion : "*" + exclusion + "*");
    item = item.substr(0, at);
  }
  return item;
}

std::string with_options_in_order(std::string_view result, const std::vector<std::string_view>& options) {
  const std::vector<std::string_view> pieces = split(result, "{$$}");
  std::string filled;
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
    const bool passed_over = pieces[i].ends_with("!!");
    filled += pieces[i].substr(0, pieces[i].size() - (passed_over ? 2 : 0));
    if (!passed_over && i < options.size()) filled += options[i];
  }
  return filled.append(pieces.back());
}

std::string with_numbered_options(std::string_view result, const std::vector<std::string_view>& options) {
  std::string filled;
  for (std::size_t open; (open = find_text(result, "{$")) != kNotFound;) {
    const std::string_view inside = result.substr(open + 2);
    std::size_t number = 0;
    const std::size_t digits =
        std::from_chars(inside.data(), inside.data() + inside.size(), number).ptr - inside.data();
    const bool is_place = digits > 0 && inside.substr(digits).starts_with("$}");
    filled += result.substr(0, is_place ? open : open + 2);
    if (is_place && number >= 1 && number <= options.size()) filled += options[number - 1];
    result = inside.substr(is_place ? digits + 2 : 0);
  }
  return filled.append(result);
}

}  // namespace

PatternItem::PatternItem(std::string_view text)
    : main_text_(split_off_exclusions(text, exclusions_)),
      main_(main_text_),
      whole_value_(main_.has_enumerations() || has_wildcards(main_text_)) {}

bool PatternItem::has_nested_enumeration() const {
  return main_.nested() || std::ranges::any_of(exclusions_, &EnumeratedPattern::nested);
}

std::optional<PatternChoice> PatternItem::match(std::string_view value) const {
  for (const EnumeratedPattern& exclusion : exclusions_) {
    if (exclusion.test_enummyasmyb(value)) return std::nullopt;
  }
  if (whole_value_) return main_.peek_enummya(value);
  if (main_text_.empty() || contains(value, main_text_)) return PatternChoice();
  return std::nullopt;
}

std::string filled_result(std::string_view result, std::string_view value, const PatternChoice& match) {
  std::string filled = match.options.empty() ? std::string(result) : with_options_in_order(result, match.options);
  if (!has_wildcards(match.pattern) || !has_wildcards(filled)) return filled;
  return with_numbered_options(transtringwildcardto(value, match.pattern, filled), match.options);
}

}  // namespace quarn

// One item of a list of patterns: a main pattern, then any exclusions, each behind "!!".
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/functions/lookup/enumerated_pattern.h"

namespace quarn {

// A blank item matches every value. A main pattern with wildcards or enumerations, or an exclusion with wildcards, must
// match the whole value; any other only has to occur in it.
class PatternItem {
 public:
  explicit PatternItem(std::string_view text);

  bool has_nested_enumeration() const;
  // The pattern that matched; an empty one where the item only had to occur.
  std::optional<PatternChoice> match(std::string_view value) const;

 private:
  std::vector<EnumeratedPattern> exclusions_;
  std::string main_text_;
  EnumeratedPattern main_;
  bool whole_value_;
};

// result with the options and the wildcard texts of the match put in:
//   {$$}      the option of the next enumeration; !!{$$} passes over one
//   {$2$}     the option of the second enumeration, when the pattern and result both hold a wildcard
// and the wildcards as transtringwildcardto fills them.
std::string filled_result(std::string_view result, std::string_view value, const PatternChoice& match);

}  // namespace quarn

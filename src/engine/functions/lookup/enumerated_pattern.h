// A wildcard pattern that may hold enumerations: "{$正|副|$}科长*" stands for three patterns.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarn {

// One of the patterns, and the option that each enumeration gave to it.
struct PatternChoice {
  std::string pattern;
  std::vector<std::string_view> options;
};

class EnumeratedPattern {
 public:
  struct Option {
    std::string text;
    // Written after the text, each behind "!!". The option is refused when one of them would match in its place.
    std::vector<std::string> exclusions;
  };

  // An empty option comes last, however often and wherever it is written.
  explicit EnumeratedPattern(std::string_view text) { parse_myasmyb(text); }

  // One enumeration stands inside another. From there on the text was taken as it is.
  bool nested() const { return nested_; }
  bool has_enumerations() const { return !enumerations_.empty(); }

  // Whether any of the patterns matches the whole value.
  bool test_enummyasmyb(std::string_view value) const;
  // The matching pattern with the fewest empty options and the shortest early stars; of equals the first, counting with
  // the last enumeration fastest. Its options are views of this object.
  std::optional<PatternChoice> peek_enummya(std::string_view value) const;

 private:
  class Search;

  void parse_myasmyb(std::string_view text);

  std::vector<std::vector<Option>> enumerations_;
  // The text before each enumeration, and that after the last.
  std::vector<std::string> between_;
  // For each of those, all the text from it on, with a star for each enumeration.
  std::vector<std::string> open_ends_;
  bool nested_ = false;
};

}  // namespace quarn

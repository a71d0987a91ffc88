#include "engine/functions/lookup/enumerated_pattern.h"

#include <fmt/format.h>

#include <algorithm>
#include <list>

#include "engine/functions/wildcard_transform.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

// Sorts after any length that a star can take.
constexpr std::string_view kEmptyOptionScore = "98765432";
constexpr std::size_t kRememberedBytes = 8192;

std::vector<EnumeratedPattern::Option> options_of(std::string_view enumeration) {
  std::vector<EnumeratedPattern::Option> options;
  const std::vector<std::string_view> written = split(enumeration, "|");
  for (const std::string_view option : written) {
    if (option.empty()) continue;
    const std::vector<std::string_view> parts = split(option, "!!");
    options.push_back({std::string(parts.front()), {parts.begin() + 1, parts.end()}});
    std::erase(options.back().exclusions, "");
  }
  if (options.size() < written.size()) options.emplace_back();
  return options;
}

// The number of stars in pattern, where those in a row count as one.
std::size_t star_count(std::string_view pattern) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < pattern.size(); ++at) count += pattern[at] == '*' && pattern.substr(at, 2) != "**";
  return count;
}

// The score of a match, or nothing when it is not lower, as a text, than best. Star by star, the number of empty
// options before it weighs first, then the length of what it takes from value.
std::optional<std::string> transtringwildcardto22(std::string_view value, std::string_view pattern,
                                                  const std::vector<std::size_t>& empty_options,
                                                  const std::optional<std::string>& best) {
  std::string score;
  const auto beaten = [&] { return best && score >= *best; };
  const std::vector<std::string_view> stars = wildcard_texts(value, pattern).stars;
  for (std::size_t star = 0; star < stars.size() && !beaten(); ++star) {
    for (std::size_t i = 0; i < empty_options[star]; ++i) score += kEmptyOptionScore;
    score += fmt::format("{:8}", stars[star].size());
  }
  if (beaten()) return std::nullopt;
  return score;
}

}  // namespace

// Walks the combinations of options, leaving out all that begin with a choice that cannot match.
class EnumeratedPattern::Search {
 public:
  enum class Goal { AnyMatch, BestMatch };

  Search(const EnumeratedPattern& source, std::string_view value, Goal goal)
      : source_(source), value_(value), goal_(goal) {}

  std::optional<PatternChoice> run() {
    if (matches_wildcards(source_.open_ends_.front(), value_)) extend(source_.between_.front());
    return std::move(best_);
  }

 private:
  // start is the pattern up to the next enumeration.
  void extend(const std::string& start) {
    const std::size_t index = chosen_.size();
    if (index == source_.enumerations_.size()) return consider(start);
    const auto fits = [&](const std::string& text) {
      return matches_wildcards(start + text + source_.open_ends_[index + 1], value_);
    };
    for (const Option& option : source_.enumerations_[index]) {
      if (finished()) return;
      if (!fits(option.text) || std::ranges::any_of(option.exclusions, fits)) continue;
      chosen_.push_back({option.text, star_count(start)});
      extend(start + option.text + source_.between_[index + 1]);
      chosen_.pop_back();
    }
  }

  // No score is lower than the empty one of a pattern without stars.
  bool finished() const { return best_ && (goal_ == Goal::AnyMatch || best_score_ == ""); }

  void consider(const std::string& pattern) {
    if (!remember(pattern)) return;
    std::vector<std::size_t> empty_options(star_count(pattern) + 1);
    for (const Chosen& option : chosen_) empty_options[option.stars_before] += option.text.empty();
    std::optional<std::string> score = transtringwildcardto22(value_, pattern, empty_options, best_score_);
    if (!score) return;
    best_score_ = std::move(score);
    best_ = PatternChoice{pattern};
    for (const Chosen& option : chosen_) best_->options.push_back(option.text);
  }

  // False for a pattern that other options have spelled lately.
  bool remember(const std::string& pattern) {
    if (std::ranges::find(remembered_, pattern) != remembered_.end()) return false;
    remembered_.push_back(pattern);
    remembered_bytes_ += pattern.size();
    for (; remembered_bytes_ > kRememberedBytes; remembered_.pop_front())
      remembered_bytes_ -= remembered_.front().size();
    return true;
  }

  struct Chosen {
    std::string_view text;
    std::size_t stars_before;
  };

  const EnumeratedPattern& source_;
  std::string_view value_;
  Goal goal_;
  std::vector<Chosen> chosen_;
  std::list<std::string> remembered_;
  std::size_t remembered_bytes_ = 0;
  std::optional<PatternChoice> best_;
  std::optional<std::string> best_score_;
};

void EnumeratedPattern::parse_myasmyb(std::string_view text) {
  for (std::size_t open; (open = find_text(text, "{$")) != kNotFound;) {
    const std::size_t close = find_text(text, "$}", open + 2);
    if (close == kNotFound) break;
    const std::string_view enumeration = text.substr(open + 2, close - open - 2);
    nested_ = contains(enumeration, "{$");
    if (nested_) break;
    between_.emplace_back(text.substr(0, open));
    enumerations_.push_back(options_of(enumeration));
    text.remove_prefix(close + 2);
  }
  between_.emplace_back(text);
  for (std::size_t i = 0; i < between_.size(); ++i) open_ends_.push_back(join(std::span(between_).subspan(i), "*"));
}

bool EnumeratedPattern::test_enummyasmyb(std::string_view value) const {
  return Search(*this, value, Search::Goal::AnyMatch).run().has_value();
}

std::optional<PatternChoice> EnumeratedPattern::peek_enummya(std::string_view value) const {
  return Search(*this, value, Search::Goal::BestMatch).run();
}

}  // namespace quarn

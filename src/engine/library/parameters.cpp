#include "engine/library/parameters.h"

#include <algorithm>
#include <set>

#include "core/text/scanning.h"

namespace quarn {
namespace {

constexpr std::string_view kUnfilledMark = "\x05\x13";

std::vector<std::string_view> items_of(std::string_view list) {
  return split_top_level(list.substr(1, list.size() - 2));
}

struct Piece {
  std::string text;
  bool substituted = false;
};

std::vector<Piece> substitute(const std::vector<Piece>& pieces, const ParameterBinding& binding) {
  const std::string value = is_blank(binding.actual) ? std::string(kUnfilledMark) + binding.formal : binding.actual;
  std::vector<Piece> result;
  for (const Piece& piece : pieces) {
    if (piece.substituted) {
      result.push_back(piece);
      continue;
    }
    for (const std::string_view between : split(piece.text, binding.formal)) {
      result.push_back({std::string(between)});
      result.push_back({value, true});
    }
    result.pop_back();
  }
  return result;
}

// The position behind the closing bracket of the innermost record set that holds `at`, between its brackets or in its
// conditions; kNotFound when none does.
std::size_t end_of_set_around(std::string_view masked, std::size_t at) {
  SpanScanner scanner(masked);
  std::size_t innermost = kNotFound;
  for (std::size_t open = masked.find(kSetOpenMask); open < at; open = masked.find(kSetOpenMask, open + 1)) {
    const std::size_t behind_set = scanner.skip_group(open);
    std::size_t end = behind_set;
    while (stands_at(masked, end, "(")) end = scanner.skip_group(end);
    if (at < end) innermost = behind_set;
  }
  return innermost;
}

// Removes the marks, and writes (.f.) behind the record set that uses each.
std::string empty_marked_sets(std::string_view text) {
  const std::string masked = mask_set_brackets(text);
  std::set<std::size_t, std::greater<>> set_ends;
  for (std::size_t at = masked.find(kUnfilledMark); at != kNotFound; at = masked.find(kUnfilledMark, at + 1)) {
    if (const std::size_t end = end_of_set_around(masked, at); end != kNotFound) set_ends.insert(end);
  }
  std::string result = masked;
  for (const std::size_t end : set_ends) result.insert(end, "(.f.)");
  return unmask_set_brackets(replace_all(result, kUnfilledMark, ""));
}

}  // namespace

ParameterisedName takenamebeforep(std::string_view text) {
  text = trim_right(text);
  if (!text.ends_with(')')) return {text, {}};
  const std::size_t open = unclosed_bracket(text.substr(0, text.size() - 1), "(", ")");
  if (open == kNotFound) return {text, {}};
  return {text.substr(0, open), text.substr(open)};
}

std::vector<ParameterBinding> asortpsm1psm2(std::string_view formal_list, std::string_view actual_list) {
  if (formal_list.size() < 2 || actual_list.size() < 2) return {};
  const std::vector<std::string_view> formals = items_of(formal_list);
  std::vector<std::string_view> actuals = items_of(actual_list);
  actuals.resize(formals.size());

  std::vector<ParameterBinding> bindings;
  for (std::size_t i = 0; i < formals.size(); ++i) {
    bindings.push_back({std::string(formals[i]), std::string(actuals[i])});
  }
  std::ranges::stable_sort(bindings, std::greater(), [](const auto& binding) { return binding.formal.size(); });
  return bindings;
}

std::string replps2instr(std::string_view text, const std::vector<ParameterBinding>& bindings) {
  std::vector<Piece> pieces{{std::string(text)}};
  for (const ParameterBinding& binding : bindings) {
    if (!is_blank(binding.formal)) pieces = substitute(pieces, binding);
  }
  std::string result;
  for (const Piece& piece : pieces) result += piece.text;
  return contains(result, kUnfilledMark) ? empty_marked_sets(result) : result;
}

std::string with_actual_values(std::string_view text, std::string_view defined_name, std::string_view actual_list) {
  return replps2instr(text, asortpsm1psm2(takenamebeforep(defined_name).list, actual_list));
}

}  // namespace quarn

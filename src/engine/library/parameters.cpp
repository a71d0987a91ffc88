#include "engine/library/parameters.h"

#include <algorithm>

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

// Removes the marks, and writes (.f.) behind the innermost record set around each.
std::string empty_marked_sets(std::string_view text) {
  const std::string masked = mask_set_brackets(text);
  std::vector<bool> open_sets;  // whether each holds a mark
  std::string result;
  for (std::size_t at = 0; at < masked.size(); ++at) {
    if (stands_at(masked, at, kUnfilledMark)) {
      if (!open_sets.empty()) open_sets.back() = true;
      at += kUnfilledMark.size() - 1;
      continue;
    }
    result += masked[at];
    if (masked[at] == kSetOpenMask) open_sets.push_back(false);
    if (masked[at] == kSetCloseMask && !open_sets.empty()) {
      if (open_sets.back()) result += "(.f.)";
      open_sets.pop_back();
    }
  }
  return unmask_set_brackets(result);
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

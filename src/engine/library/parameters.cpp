#include "engine/library/parameters.h"

#include <algorithm>
#include <optional>
#include <set>

#include "core/text/identifiers.h"
#include "core/text/scanning.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr std::string_view kUnfilledMark = "\x05\x13";

std::vector<std::string_view> items_of(std::string_view list) {
  return split_top_level(list.substr(1, list.size() - 2));
}

// The beginnings of references to definitions, whose names are never parameters.
const std::vector<std::string>& reference_prefixes() {
  static const std::vector<std::string> prefixes{"[条件."_gbk,  "[字段."_gbk,  "<<记录集."_gbk,
                                                 "[*条件."_gbk, "[*字段."_gbk, "<<*记录集."_gbk};
  return prefixes;
}

// The position behind the prefix and name of a definition reference at `at`, or kNotFound when none begins there.
std::size_t end_of_reference_name(std::string_view text, std::size_t at) {
  if (text[at] != '[' && text[at] != '<') return kNotFound;
  for (const std::string& prefix : reference_prefixes()) {
    if (!stands_at(text, at, prefix)) continue;
    std::size_t end = at + prefix.size();
    while (end < text.size() && (name_character_at(text, end) || text[end] == '.')) end += char_size(text, end);
    return end;
  }
  return kNotFound;
}

// Whether word, standing between two dots, reads as a logical value or a dotted operator.
bool is_dotted_word(std::string_view text, std::size_t at, std::size_t end) {
  if (at == 0 || text[at - 1] != '.' || !stands_at(text, end, ".")) return false;
  const std::string word = upper(text.substr(at, end - at));
  return word == "T" || word == "F" || word == "AND" || word == "OR" || word == "NOT";
}

// The binding whose formal is written at `at` as a whole name, ignoring case; the longest when several are.
const ParameterBinding* formal_at(std::string_view text, std::size_t at,
                                  const std::vector<ParameterBinding>& bindings) {
  if (name_character_before(text, at)) return nullptr;
  for (const ParameterBinding& binding : bindings) {
    const std::string_view formal = trim(binding.formal);
    if (formal.empty() || !begins_with(text.substr(at), formal, Case::Ignore)) continue;
    const std::size_t end = at + formal.size();
    if (!name_character_at(text, end) && !is_dotted_word(text, at, end)) return &binding;
  }
  return nullptr;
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

// What stands in for a formal written so: its value, or, when it has none, the mark and the formal as written.
std::string value_for(const ParameterBinding& binding, std::string_view written) {
  return is_blank(binding.actual) ? std::string(kUnfilledMark).append(written) : binding.actual;
}

// Replaces every occurrence of each formal in text, in any case and inside longer names too, longest formal first;
// what has been put in is not searched again.
void append_replaced_everywhere(std::string_view text, const std::vector<ParameterBinding>& longest_first,
                                std::string& result) {
  struct Piece {
    std::string text;
    bool value = false;
  };
  std::vector<Piece> pieces{{std::string(text)}};
  for (const ParameterBinding& binding : longest_first) {
    const std::string_view formal = trim(binding.formal);
    if (formal.empty()) continue;
    std::vector<Piece> replaced;
    for (Piece& piece : pieces) {
      if (piece.value) {
        replaced.push_back(std::move(piece));
        continue;
      }
      std::size_t done = 0;
      for (std::size_t at; (at = find_text(piece.text, formal, done, Case::Ignore)) != kNotFound;
           done = at + formal.size()) {
        replaced.push_back({piece.text.substr(done, at - done)});
        replaced.push_back({value_for(binding, std::string_view(piece.text).substr(at, formal.size())), true});
      }
      replaced.push_back({piece.text.substr(done)});
    }
    pieces = std::move(replaced);
  }
  for (const Piece& piece : pieces) result += piece.text;
}

// The end of the double-quoted literal at `at`, whose {{…}} templates may hold quotes of their own; kNotFound when
// there is none.
std::size_t end_of_template_literal(SpanScanner& scanner, std::string_view text, std::size_t at) {
  for (std::size_t from = at + 1;;) {
    const std::size_t quote = text.find('"', from);
    const std::size_t opening = find_text(text.substr(0, quote), "{{", from);
    if (opening == kNotFound) return quote == kNotFound ? kNotFound : quote + 1;
    from = scanner.bracket_end(opening, "{{", "}}");
    if (from == kNotFound) return scanner.quoted_end(at);
  }
}

// The end of the table name that follows the "<<" at `at`, just before its ">>"; kNotFound when another record set
// or anything but a name stands there.
std::size_t end_of_table_name(std::string_view text, std::size_t at) {
  if (!stands_at(text, at, "<<")) return kNotFound;
  for (std::size_t end = at + 2; end < text.size(); end += char_size(text, end)) {
    if (stands_at(text, end, ">>")) return end;
    if (stands_at(text, end, "<<") || text[end] == '"' || text[end] == '\'') return kNotFound;
  }
  return kNotFound;
}

// The record count reads its argument as a record set, so a plain name there is a table's name, as between << and >>.
// The span of that name, behind the "(" of the call at `at`; nothing when no such call stands there.
std::optional<std::pair<std::size_t, std::size_t>> counted_table_name(std::string_view text, std::size_t at) {
  const std::string& call = "记录集记录个数("_gbk;
  if (!stands_at(text, at, call) || name_character_before(text, at)) return std::nullopt;
  const std::size_t start = at + call.size();
  const std::size_t end = find_text(text, ")", start);
  if (end == kNotFound) return std::nullopt;
  const std::string_view argument = text.substr(start, end - start);
  if (is_blank(argument) || find_any(argument, "<>(\"'[") != kNotFound) return std::nullopt;
  return std::pair{start, end};
}

// A [ right behind a name opens its subscripts, which are code; any other opens a literal.
std::size_t end_of_literal(SpanScanner& scanner, std::string_view text, std::size_t at) {
  if (text[at] == '"') return end_of_template_literal(scanner, text, at);
  if (text[at] == '[') return name_character_before(text, at) ? kNotFound : scanner.literal_end(at);
  return scanner.quoted_end(at);
}

void append_substituted(std::string_view text, const std::vector<ParameterBinding>& longest_first,
                        std::string& result) {
  SpanScanner scanner(text);
  for (std::size_t at = 0; at < text.size();) {
    if (const std::size_t end = end_of_reference_name(text, at); end != kNotFound) {
      result += text.substr(at, end - at);
      at = end;
    } else if (const std::size_t end = end_of_literal(scanner, text, at); end != kNotFound) {
      append_replaced_everywhere(text.substr(at, end - at), longest_first, result);
      at = end;
    } else if (const std::size_t end = end_of_table_name(text, at); end != kNotFound) {
      result += "<<";
      append_replaced_everywhere(text.substr(at + 2, end - at - 2), longest_first, result);
      at = end;
    } else if (const auto name = counted_table_name(text, at)) {
      result += text.substr(at, name->first - at);
      append_replaced_everywhere(text.substr(name->first, name->second - name->first), longest_first, result);
      at = name->second;
    } else if (stands_at(text, at, "<<")) {
      result += "<<";
      at += 2;
    } else if (const ParameterBinding* binding = formal_at(text, at, longest_first)) {
      const std::size_t size = trim(binding->formal).size();
      result += value_for(*binding, text.substr(at, size));
      at += size;
    } else {
      const std::size_t size = char_size(text, at);
      result += text.substr(at, size);
      at += size;
    }
  }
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
  std::vector<ParameterBinding> longest_first = bindings;
  std::ranges::stable_sort(longest_first, std::greater(),
                           [](const auto& binding) { return trim(binding.formal).size(); });
  std::string result;
  append_substituted(text, longest_first, result);
  return contains(result, kUnfilledMark) ? empty_marked_sets(result) : result;
}

bool is_formal_parameter(std::string_view defined_name, std::string_view name) {
  const std::string_view list = takenamebeforep(defined_name).list;
  if (list.size() < 2) return false;
  return std::ranges::any_of(items_of(list), [&](std::string_view formal) {
    return !is_blank(formal) && equal_ignoring_case(trim(formal), name);
  });
}

std::string with_actual_values(std::string_view text, std::string_view defined_name, std::string_view actual_list) {
  return replps2instr(text, asortpsm1psm2(takenamebeforep(defined_name).list, actual_list));
}

std::string values_for_formals(std::string_view defined_name, std::string_view value) {
  const std::string_view list = takenamebeforep(defined_name).list;
  if (list.size() < 2) return {};
  const std::vector<std::string> values(items_of(list).size(), std::string(value));
  return "(" + join(values, ",") + ")";
}

std::string with_formals_filled(std::string_view text, std::string_view defined_name) {
  return with_actual_values(text, defined_name, values_for_formals(defined_name));
}

bool reads_formal_parameters(std::string_view text, std::string_view defined_name) {
  return with_formals_filled(text, defined_name) != text;
}

std::string with_formals_unfilled(std::string_view text, std::string_view defined_name) {
  return with_actual_values(text, defined_name, "()");
}

}  // namespace quarn

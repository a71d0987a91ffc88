#include "core/text/set_references.h"

#include <optional>

#include "core/text/identifiers.h"
#include "core/text/scanning.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// The start of the bracketed group with which text ends, or kNotFound.
std::size_t last_group_start(std::string_view text, std::string_view open, std::string_view close) {
  if (!text.ends_with(close)) return kNotFound;
  return unclosed_bracket(text.substr(0, text.size() - close.size()), open, close);
}

// The start of the record set, with or without conditions, with which text ends, or kNotFound.
std::size_t last_set_start(std::string_view text) {
  while (text.ends_with(')')) {
    const std::size_t condition = last_group_start(text, "(", ")");
    if (condition == kNotFound) return kNotFound;
    text = text.substr(0, condition);
  }
  if (text.ends_with(kEvaluatedClose)) return last_group_start(text, {&kEvaluatedOpen, 1}, {&kEvaluatedClose, 1});
  return last_group_start(text, "<<", ">>");
}

void append_record_number(std::string& text) {
  const std::size_t set =
      text.ends_with('.') ? last_set_start(std::string_view(text).substr(0, text.size() - 1)) : kNotFound;
  if (set == kNotFound) {
    text += "recno()";
    return;
  }
  text.pop_back();
  text.insert(set, "recno([");
  text += "])";
}

// A clause <<a>>=<<b>>.
struct Clause {
  std::size_t start;
  std::size_t equals_sign;
  std::size_t end;
};

// The first complete clause whose right side holds no other, so that applying it never multiplies clauses.
std::optional<Clause> first_clause(std::string_view text) {
  constexpr std::string_view kJoint = ">>=<<";
  std::optional<Clause> clause;
  std::size_t joint = find_outside_literals(text, kJoint);
  while (joint != kNotFound && (!clause || joint < clause->end - 2)) {
    const std::size_t start = unclosed_bracket(text.substr(0, joint), "<<", ">>");
    const std::size_t end = SpanScanner(text).bracket_end(joint + 3, "<<", ">>");
    if (start != kNotFound && end != kNotFound) clause = Clause{start, joint + 2, end};
    joint = find_outside_literals(text, kJoint, joint + kJoint.size());
  }
  return clause;
}

std::string apply_clause(std::string_view text, const Clause& clause) {
  const std::string_view name = text.substr(clause.start, clause.equals_sign - clause.start);
  const std::string_view meaning = text.substr(clause.equals_sign + 1, clause.end - clause.equals_sign - 1);
  return replace_all(text.substr(0, clause.start), name, meaning).append(meaning) +
         replace_all(text.substr(clause.end), name, meaning);
}

// The text before the bracket or dot that leads from a record set into its condition or fields, when text ends in one.
std::optional<std::string_view> before_set_access(std::string_view text) {
  for (const std::string_view access : {">>(", ">>.(", ">>."}) {
    if (text.ends_with(access)) return text.substr(0, text.size() - access.size() + 2);
  }
  return std::nullopt;
}

// When text ends in a parenthesised group and "(", "." or ".(", the text up to and with that group's "(".
std::optional<std::string_view> into_previous_group(std::string_view text) {
  for (const std::string_view access : {")(", ").(", ")."}) {
    if (!text.ends_with(access)) continue;
    const std::size_t open = unclosed_bracket(text.substr(0, text.size() - access.size()), "(", ")");
    return text.substr(0, open == kNotFound ? 0 : open + 1);
  }
  return std::nullopt;
}

// The operand of the unary operator "<<" + character + "<<" that is still open at the end of text, if there is one
// behind the parenthesis.
std::optional<std::string_view> open_unary_operand(std::string_view text, std::size_t parenthesis) {
  const std::size_t set = unclosed_bracket(text, "<<", ">>");
  if (set == kNotFound || (parenthesis != kNotFound && set < parenthesis)) return std::nullopt;
  if (set + 3 > text.size() || !stands_at(text, set + 3, "<<")) return std::nullopt;
  const std::string_view operand = text.substr(set + 3);
  std::size_t end = find_top_level(operand, ",");
  if (end == kNotFound) end = SpanScanner(operand).bracket_end(0, "<<", ">>");
  return operand.substr(0, end == kNotFound ? 0 : end);
}

// When text ends in ".name(", a call on a record set, the text up to and with that dot.
std::optional<std::string_view> before_called_name(std::string_view text) {
  if (!text.ends_with('(')) return std::nullopt;
  text.remove_suffix(1);
  const std::string_view before = text.substr(0, ratednotzd(text));
  const bool on_set = before.ends_with(">>.") || before.ends_with(").");
  if (!on_set || !isvariable(text.substr(before.size()))) return std::nullopt;
  return before;
}

}  // namespace

const std::string& visible_records_set_name() { return "记录集.__当前编缉数据表所有可见记录"_gbk; }
const std::string& current_record_set_name() { return "记录集.__当前编缉数据表之当前记录"_gbk; }
const std::string& record_number_field() { return "____记录号"_gbk; }

std::string torecno(std::string_view text) {
  SpanScanner scanner(text);
  std::string result;
  for (std::size_t at = 0; at < text.size();) {
    if (stands_at(text, at, record_number_field())) {
      append_record_number(result);
      at += record_number_field().size();
    } else {
      const std::size_t end = scanner.skip_literal(at);
      result.append(text, at, end - at);
      at = end;
    }
  }
  return result;
}

std::string jljreferreplace(std::string_view text) {
  std::string result(text);
  while (const std::optional<Clause> clause = first_clause(result)) result = apply_clause(result, *clause);
  return result;
}

std::string jljreferreplace(std::string_view text, std::string_view reference) {
  constexpr std::string_view kDivider = "\x07\x02\x05\x03\x01";
  const std::string both = jljreferreplace(std::string(reference).append(kDivider).append(text));
  return both.substr(0, find_text(both, kDivider));
}

std::string pbeforejlj(std::string_view before_cursor) {
  std::string_view text = before_cursor;  // cut back, step by step, to the constructs that enclose the cursor
  while (!text.empty()) {
    if (const auto set = before_set_access(text)) {
      const std::size_t start = last_group_start(*set, "<<", ">>");
      return start == kNotFound ? std::string() : std::string(set->substr(start));
    }
    if (const auto previous = into_previous_group(text)) {
      text = *previous;
      continue;
    }
    if (const auto called_on = before_called_name(text)) {
      text = *called_on;
      continue;
    }
    if (text.ends_with('(')) text.remove_suffix(1);
    const std::size_t parenthesis = unclosed_bracket(text, "(", ")");
    if (const auto operand = open_unary_operand(text, parenthesis)) return std::string(*operand);
    text = text.substr(0, parenthesis == kNotFound ? 0 : parenthesis + 1);
  }
  return {};
}

std::size_t ratedlastjlj(std::string_view text) {
  const auto at_reference = [&text] { return text.ends_with(").") || text.ends_with(">>.") || text.ends_with(">>"); };
  if (at_reference()) return 0;
  do {
    const std::size_t parenthesis = unclosed_bracket(text, "(", ")");
    if (parenthesis == kNotFound) return 0;
    text = text.substr(0, ratednotzd(text.substr(0, parenthesis)));
  } while (!at_reference());
  return text.size();
}

}  // namespace quarn

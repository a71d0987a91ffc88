#include "core/terms.h"

#include <algorithm>
#include <utility>

#include "core/text/identifiers.h"
#include "core/text/scanning.h"
#include "platform/language/expression.h"
#include "platform/language/interpreter.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// Quoted texts, date literals and the arguments of a call stay whole. kNotFound when none begins at `at`.
std::size_t whole_span_end(std::string_view text, SpanScanner& spans, std::size_t at) {
  if (text.substr(at).starts_with("{^")) return spans.bracket_end(at, "{", "}");
  if (text[at] == '(' && name_character_before(text, at)) return spans.bracket_end(at, "(", ")");
  return spans.quoted_end(at);
}

// Remarks are what stands in square brackets, and the counts that summaries put behind their totals.
bool remark_begins(std::string_view text, std::size_t at) {
  const std::string_view rest = text.substr(at);
  if (rest.front() == '[') return true;
  return (rest.starts_with("(非空"_gbk) || rest.starts_with("(非零"_gbk)) && !name_character_before(text, at);
}

// The text without its remarks, and with a "+" for each run of blanks.
std::string with_plus_signs(std::string_view text) {
  SpanScanner spans(text);
  std::string result;
  bool in_blanks = false;
  for (std::size_t at = 0, next = 0; at < text.size(); at = next) {
    const char first = text[at];
    next = at + char_size(text, at);
    if (remark_begins(text, at)) {
      next = first == '[' ? spans.bracket_end(at, "[", "]") : spans.bracket_end(at, "(", ")");
    } else if (first == ' ' || first == '\r' || first == '\t') {
      if (!std::exchange(in_blanks, true)) result += '+';
    } else if (first != ':' && first != '\n') {
      if (const std::size_t end = whole_span_end(text, spans, at); end != kNotFound) next = end;
      result += text.substr(at, next - at);
      in_blanks = false;
    }
  }
  std::ranges::replace_if(
      result, [](char byte) { return byte == '\r' || byte == '\t'; }, '+');
  return result;
}

struct Evaluated {
  Value value;
  bool may_change_something = false;
};

std::optional<Evaluated> evaluated(Interpreter& interpreter, std::string_view term) {
  try {
    const BoundExpression bound = interpreter.bind(term);
    return Evaluated{bound.value(), bound.dependencies().side_effects};
  } catch (const Error&) {
    return std::nullopt;
  }
}

// A literal of several pieces, such as a text with a line break in it, is bracketed so that it adds up as one term.
std::string as_term(const Value& value) {
  const std::string literal = to_literal(value);
  const bool one_piece = !value.is_text() || literal.size() == value.text().size() + 2;
  return one_piece ? literal : "(" + literal + ")";
}

}  // namespace

Terms tranaandpofcomputenumber(Context& context, std::string_view text) {
  const std::string candidates = with_plus_signs(text);
  std::vector<std::string> written;
  std::vector<std::string> to_evaluate;
  for (const std::string_view term : split_top_level(candidates, "+")) {
    if (term.empty()) continue;
    const std::optional<Evaluated> result = evaluated(context.interpreter, term);
    if (!result) continue;
    written.emplace_back(term);
    // A term that may change something stands for the value that it had, so that it does not run again. The others
    // are read again as written, in one text with the rest, so that "1 2=3" is (1+2)=3.
    to_evaluate.push_back(result->may_change_something ? as_term(result->value) : std::string(term));
  }
  return {join(to_evaluate, "+"), join(written, "+"), written.size()};
}

std::optional<Decimal> sum_of_selection(Context& context, std::string_view text) {
  const SideEffectBan ban(context.interpreter);
  const auto sum = context.interpreter.try_evaluate(tranaandpofcomputenumber(context, text).expression);
  if (!sum || !sum->is_number()) return std::nullopt;
  return sum->number();
}

}  // namespace quarn

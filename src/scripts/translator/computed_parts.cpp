/*
 * Finds the {{...}} parts of a script line and puts them back either as plain source or as a slot
 * whose value is a call for the generated program to make. All places are found first and then
 * replaced from the last to the first. Loop values already in the line travel as slots with the
 * piece cut out of it, so this step counts on the loop markers having been placed before.
 */
#include "scripts/translator/computed_parts.h"

#include <optional>

#include "core/text/scanning.h"
#include "platform/language/tokens.h"
#include "scripts/translator/embedding.h"

namespace quarn {
namespace {

constexpr std::string_view kOpening = "{{";
constexpr std::string_view kClosing = "}}";

struct PartPlace {
  std::size_t opening;
  std::size_t closing;
};

// Quotes are followed inside a part too, so the braces in {{iif(a,"}}",b)}} that stand between
// quotes do not end it. An opening that is never closed gives no part, and its braces stay in the
// line.
std::vector<PartPlace> find_parts(std::string_view line) {
  std::vector<PartPlace> parts;
  std::optional<std::size_t> opening;
  bool quoted = false;
  for (std::size_t at = 0; at < line.size(); at += char_size(line, at)) {
    if (line[at] == '"') quoted = !quoted;
    if (quoted) continue;
    if (!opening && stands_at(line, at, kOpening)) {
      opening = at++;
    } else if (opening && stands_at(line, at, kClosing)) {
      parts.push_back({*opening, at++});
      opening.reset();
    }
  }
  return parts;
}

// Whether two neighbours make one name or number once their values are filled in.
bool joins(const Token& left, const Token& right) {
  const auto is_word = [](const Token& token) {
    return token.kind == TokenKind::Name || token.kind == TokenKind::Number || token.kind == TokenKind::Invalid ||
           token.is(".");
  };
  return left.end() == right.position && is_word(left) && is_word(right);
}

// A loop's value is read as an expression of its own, unless it is a piece of a table's or another name.
SlottedText with_values_as_operands(const SlottedText& expression) {
  SlottedText result = expression;
  const std::string_view text = expression.text;
  const std::vector<Token> tokens = tokenize(text);
  // Going backwards keeps the token positions, which were measured in the unchanged text, valid
  // for what is still to come. With a value of 1+2, a slot followed by *2 gives (1+2)*2, which is
  // 6, where the bare value would give 5.
  for (std::size_t i = tokens.size(); i-- > 0;) {
    const Token& token = tokens[i];
    if (token.text.front() != SlottedText::kSlot || tokens.size() == 1) continue;
    if (i > 0 && joins(tokens[i - 1], token)) continue;
    if (i + 1 < tokens.size() && (joins(token, tokens[i + 1]) || tokens[i + 1].is("("))) continue;
    // A slot between << and a >> still to come belongs to the record set's own text, where
    // parentheses would change it.
    if (unclosed_bracket(text.substr(0, token.position), "<<", ">>") != kNotFound) continue;
    result.text.insert(token.end(), ")").insert(token.position, "(");
  }
  return result;
}

SlottedText expanded_part(const SlottedText& written, bool in_remark) {
  const SlottedText expression = with_values_as_operands(written);
  std::string code;
  if (contains(expression.text, "<<")) {
    code = "ev_tj(" + source_expression(expression) + (in_remark ? ",.t.)" : ")");
  } else if (in_remark) {
    // Without loop values the expression is known now and is compiled directly: {{1+2}} becomes
    // e_s(1+2). With them its source exists only at run time, so e_v has to evaluate the assembled
    // text.
    code = "e_s(" + (expression.values.empty() ? expression.text : "e_v(" + source_expression(expression) + ")") + ")";
  } else {
    return expression;
  }
  return SlottedText::of({EmbeddedValue::Origin::ComputedPart, code});
}

}  // namespace

void expand_computed_parts(ScriptLine& line) {
  SlottedText& content = line.content;
  const std::vector<PartPlace> parts = find_parts(content.text);
  for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
    // In a={{1+2}} the opening is 2 and the closing 7: the slice takes 3 characters from 4, and 7
    // characters from 2 are replaced.
    const std::size_t start = part->opening + kOpening.size();
    content.replace(part->opening, part->closing + kClosing.size() - part->opening,
                    expanded_part(content.slice(start, part->closing - start), line.kind == ScriptLine::Kind::Remark));
  }
}

}  // namespace quarn

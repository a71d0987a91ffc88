/*
 * Turns text with slots into code that joins the fixed pieces and the embedded values at run time.
 * text_expression does the joining and the other two build on it: statement_code rewrites just the
 * tokens that hold a slot, and source_expression first requotes the literals and then joins the
 * whole. Slots and values correspond by order, so a slice or a replacement has to keep both in
 * step.
 */
#include "scripts/translator/embedding.h"

#include "platform/language/expression.h"
#include "platform/language/tokens.h"
#include "platform/text/chars.h"
#include "scripts/translator/program_support.h"

namespace quarn {
namespace {

constexpr std::string_view kSlotText(&SlottedText::kSlot, 1);

bool holds_slot(const Token& token) { return token.text.find(SlottedText::kSlot) != kNotFound; }

SlottedText content_of(const SlottedText& text, const Token& literal) {
  return text.slice(literal.position + 1, literal.content().size());
}

std::string token_code(const SlottedText& statement, const Token& token, bool values_are_data) {
  // The parentheses keep the joined pieces a single operand, whatever operator stands beside the
  // literal.
  if (token.kind == TokenKind::Text) return "(" + text_expression(content_of(statement, token)) + ")";
  const SlottedText piece = statement.slice(token.position, token.text.size());
  // A date, or a literal that is never closed, can be read only once it is filled in.
  if (token.text != kSlotText) return "e_v(" + text_expression(piece) + ")";
  // The token is the slot alone here, so the piece holds exactly one value.
  const EmbeddedValue& value = piece.values.front();
  const bool is_source = value.origin == EmbeddedValue::Origin::Loop && !values_are_data;
  return is_source ? "&" + value.expression + "." : value.expression;
}

}  // namespace

std::string text_expression(const SlottedText& text) {
  std::vector<std::string> terms;
  auto value = text.values.begin();
  // Splitting gives one piece more than there are slots, so the loop breaks after the last piece.
  // Empty pieces are dropped: a slot followed by b gives the value plus the literal of b. Loop
  // values need no conversion because the functions that fill the loop arrays store texts.
  for (const std::string_view piece : split(text.text, kSlotText)) {
    if (!piece.empty()) terms.push_back(to_literal(piece));
    if (value == text.values.end()) break;
    terms.push_back(value->origin == EmbeddedValue::Origin::Loop ? value->expression
                                                                 : "e_s2(" + value->expression + ")");
    ++value;
  }
  return terms.empty() ? to_literal("") : join(terms, "+");
}

std::string statement_code(const SlottedText& statement) {
  const std::string& text = statement.text;
  if (statement.values.empty()) return text;
  const bool values_are_data = find_last_any(text, "]'\"") == text.size() - 1;
  std::string code;
  std::size_t copied = 0;
  for (const Token& token : tokenize(text)) {
    if (!holds_slot(token)) continue;
    // Tokens without a slot are not copied singly; they go along with the stretch before the next
    // slot, or with the rest at the end.
    code.append(text, copied, token.position - copied).append(token_code(statement, token, values_are_data));
    copied = token.end();
  }
  return code.append(text, copied);
}

std::string source_expression(SlottedText expression) {
  const SlottedText written = expression;
  const std::vector<Token> tokens = tokenize(written.text);
  // Positions come from the untouched copy, so replacing from the right keeps them valid. The
  // literal is built anew at run time from its filled-in content, so a quote in a value is quoted
  // again before the source is evaluated.
  for (auto token = tokens.rbegin(); token != tokens.rend(); ++token) {
    // Square brackets may hold the name of a definition.
    if (token->kind != TokenKind::Text || token->text.starts_with('[') || !holds_slot(*token)) continue;
    const std::string literal =
        std::string(kLiteralFunction) + "(" + text_expression(content_of(written, *token)) + ")";
    expression.replace(token->position, token->text.size(),
                       SlottedText::of({EmbeddedValue::Origin::ComputedPart, literal}));
  }
  return text_expression(expression);
}

}  // namespace quarn

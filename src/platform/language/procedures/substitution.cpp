#include "platform/language/procedures/substitution.h"

#include "platform/language/evaluation/arrays.h"
#include "platform/language/evaluation/machine.h"
#include "platform/language/procedures/clause.h"
#include "platform/text/chars.h"

namespace quarn::language {
namespace {

// The name of the first substitution at or after from, or the End token.
Token next_substitution(std::string_view text, std::size_t from) {
  Token token = next_token(text, from);
  while (token.kind != TokenKind::End) {
    const Token next = next_token(text, token.end());
    if (token.is("&") && next.kind == TokenKind::Name && next.position == token.end()) return next;
    token = next;
  }
  return token;
}

struct Replacement {
  Value value;
  std::size_t end;
};

Replacement replacement(Machine& machine, std::string_view text, const Token& name) {
  const SharedVariable content = machine.variables.get(machine.variables.symbol(name.text), name.text);
  const std::size_t end = group_end(text, next_token(text, name.end()));
  if (end == kNotFound || !std::holds_alternative<Array>(*content)) return {plain_value(*content), name.end()};
  return {machine.interpreter.evaluate(text.substr(name.position, end - name.position)), end};
}

}  // namespace

bool has_substitution(std::string_view text) { return next_substitution(text, 0).kind != TokenKind::End; }

std::string substituted(Machine& machine, std::string_view text) {
  std::string result;
  std::size_t done = 0;
  for (Token name = next_substitution(text, 0); name.kind != TokenKind::End; name = next_substitution(text, done)) {
    const auto [value, end] = replacement(machine, text, name);
    result.append(text.substr(done, name.position - 1 - done)).append(value.display_text());
    check_text_size(result.size());
    done = text.substr(end).starts_with('.') ? end + 1 : end;
  }
  return result.append(text.substr(done));
}

}  // namespace quarn::language

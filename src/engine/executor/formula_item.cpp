/*
 * Splits one item at its first "=" into a target name and an expression, strips both sides of
 * blanks and a leading "*", and rejects the item if either is unusable.
 */
#include "engine/executor/formula_item.h"

#include "core/text/identifiers.h"
#include "platform/table/field.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

// Items may stand on lines of their own, and a "*" before either side means nothing.
std::string_view bare(std::string_view side) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = side.find_first_not_of(kBlanks);
  // An all-blank side ends here, since substr would throw on kNotFound.
  if (first == kNotFound) return {};
  side = side.substr(first, side.find_last_not_of(kBlanks) + 1 - first);
  return side.starts_with('*') ? trim(side.substr(1)) : side;
}

}  // namespace

std::optional<FormulaItem> parse_formula_item(std::string_view text) {
  // Later equals signs stay in the expression: "a = b = c" assigns "b = c" to a.
  const std::size_t equals = text.find('=');
  std::string_view name = equals == kNotFound ? "" : bare(text.substr(0, equals));
  const std::string_view expression = bare(equals == kNotFound ? text : text.substr(equals + 1));
  while (name.starts_with('(') && name.ends_with(')')) name = trim(name.substr(1, name.size() - 2));
  if (expression.empty() || (!name.empty() && !isvariable(name))) return std::nullopt;
  // The name is checked in full and cut only afterwards; both parts are copied, so the item does
  // not depend on text.
  return FormulaItem{std::string(cut(name, kMaxFieldNameSize)), std::string(expression)};
}

}  // namespace quarn

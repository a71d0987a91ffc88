/*
 * Splits a literal at its {{…}} parts, collecting quoted pieces and bare expressions until a quote
 * closes it outside the braces.
 */
#include "engine/executor/template_string.h"

#include "core/text/scanning.h"

namespace quarn {

TemplateString template_string_at(std::string_view text) {
  if (!text.starts_with('"')) return {};
  std::vector<std::string> items;
  for (std::size_t at = 1;;) {
    const std::size_t quote = text.find('"', at);
    if (quote == kNotFound) return {};
    const std::size_t opening = find_text(text.substr(0, quote), "{{", at);
    if (opening == kNotFound && items.empty()) return {};

    const std::string_view plain = text.substr(at, std::min(opening, quote) - at);
    if (!plain.empty()) items.push_back('"' + std::string(plain) + '"');
    if (opening == kNotFound) return {TemplateString::Kind::Complete, quote + 1, join(items, ",")};

    at = SpanScanner(text).bracket_end(opening, "{{", "}}");
    if (at == kNotFound || text.find('"', at) == kNotFound) return {TemplateString::Kind::Unclosed, quote + 1};
    // at stands behind the closing braces: in "A{{f}}B" opening is 2 and at is 7, which leaves one
    // character from 4, the f.
    items.emplace_back(text.substr(opening + 2, at - opening - 4));
  }
}

}  // namespace quarn

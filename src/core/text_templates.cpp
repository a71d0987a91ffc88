/*
 * Repeats the template for each selected line, or fills it once when the selection has no line
 * break.
 */
#include "core/text_templates.h"

#include "platform/text/chars.h"

namespace quarn {

std::string fill_text_template(std::string_view text_template, std::string_view placeholder,
                               std::string_view selection) {
  // Without a CR or LF the selection goes in whole, even when empty, and no CR LF follows.
  if (find_any(selection, kCrLf) == kNotFound) return replace_all(text_template, placeholder, selection);
  std::string filled;
  for (const std::string_view line : split_lines(selection)) {
    if (!line.empty()) filled += replace_all(text_template, placeholder, line) + kCrLf;
  }
  return filled;
}

}  // namespace quarn

/*
 * Wraps a record set in a fixed text form that holds it to records absent from a table, and
 * unwraps it again; the reader drops the one pair of brackets that the writer adds.
 */
#include "scripts/editing/new_records_only.h"

#include "core/tables/table_access.h"
#include "core/text/scanning.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

constexpr std::string_view kOpening = "(!IN<<";
constexpr std::string_view kClosing = ">>)";

// The pair goes only if the first "<<" closes at the very end: "<<a>>+<<b>>" also starts and ends
// with brackets, but its first pair closes behind a, so it stays whole.
std::string_view without_enclosing_brackets(std::string_view text) {
  const bool enclosed = text.starts_with("<<") && SpanScanner(text).bracket_end(0, "<<", ">>") == text.size();
  return enclosed ? text.substr(2, text.size() - 4) : text;
}

}  // namespace

std::string with_new_records_only(std::string_view record_set, std::string_view table) {
  return ("<<" + std::string(trim(record_set)) + ">>").append(kOpening).append(trim(table)).append(kClosing);
}

std::optional<std::string> without_new_records_only(Context& context, std::string_view text, std::string_view table) {
  text = trim(text);
  // The last group counts, as the record set before it may hold such a group itself.
  const std::size_t group = find_last_text(text, kOpening);
  if (group == kNotFound || !text.ends_with(kClosing)) return std::nullopt;
  std::string_view named = text.substr(group + kOpening.size());
  named.remove_suffix(kClosing.size());
  if (justfulldbfname(context, named) != justfulldbfname(context, trim(table))) return std::nullopt;
  return std::string(without_enclosing_brackets(text.substr(0, group)));
}

}  // namespace quarn

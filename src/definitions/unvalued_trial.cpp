#include "definitions/unvalued_trial.h"

#include <algorithm>

#include "core/text/scanning.h"
#include "engine/evaluation.h"
#include "engine/executor/template_string.h"
#include "engine/library/expansion.h"
#include "engine/library/parameters.h"
#include "engine/sets/operand.h"
#include "engine/sets/set_text.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

struct Span {
  std::size_t begin;
  std::size_t end;
};

// The innermost record sets of a text with masked brackets, from the left, brackets included: the tables it names.
std::vector<Span> innermost_sets(std::string_view masked) {
  std::vector<Span> spans;
  std::size_t open = kNotFound;
  for (std::size_t at = 0; at < masked.size(); ++at) {
    if (masked[at] == kSetOpenMask) open = at;
    if (masked[at] != kSetCloseMask || open == kNotFound) continue;
    spans.push_back({open, at + 1});
    open = kNotFound;
  }
  return spans;
}

// The innermost record sets of the definition's text with the value for each of its parameters.
std::vector<std::string> tables_with(std::string_view text, std::string_view defined_name, std::string_view value) {
  const std::string masked =
      mask_set_brackets(with_actual_values(text, defined_name, values_for_formals(defined_name, value)));
  std::vector<std::string> tables;
  for (const Span& span : innermost_sets(masked)) tables.push_back(masked.substr(span.begin, span.end - span.begin));
  return tables;
}

// The template strings of a text, from the left, quotes included. In a text with masked brackets, only those that no
// record set's condition holds.
std::vector<Span> template_strings(std::string_view text) {
  std::vector<Span> spans;
  SpanScanner scanner(text);
  for (std::size_t at = 0; at < text.size();) {
    if (text[at] == kSetOpenMask) {
      at = scanner.skip_group(at);
      while (at < text.size() && text[at] == '(') at = scanner.skip_group(at);
      continue;
    }
    const TemplateString found = text[at] == '"' ? template_string_at(text.substr(at)) : TemplateString();
    if (found.kind != TemplateString::Kind::Complete) {
      at = scanner.skip_literal(at);
      continue;
    }
    spans.push_back({at, at + found.size});
    at += found.size;
  }
  return spans;
}

std::vector<std::string> templates_with(std::string_view text, std::string_view defined_name, std::string_view value) {
  const std::string valued = with_actual_values(text, defined_name, values_for_formals(defined_name, value));
  std::vector<std::string> templates;
  for (const Span& span : template_strings(valued))
    templates.push_back(valued.substr(span.begin, span.end - span.begin));
  return templates;
}

// Each of the spans of text whose text the values decide, as two values tell, replaced by stand_in; the spans are
// those that find gives of the text as the reference that gives no values reads it.
template <typename Find, typename Valued, typename StandIn>
std::string replaced_where_values_decide(std::string text, Find find, Valued valued, StandIn stand_in) {
  const std::vector<Span> spans = find(text);
  const std::vector<std::string> with_zeros = valued("0");
  const std::vector<std::string> with_ones = valued("1");
  if (with_zeros.size() != spans.size() || with_ones.size() != spans.size()) return text;
  for (std::size_t i = spans.size(); i-- > 0;) {
    if (with_zeros[i] == with_ones[i]) continue;
    text.replace(spans[i].begin, spans[i].end - spans[i].begin,
                 stand_in(text.substr(spans[i].begin, spans[i].end - spans[i].begin)));
  }
  return text;
}

// The blank record that stands for the table, as the user wrote it, whose name the values decide.
std::string stand_in_for(Engine& engine, const std::string& table) {
  std::vector<std::string>& tables = engine.stand_in_tables;
  const auto found = std::ranges::find(tables, table);
  const auto n = static_cast<std::size_t>(found - tables.begin());
  if (found == tables.end()) tables.push_back(table);
  return stand_in_table(n);
}

}  // namespace

std::string unvalued_text(Engine& engine, std::string_view written, std::string_view defined_name) {
  // The parameters pass into the definitions that the text names as their values, and decide what those read.
  std::string text(written);
  try {
    text = extendcondi(engine.definitions(), engine.host(), written, editor_set_names(engine));
  } catch (const Error&) {
    // A definition that refers to itself: the evaluation of the text as written meets it, and tells it.
  }
  // A template that a parameter is put into is code that the value completes; without one it cannot be computed, even
  // on no records, and stands as text. What it reads is checked with the fields.
  const std::string unfilled = replaced_where_values_decide(
      with_formals_unfilled(text, defined_name), template_strings,
      [&](std::string_view value) { return templates_with(text, defined_name, value); },
      [](const std::string&) { return std::string("\"\""); });
  const std::string masked = replaced_where_values_decide(
      mask_set_brackets(unfilled), innermost_sets,
      [&](std::string_view value) { return tables_with(text, defined_name, value); },
      [&](const std::string& table) { return mask_set_brackets(stand_in_for(engine, unmask_set_brackets(table))); });
  return unmask_set_brackets(masked);
}

bool values_name_tables(std::string_view text, std::string_view defined_name) {
  return tables_with(text, defined_name, "0") != tables_with(text, defined_name, "1");
}

FieldNames fields_lacking(Engine& engine, const Table& table, std::string_view text, std::string_view defined_name) {
  const std::string filled = with_formals_filled(text, defined_name);
  FieldNames lacking = checknotexistfield(engine.definitions(), engine.host(), filled, table);
  // A template string is code, though it stands in a literal.
  const std::string masked = mask_set_brackets(filled);
  for (const Span& span : template_strings(masked)) {
    const std::string list = unmask_set_brackets(template_string_at(std::string_view(masked).substr(span.begin)).list);
    for (std::string& name : checknotexistfield(engine.definitions(), engine.host(), list, table)) {
      if (std::ranges::count(lacking, name) == 0) lacking.push_back(std::move(name));
    }
  }
  return lacking;
}

bool none_lacking(Engine& engine, const FieldNames& lacking, std::string_view text) {
  if (lacking.empty()) return true;
  engine.report(lacking_fields_text(lacking, text));
  return false;
}

bool has_fields_read(Engine& engine, const Table& table, std::string_view text, std::string_view defined_name) {
  return none_lacking(engine, fields_lacking(engine, table, text, defined_name), text);
}

bool try_condition_unvalued(Engine& engine, const Table& table, std::string_view condition,
                            std::string_view defined_name, const Linking& linking) {
  if (!has_fields_read(engine, table, condition, defined_name)) return false;
  // On no rows the parameters are never read; the record sets that use one yield no records.
  const TryingWithoutValues trying(engine, defined_name);
  return select_rows(engine, table.pick({}), unvalued_text(engine, condition, defined_name), linking).has_value();
}

}  // namespace quarn

#include "definitions/unvalued_trial.h"

#include "core/text/scanning.h"
#include "engine/evaluation.h"
#include "engine/library/expansion.h"
#include "engine/library/parameters.h"
#include "engine/sets/operand.h"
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

}  // namespace

std::string unvalued_text(Engine& engine, std::string_view written, std::string_view defined_name) {
  // The parameters pass into the definitions that the text names as their values, and decide what those read.
  std::string text(written);
  try {
    text = extendcondi(engine.definitions(), engine.host(), written, editor_set_names(engine));
  } catch (const Error&) {
    // A definition that refers to itself: the evaluation of the text as written meets it, and tells it.
  }
  std::string masked = mask_set_brackets(with_formals_unfilled(text, defined_name));
  const std::vector<Span> spans = innermost_sets(masked);
  const std::vector<std::string> with_zeros = tables_with(text, defined_name, "0");
  const std::vector<std::string> with_ones = tables_with(text, defined_name, "1");
  if (with_zeros.size() == spans.size() && with_ones.size() == spans.size()) {
    for (std::size_t i = spans.size(); i-- > 0;) {
      if (with_zeros[i] == with_ones[i]) continue;
      masked.replace(spans[i].begin, spans[i].end - spans[i].begin, std::string{kSetOpenMask, kSetCloseMask});
    }
  }
  return unmask_set_brackets(masked);
}

FieldNames fields_lacking(Engine& engine, const Table& table, std::string_view text, std::string_view defined_name) {
  return checknotexistfield(engine.definitions(), engine.host(), with_formals_filled(text, defined_name), table);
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

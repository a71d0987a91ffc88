/*
 * Tests the conditions, custom fields and tables entered in the extended field editors, and
 * reports what fails. Text without parameters is evaluated on the base table as it stands. Text
 * that reads a field's formal parameters has no values for them yet, so it is tried without values
 * or with sample ones. computed_field_name turns the reference into the name that carries those
 * parameters.
 */
#include "definitions/manager/field_checks.h"

#include <algorithm>

#include "core/tables/table_access.h"
#include "core/text/scanning.h"
#include "definitions/unvalued_trial.h"
#include "engine/analysis/used_fields.h"
#include "engine/evaluation.h"
#include "engine/library/parameters.h"
#include "platform/table/table_store.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// Parentheses inside string literals are stepped over, so a=")" counts as equal. The totals alone
// are compared: ")(" passes here and is left to the trial evaluation.
bool has_unequal_parentheses(std::string_view text) {
  SpanScanner scanner(text);
  int open = 0;
  for (std::size_t at = 0; at < text.size(); at = scanner.skip_literal(at)) {
    if (text[at] == '(') ++open;
    if (text[at] == ')') --open;
  }
  return open != 0;
}

bool refuse(Engine& engine, std::string_view reason) {
  engine.report(reason);
  return false;
}

}  // namespace

bool check_rule_condition(Engine& engine, const Table& base, std::string_view reference, std::string_view condition) {
  // This comes first, so that the user gets the specific reason and not the general one below.
  if (has_unequal_parentheses(condition)) return refuse(engine, "左右括号()不相等"_gbk);
  const std::string defined_name = computed_field_name(reference);
  const bool passes = is_blank(condition) || (reads_formal_parameters(condition, defined_name)
                                                  ? try_condition_unvalued(engine, base, condition, defined_name)
                                                  : select_rows(engine, base, condition).has_value());
  if (passes) return true;
  return refuse(engine, std::string(trim(condition)) + "\n对不起,该条件无法被解析"_gbk);
}

bool check_rule_fields(Engine& engine, const Table& base, std::string_view reference, std::string_view condition) {
  const FieldNames missing = checknotexistfield(engine.definitions(), engine.host(),
                                                with_formals_filled(condition, computed_field_name(reference)), base);
  return missing.empty() || refuse(engine, "字段"_gbk + join(missing, ",") + "在编缉扩展字段所依据的表中找不到"_gbk);
}

std::string custom_field_type(Engine& engine, const Table& base, std::string_view reference,
                              std::string_view expression, std::string_view key_pair) {
  const std::string defined_name = computed_field_name(reference);
  // pick({}) keeps the fields of base but no records, and kNoRow asks for one value on a blank
  // record, so front() exists when the evaluation succeeds.
  const auto type_with = [&](std::string_view actual_values) -> std::optional<std::string> {
    const auto values =
        evaluate_on_rows(engine, base.pick({}), with_actual_values(expression, defined_name, actual_values),
                         Rows{kNoRow}, {.keys = with_actual_values(key_pair, defined_name, actual_values)});
    if (!values) return std::nullopt;
    return std::string{type_letter(values->front().type())};
  };
  // Stays unset when the evaluation fails or has_fields_read says no; both end in the message at
  // the bottom.
  std::optional<std::string> letter;
  if (!reads_formal_parameters(expression, defined_name) && !reads_formal_parameters(key_pair, defined_name)) {
    letter = type_with({});
  } else if (has_fields_read(engine, base, expression, defined_name)) {
    {
      // What a value of the wrong type makes fail is no fault of the field.
      const CapturedMessages unheard(engine);
      // The first value that works decides: an expression that accepts both 0 and "" gets its type
      // from 0.
      for (const std::string_view value : {"0", "\"\"", ".F.", "{}"}) {
        if ((letter = type_with(values_for_formals(defined_name, value)))) break;
      }
    }
    // Where the values name a table, no value tried may fit: the type is then found when the field is first
    // computed, provided the text holds up as far as the values do not decide it.
    const TryingWithoutValues trying(engine, defined_name);
    if (!letter && values_name_tables(expression, defined_name) &&
        evaluate_on_rows(engine, base.pick({}), unvalued_text(engine, expression, defined_name), {},
                         {.keys = with_formals_filled(key_pair, defined_name)})) {
      // Empty without a message here: the type is still open, and the field is not refused.
      return {};
    }
  }
  if (letter) return *letter;
  engine.report("注意，不能形成此扩展字段"_gbk);
  return {};
}

std::optional<Table> read_table_with_fields(Engine& engine, const Path& file, const std::vector<std::string>& fields) {
  try {
    const Table table = read_table_or_snapshot(engine.context(), TableStore::name_of(file)).table;
    // The search stops at the first field that is missing, and the message names that one.
    const auto missing = std::ranges::find_if(fields, [&](const std::string& name) { return !table.find(name); });
    if (missing == fields.end()) return table;
    engine.report("该数据表不含“"_gbk + *missing + "”的字段,请重新选择"_gbk);
  } catch (const Error& error) {
    engine.report(error.text());
  }
  return std::nullopt;
}

}  // namespace quarn

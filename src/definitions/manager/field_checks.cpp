#include "definitions/manager/field_checks.h"

#include <algorithm>

#include "core/tables/table_access.h"
#include "core/text/scanning.h"
#include "engine/analysis/used_fields.h"
#include "engine/evaluation.h"
#include "engine/library/parameters.h"
#include "platform/table/table_store.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

bool has_unequal_parentheses(std::string_view text) {
  SpanScanner scanner(text);
  int open = 0;
  for (std::size_t at = 0; at < text.size(); at = scanner.skip_literal(at)) {
    if (text[at] == '(') ++open;
    if (text[at] == ')') --open;
  }
  return open != 0;
}

// Under which a computed field is stored, its parameters included; empty for any other reference.
std::string computed_field_name(std::string_view reference) {
  const std::optional<ExtendedFieldReference> field = ExtendedFieldReference::parse(reference);
  return field && field->field.empty() ? field->name + field->actual_values : std::string();
}

bool refuse(Engine& engine, std::string_view reason) {
  engine.report(reason);
  return false;
}

}  // namespace

bool check_rule_condition(Engine& engine, const Table& base, std::string_view reference, std::string_view condition) {
  if (has_unequal_parentheses(condition)) return refuse(engine, "左右括号()不相等"_gbk);
  const bool reads_parameters = with_formals_filled(condition, computed_field_name(reference)) != condition;
  if (is_blank(condition) || reads_parameters || select_rows(engine, base, condition)) return true;
  return refuse(engine, std::string(trim(condition)) + "\n对不起,该条件无法被解析"_gbk);
}

bool check_rule_fields(Engine& engine, const Table& base, std::string_view reference, std::string_view condition) {
  const FieldNames missing = checknotexistfield(engine.definitions(), engine.host(),
                                                with_formals_filled(condition, computed_field_name(reference)), base);
  return missing.empty() || refuse(engine, "字段"_gbk + join(missing, ",") + "在编缉扩展字段所依据的表中找不到"_gbk);
}

std::string custom_field_type(Engine& engine, const Table& base, std::string_view expression,
                              std::string_view key_pair) {
  const auto values =
      evaluate_on_rows(engine, base.pick({}), expression, Rows{kNoRow}, {.keys = std::string(key_pair)});
  if (values) return {type_letter(values->front().type())};
  engine.report("注意，不能形成此扩展字段"_gbk);
  return {};
}

std::optional<Table> read_table_with_fields(Engine& engine, const Path& file, const std::vector<std::string>& fields) {
  try {
    const Table table = read_table_or_snapshot(engine.context(), TableStore::name_of(file)).table;
    const auto missing = std::ranges::find_if(fields, [&](const std::string& name) { return !table.find(name); });
    if (missing == fields.end()) return table;
    engine.report("该数据表不含“"_gbk + *missing + "”的字段,请重新选择"_gbk);
  } catch (const Error& error) {
    engine.report(error.text());
  }
  return std::nullopt;
}

}  // namespace quarn

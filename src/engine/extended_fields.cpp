/*
 * Computes the values that a reference to an extended field stands for, one for each record of a
 * table. extended_field_column parses the reference and takes one of two paths: a value grouping
 * turns the text of a source field into flags, while a computed field applies its rules or
 * evaluates its custom expression. Both paths stamp the definition they find with the day of use.
 * Failures unwind as Failed and become an empty result there, or false in sjkfz.
 */
#include "engine/extended_fields.h"

#include <ranges>

#include "core/host.h"
#include "engine/evaluation.h"
#include "engine/failure.h"
#include "engine/library/definitions_library.h"
#include "engine/library/parameters.h"
#include "engine/scoped_entry.h"
#include "engine/table_union.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr std::string_view kFlagField = "_fzzd";
constexpr int kDateTextWidth = 10;
constexpr int kDateTimeTextWidth = 24;

std::string not_defined(std::string_view reference) {
  return "未找到扩展字段"_gbk + std::string(reference) + "的定义"_gbk;
}

// At least one character wide, so that a column whose flags are all blank still has a usable
// field.
Column flag_column(std::size_t width, Row rows) {
  return Column(Field::text(kFlagField, static_cast<int>(std::clamp<std::size_t>(width, 1, kMaxTextWidth))), rows);
}

// Trailing blanks count neither in the entries nor in the values. Of two entries for the same
// value the first wins, since emplace keeps what is there; a value without an entry gets a blank
// flag.
Column value_flags(const ValueGrouping& grouping, const Column& values) {
  std::unordered_map<std::string_view, std::string_view> flag_of;
  for (const auto& [value, flag] : grouping.entries) flag_of.emplace(trim_right(value), trim_right(flag));
  std::vector<std::string_view> flags(values.size());
  std::size_t width = 0;
  for (Row row = 0; row < values.size(); ++row) {
    const auto found = flag_of.find(trim_right(values.value(row).display_text()));
    if (found != flag_of.end()) flags[row] = found->second;
    width = std::max(width, flags[row].size());
  }
  Column column = flag_column(width, values.size());
  for (Row row = 0; row < values.size(); ++row) column.set_cell(row, flags[row]);
  return column;
}

Column grouped_values(Engine& engine, const Table& table, const ExtendedFieldReference& reference,
                      std::string_view written) {
  ValueGrouping* grouping = engine.definitions().find_value_grouping(reference.field, reference.name);
  if (!grouping) {
    engine.report(not_defined(written));
    return flag_column(1, table.row_count());
  }
  grouping->last_used = engine.host().now().date();
  const auto source = table.find(reference.source_field);
  if (!source) fail(engine, "字段“"_gbk + reference.source_field + "” 不存在"_gbk);
  return value_flags(*grouping, table.column(*source));
}

// The rules are applied from the last to the first, so that the first one that a record meets decides.
Column rule_flags(Engine& engine, const Table& table, ComputedField field, std::string_view actual_values,
                  const Linking& linking) {
  // field is a copy, so the definition keeps its own order. Rules with a blank condition move to
  // the end and are thus applied first, as defaults that any other match overwrites. With A for
  // x>1, B for blank and C for x>5 the order becomes A, C, B; a record with x=7 gets C, then A,
  // and keeps A.
  std::ranges::stable_partition(field.rules, [](const auto& rule) { return !is_blank(rule.condition); });
  std::size_t width = 0;
  for (const auto& rule : field.rules) width = std::max(width, trim_right(rule.flag).size());
  Column flags = flag_column(width, table.row_count());
  for (const auto& rule : field.rules | std::views::reverse) {
    const std::string condition = with_actual_values(rule.condition, field.name, actual_values);
    for (const Row row : or_fail(select_rows(engine, table, condition, linking))) {
      // Deleted records keep a blank flag even where they meet a condition.
      if (!table.deleted(row)) flags.set_cell(row, rule.flag);
    }
  }
  return flags;
}

Column computed_values(Engine& engine, const Table& table, const ExtendedFieldReference& reference,
                       std::string_view written, const Linking& linking) {
  ComputedField* field = engine.definitions().find_computed_field(reference.name);
  if (!field) fail(engine, not_defined(written));
  // A definition that reads itself, directly or through others, comes back here while its name is
  // still listed, and fails instead of recursing without end.
  if (std::ranges::count(engine.extended_fields_under_way, reference.name) > 0) {
    fail(engine, "扩展字段"_gbk + std::string(written) + "的定义循环引用了自身"_gbk);
  }
  // Entered only after the check above, or each field would find itself. It has to stay in scope
  // until the values are computed.
  const ScopedEntry under_way(engine.extended_fields_under_way, reference.name);
  field->last_used = engine.host().now().date();
  if (!field->custom) return rule_flags(engine, table, *field, reference.actual_values, linking);
  const auto filled = [&](std::string_view text) {
    return with_actual_values(text, field->name, reference.actual_values);
  };
  Column values = or_fail(compute_column(
      engine, table, filled(field->custom->expression),
      {.keys = filled(field->custom->key_pair), .table_name = linking.table_name, .current_row = linking.current_row}));
  // A type that no trial could find, because the values decide what the expression reads, is the one a use gives.
  if (field->custom->type_letter.empty()) field->custom->type_letter = std::string{type_letter(values.field().value_type())};
  return values;
}

}  // namespace

std::optional<Column> extended_field_column(Engine& engine, const Table& table, std::string_view reference,
                                            std::string_view table_name, bool current_row) {
  return result_of(engine, [&] {
    const auto parsed = ExtendedFieldReference::parse(reference);
    if (!parsed) fail(engine, not_defined(reference));
    if (parsed->field.empty()) {
      return computed_values(engine, table, *parsed, reference,
                             {.table_name = std::string(table_name), .current_row = current_row});
    }
    return grouped_values(engine, table, *parsed, reference);
  });
}

bool sjkfz(Engine& engine, Table& table, std::string_view reference, std::string_view column,
           std::string_view table_name) {
  return completes(engine, [&] {
    // The values are complete before put_column runs, so a failure to compute them leaves table as
    // it was.
    put_column(table, or_fail(extended_field_column(engine, table, reference, table_name)).renamed(column));
  });
}

Column altertablefieldc(const Column& column) {
  const Field& field = column.field();
  switch (field.type) {
    case FieldType::Text:
    case FieldType::Memo:
      return column;
    case FieldType::Date:
      return column.converted(Field::text(field.name, kDateTextWidth));
    case FieldType::DateTime:
      return column.converted(Field::text(field.name, kDateTimeTextWidth));
    case FieldType::Number:
    case FieldType::Logical:
      break;
    default:
      return column.converted(Field::text(field.name, std::clamp(field.width, kDateTimeTextWidth, kMaxTextWidth)));
  }
  // The cells are copied unconverted into a text field of the same width, so that they keep their
  // layout.
  Column text(Field::text(field.name, field.width), column.size());
  for (Row row = 0; row < column.size(); ++row) text.set_cell(row, column.cell(row));
  return text;
}

}  // namespace quarn

/*
 * Classifies a row of the context list by its prefix and, from that, derives its type letter,
 * definition, tool tip, sum expression and type-ahead code. The functions keep no state: they look
 * the row up in the library or table passed in, and a row that is not found gets a fallback value
 * instead of an error.
 */
#include "definitions/builder/context_row.h"

#include <algorithm>

#include "core/custom_field_text.h"
#include "core/text/character_codes.h"
#include "core/text/set_references.h"
#include "definitions/builder/context_set.h"
#include "definitions/script_definitions.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// The pointer leads into the library's own list, so it holds only while that list is unchanged;
// null means an unknown reference.
const ComputedField* computed_field(const DefinitionsLibrary& library, std::string_view reference) {
  const auto found = std::ranges::find(library.computed_fields, reference, &ComputedField::reference);
  return found == library.computed_fields.end() ? nullptr : &*found;
}

}  // namespace

ContextRowKind kind_of_row(std::string_view row) {
  // The two-dot prefix has to be tested first, since the one-dot prefix below matches the same
  // rows.
  if (row.starts_with("[字段.."_gbk)) return ContextRowKind::ComputedField;
  if (row.starts_with("[字段."_gbk)) return ContextRowKind::ValueGrouping;
  if (row.starts_with("[条件."_gbk)) return ContextRowKind::Condition;
  if (row.starts_with(script_field_prefix())) return ContextRowKind::ScriptField;
  if (row.starts_with(script_condition_prefix())) return ContextRowKind::ScriptCondition;
  return ContextRowKind::Field;
}

char row_type_letter(const DefinitionsLibrary& library, const Table& table, std::string_view row) {
  switch (kind_of_row(row)) {
    case ContextRowKind::ValueGrouping:
      return 'C';
    case ContextRowKind::ComputedField: {
      const ComputedField* field = computed_field(library, row);
      return field && field->custom && !field->custom->type_letter.empty() ? field->custom->type_letter.front() : 'C';
    }
    case ContextRowKind::Condition:
    case ContextRowKind::ScriptCondition:
      return 'L';
    case ContextRowKind::Field:
    case ContextRowKind::ScriptField:
      break;
  }
  if (row == record_number_field()) return 'N';
  // Script fields come here too, and a row that is no column of the table gets 'U'. A memo field
  // is 'M' whatever its value type.
  const auto index = table.find(row);
  if (!index) return 'U';
  const Field& field = table.field(*index);
  return field.is_memo() ? 'M' : type_letter(field.value_type());
}

// For a custom field the flag plays no part. An unknown reference or flag gives an empty text.
std::string fz3somevalue(const DefinitionsLibrary& library, std::string_view reference, std::string_view flag) {
  const ComputedField* field = computed_field(library, reference);
  if (!field) return {};
  if (field->custom) return custom_field_description(field->custom->expression, field->custom->key_pair);
  const auto rule = std::ranges::find(field->rules, flag, &ComputedField::Rule::flag);
  return rule == field->rules.end() ? "" : std::string(trim(rule->condition));
}

std::string condition_definition(const DefinitionsLibrary& library, std::string_view row) {
  if (row == no_records_condition()) return ".f.";
  const auto found = std::ranges::find(library.conditions, row, &NamedCondition::reference);
  return std::string(found == library.conditions.end() ? row : trim(found->text));
}

std::string row_tool_tip(std::string_view row) {
  const auto reference = ExtendedFieldReference::parse(row);
  if (!reference || reference->field.empty()) return {};
  // For the field A and the grouping B this reads "[字段.A(字段名2).B]".
  const std::string example = "[字段."_gbk + reference->field + "(字段名2)"_gbk + "." + reference->name + "]";
  return "提示：调用时可写为“"_gbk + example + "”的形式，此时“字段名2”按“"_gbk + reference->field +
         "”的分组定义进行调用"_gbk;
}

// Numbers or texts alone give "a+b"; anything else, even rows that share another type, gives
// "e_s(a)+e_s(b)". No rows at all satisfy the first test and take the plain join.
std::string sum_of_rows(const DefinitionsLibrary& library, const Table& table, std::span<const std::string> rows) {
  const auto all_are = [&](char type) {
    return std::ranges::all_of(rows, [&](const auto& row) { return row_type_letter(library, table, row) == type; });
  };
  if (all_are('C') || all_are('N')) return join(rows, "+");
  return "e_s(" + join(rows, ")+e_s(") + ")";
}

std::vector<std::string> list3pycreate(std::span<const std::string> rows) {
  std::vector<std::string> codes;
  for (std::string_view row : rows) {
    // Drops the closing bracket and everything up to the first dot, so "[字段.A.B]" is coded from
    // "A.B". Each row yields one code, in the same order, so positions in both lists agree.
    if (row.starts_with('[')) row = row.substr(0, row.size() - 1).substr(row.find('.') + 1);
    codes.push_back(character_codes(row, CharacterCode::PinyinInitial));
  }
  return codes;
}

std::optional<char> type_ahead_letter(std::string_view typed) {
  if (typed.size() != 1) return std::nullopt;
  const char letter = lower(typed).front();
  // A blank lies just below '!' and is refused, as are the characters between '9' and the letters.
  // Capitals were lowered beforehand.
  const bool counts = (letter >= '!' && letter <= '9') || (letter >= 'a' && letter <= 'z');
  return counts ? std::optional(letter) : std::nullopt;
}

}  // namespace quarn

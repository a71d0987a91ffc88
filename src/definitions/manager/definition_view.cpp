/*
 * Turns a stored definition into what the manager displays: plain text for record sets, conditions
 * and custom fields, rows of key and flag for groupings. view_of_definition finds the definition
 * by its kind, lets the matching content_of overload fill the view, and adds a tip with the
 * reference and the date of last use. A key heading is what makes a view count as a grouping.
 */
#include "definitions/manager/definition_view.h"

#include "core/custom_field_text.h"
#include "core/tables/field_tests.h"
#include "core/text/display_text.h"
#include "definitions/unvalued_trial.h"
#include "definitions/manager/value_grouping_draft.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr std::size_t kShownConditionSize = 200;
constexpr std::size_t kTipCharacters = 36;

DefinitionView content_of(const NamedSet& set, const std::optional<Table>&) { return {.text = set.text}; }

DefinitionView content_of(const NamedCondition& named, const std::optional<Table>&) { return {.text = named.text}; }

DefinitionView content_of(const ComputedField& field, const std::optional<Table>&) {
  if (const auto& custom = field.custom) {
    // Where the values of the parameters name a table that the expression reads, no trial finds the type: it is known
    // once the field has been used. Any other type that is missing is one that the trial could not find.
    const bool found_at_use = custom->type_letter.empty() && values_name_tables(custom->expression, field.name);
    const std::string type =
        found_at_use ? "" : "该表达式的值类型为："_gbk + valuetypecndtl(custom->type_letter) + "\n";
    return {.text = custom_field_description(custom->expression, custom->key_pair) + type + "请注意：\n"_gbk +
                    " 关联字段表达式如为多个字段相加的字符型表达式，可用trim()将每个字段多余的空格去掉"_gbk};
  }
  DefinitionView view{.key_heading = "条件"_gbk};
  for (const auto& [condition, flag] : field.rules) {
    // The cut affects the display; the rule itself keeps its whole condition.
    view.rows.push_back({std::string(cut(condition, kShownConditionSize)), flag});
  }
  return view;
}

DefinitionView content_of(const ValueGrouping& grouping, const std::optional<Table>& base) {
  // The draft works on its own copy, so values that it adds from base do not reach the library.
  // With no base it gets an empty table, which lacks the field, and shows the stored entries.
  const ValueGroupingDraft draft(grouping, base.value_or(Table()));
  DefinitionView view{.key_heading = "字段值"_gbk};
  for (int row = 0; row < draft.row_count(); ++row) {
    view.rows.push_back({draft.entry(row).value, draft.entry(row).flag});
  }
  return view;
}

std::string tip_of(const std::string& reference, Date last_used) {
  std::vector<std::string_view> shown = characters(reference);
  // min() keeps resize() from padding a short reference with empty pieces.
  shown.resize(std::min(shown.size(), kTipCharacters));
  std::string tip;
  for (const std::string_view character : shown) tip += character;
  return tip + "... 最近访问日期:"_gbk + e_s(last_used);
}

}  // namespace

DefinitionView view_of_definition(const DefinitionsLibrary& library, const DefinitionName& name,
                                  const std::optional<Table>& base) {
  return visit_kind(library, name.kind, [&](const auto& definitions) {
    // name must exist in library, as the result of the search is dereferenced at once.
    const auto& definition = *find_definition(definitions, name);
    DefinitionView view = content_of(definition, base);
    view.tip = tip_of(name.reference(), definition.last_used);
    return view;
  });
}

}  // namespace quarn

/*
 * Searches an editor's settings and the definitions library for a field's name and returns the
 * captions of the kinds that mention it. Small lambdas reduce each kind to a yes or no, a table
 * pairs these answers with the captions, and the last loop keeps the captions that apply. The
 * result follows the order of that table, holds a caption once at most, and is empty when nothing
 * mentions the field.
 */
#include "editor/dialogs/field_usage.h"

#include <algorithm>

#include "core/text/identifiers.h"
#include "engine/analysis/used_fields.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {

std::vector<std::string> places_using_field(const Accessory& accessory, const DefinitionsLibrary& library,
                                            std::string_view field) {
  // Only the searched text is put into upper case here, so field has to arrive in upper case.
  const auto mentions = [&](std::string_view text) { return findzdminsss(field, upper(text)); };
  const auto any_mentions = [&](const auto& entries, auto... texts) {
    // texts are pointers to members of the entry. One matching member of one entry is enough, and
    // an empty collection gives false.
    return std::ranges::any_of(entries, [&](const auto& entry) { return (mentions(entry.*texts) || ...); });
  };
  const auto groups_field = [&](const ValueGrouping& grouping) { return trim(grouping.field) == field; };
  const auto condition_reads_field = [&](const NamedCondition& condition) {
    // The fields that the condition reads are written out as a list first, so that the same word
    // search serves here.
    return mentions(field_list_text(condition_fields(condition)));
  };
  // custom is optional, so its expression is read only when it is present.
  const auto computes_with_field = [&](const ComputedField& computed) {
    return any_mentions(computed.rules, &ComputedField::Rule::condition) ||
           (computed.custom && mentions(computed.custom->expression));
  };

  const bool in_queries =
      any_mentions(accessory.cxvar, &QuerySettings::cx_btm, &QuerySettings::cx_jlj, &QuerySettings::cx_btfzzd,
                   &QuerySettings::cx_bjfzzd, &QuerySettings::cx_bthjzd, &QuerySettings::cx_fzhzzd,
                   &QuerySettings::cx_sczd, &QuerySettings::cx_hjzd, &QuerySettings::cx_scwjm);

  const std::pair<std::string, bool> places[] = {
      {"公式"_gbk,
       any_mentions(accessory.efx, &FormulaGroup::items, &FormulaGroup::key_pair, &FormulaGroup::trigger_fields)},
      {"关联表达式"_gbk, any_mentions(accessory.relationdbf, &SavedRelation::own_key, &SavedRelation::related,
                                      &SavedRelation::related_key)},
      {"条件过滤"_gbk, any_mentions(accessory.econdix, &SavedCondition::condition, &SavedCondition::key_pair)},
      {"生成查询输出"_gbk, in_queries},
      {"分支树"_gbk, mentions(accessory.treeviewexpression)},
      {"排序表达式"_gbk, mentions(accessory.sortexpression)},
      {"字段表达式列表汇总（至屏幕）"_gbk, mentions(accessory.fieldexplistsumtalk)},
      {"表达式值分组汇总"_gbk, mentions(accessory.fieldexplistcreatetotaltable)},
      {"字段型分组定义"_gbk, std::ranges::any_of(library.value_groupings, groups_field)},
      {"条件型分组定义"_gbk, std::ranges::any_of(library.computed_fields, computes_with_field)},
      {"记录集定义"_gbk, any_mentions(library.sets, &NamedSet::text)},
      {"条件定义"_gbk, std::ranges::any_of(library.conditions, condition_reads_field)},
  };
  std::vector<std::string> names;
  for (const auto& [name, used] : places) {
    if (used) names.push_back(name);
  }
  return names;
}

}  // namespace quarn

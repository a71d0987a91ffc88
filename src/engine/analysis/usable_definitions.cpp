/*
 * Tests the library's definitions against a table's fields and a search text. The list functions
 * return every definition of their kind with two independent flags, usable and found, so a caller
 * can also show those that do not fit. extracttj and extractfz build on these lists and keep only
 * the references of the usable ones.
 */
#include "engine/analysis/usable_definitions.h"

#include <algorithm>

#include "platform/text/chars.h"

namespace quarn {
namespace {

// True when nothing is needed. Names are compared exactly, so a difference in case counts as a
// missing field.
bool all_among(const FieldNames& needed, const FieldNames& fields) {
  return std::ranges::all_of(needed,
                             [&](const std::string& name) { return std::ranges::find(fields, name) != fields.end(); });
}

template <typename Texts, typename Projection = std::identity>
bool any_contains(const Texts& texts, std::string_view search, Projection text_of = {}) {
  const auto holds_search = [&](std::string_view text) { return contains(text, search); };
  // An empty search is tested first because it must match even a definition without texts, for
  // which any_of gives false.
  return search.empty() || std::ranges::any_of(texts, holds_search, text_of);
}

// The views point into field, which must stay unchanged while they are in use. A custom field
// gives its expression and the left side of its key pair, and any rules add their conditions.
std::vector<std::string_view> expressions_of(const ComputedField& field) {
  std::vector<std::string_view> expressions;
  if (field.custom) expressions = {field.custom->expression, key_pair_left_side(field.custom->key_pair)};
  for (const ComputedField::Rule& rule : field.rules) expressions.push_back(rule.condition);
  return expressions;
}

std::vector<std::string> usable_references(const std::vector<ListedDefinition>& listed) {
  std::vector<std::string> references;
  for (const ListedDefinition& definition : listed) {
    if (definition.usable) references.push_back(definition.reference);
  }
  return references;
}

}  // namespace

std::vector<ListedDefinition> list_conditions(const DefinitionsLibrary& library, const FieldNames& fields,
                                              std::string_view search) {
  std::vector<ListedDefinition> listed;
  for (const NamedCondition& condition : library.conditions) {
    // A blank field range rules the condition out whatever the fields are. Without this test, an
    // empty list of needed fields would pass all_among.
    const bool usable = !is_blank(condition.field_range) && all_among(condition_fields(condition), fields);
    listed.push_back({condition.reference(), usable, search.empty() || contains(condition.text, search)});
  }
  return listed;
}

std::vector<ListedDefinition> list_value_groupings(const DefinitionsLibrary& library, const FieldNames& fields,
                                                   std::string_view search) {
  // Pointers are sorted instead of the groupings, which leaves the library's own order alone.
  std::vector<const ValueGrouping*> groupings;
  for (const ValueGrouping& grouping : library.value_groupings) groupings.push_back(&grouping);
  std::ranges::stable_sort(groupings, [](const ValueGrouping* a, const ValueGrouping* b) {
    const int by_field = compare_text(a->field, b->field, Collation::Pinyin);
    // The name decides only between groupings of the same field. Where both are equal, the stable
    // sort keeps the library's order.
    return (by_field != 0 ? by_field : compare_text(a->name, b->name, Collation::Pinyin)) < 0;
  });

  std::vector<ListedDefinition> listed;
  for (const ValueGrouping* grouping : groupings) {
    listed.push_back({grouping->reference(), all_among({grouping->field}, fields),
                      any_contains(grouping->entries, search, &ValueGrouping::Entry::value)});
  }
  return listed;
}

std::vector<ListedDefinition> list_computed_fields(DefinitionsLibrary& library, Host& host, const FieldNames& fields,
                                                   std::string_view search) {
  std::vector<ListedDefinition> listed;
  for (const ComputedField& field : library.computed_fields) {
    const auto fits_fields = [&](std::string_view expression) {
      return all_among(definition_fields(library, host, field.name, expression), fields);
    };
    const std::vector<std::string_view> expressions = expressions_of(field);
    // One expression that does not fit is enough: with rules on 年龄 and 性别, the field is not usable
    // on a table that has only 年龄. A field without expressions counts as usable.
    listed.push_back(
        {field.reference(), std::ranges::all_of(expressions, fits_fields), any_contains(expressions, search)});
  }
  return listed;
}

std::vector<std::string> extracttj(const DefinitionsLibrary& library, const FieldNames& fields) {
  return usable_references(list_conditions(library, fields));
}

std::vector<std::string> extractfz(DefinitionsLibrary& library, Host& host, const FieldNames& fields) {
  // The search is left empty in both lists, since only the usable flag matters here.
  std::vector<ListedDefinition> listed = list_value_groupings(library, fields);
  std::ranges::move(list_computed_fields(library, host, fields), std::back_inserter(listed));
  return usable_references(listed);
}

FieldNames extractfldstr(const std::vector<Field>& fields, std::string_view type_letters) {
  FieldNames names;
  for (const Field& field : fields) {
    // The enumerator's value is the type letter itself. type_letters is a set, so "NC" and "cn"
    // pick the same fields, in table order, and an empty one picks none.
    const std::string letter(1, static_cast<char>(field.type));
    if (contains(type_letters, letter, Case::Ignore)) names.push_back(field.name);
  }
  return names;
}

}  // namespace quarn

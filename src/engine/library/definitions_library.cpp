/*
 * Writes the references by which formulas name a definition, takes references to extended fields
 * apart again, and finds definitions by name. The lookups return pointers into the library's
 * vectors, which hold only until the vector in question grows or shrinks.
 */
#include "engine/library/definitions_library.h"

#include <algorithm>

#include "core/text/scanning.h"
#include "engine/library/parameters.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// Only the stored name is cut at its parameter list, so "G" finds a definition named "G(x)", while
// base_name must come without a list. Blanks around either name do not count.
template <typename Definition>
Definition* find_by_base_name(std::vector<Definition>& definitions, std::string_view base_name) {
  const auto found = std::ranges::find(definitions, trim(base_name), [](const Definition& definition) {
    return trim(takenamebeforep(definition.name).base);
  });
  return found == definitions.end() ? nullptr : &*found;
}

}  // namespace

std::string NamedSet::reference() const { return "<<记录集."_gbk + name + ">>"; }
std::string NamedCondition::reference() const { return "[条件."_gbk + name + "]"; }
std::string ValueGrouping::reference() const { return "[字段."_gbk + field + "." + name + "]"; }
// The two dots leave the field part empty, which is how parse() recognises a computed field.
std::string ComputedField::reference() const { return "[字段.."_gbk + name + "]"; }

NamedSet* DefinitionsLibrary::find_set(std::string_view base_name) { return find_by_base_name(sets, base_name); }

NamedCondition* DefinitionsLibrary::find_condition(std::string_view base_name) {
  return find_by_base_name(conditions, base_name);
}

ValueGrouping* DefinitionsLibrary::find_value_grouping(std::string_view field, std::string_view name) {
  // Unlike the other lookups, this one compares both names as they are, without trimming.
  const auto found = std::ranges::find_if(
      value_groupings, [&](const ValueGrouping& grouping) { return grouping.field == field && grouping.name == name; });
  return found == value_groupings.end() ? nullptr : &*found;
}

ComputedField* DefinitionsLibrary::find_computed_field(std::string_view base_name) {
  return find_by_base_name(computed_fields, base_name);
}

std::optional<ExtendedFieldReference> ExtendedFieldReference::parse(std::string_view text) {
  const std::string& prefix = "[字段."_gbk;
  if (!text.starts_with(prefix) || !ends_with(text, "]")) return std::nullopt;
  // The prefix does not end in "]", so a text that passed both tests is longer than the prefix and
  // the length cannot fall below zero.
  std::string_view name = text.substr(prefix.size(), text.size() - prefix.size() - 1);
  // From here on, name is what follows the dot: [字段.F(X).G] gives the field "F(X)" and the name
  // "G", and [字段..G(1)] gives an empty field and "G(1)".
  const std::optional<std::string_view> field = strbeforecommas(name, ".");
  if (!field) return std::nullopt;

  if (field->empty()) {
    const auto [base, values] = takenamebeforep(name);
    return ExtendedFieldReference{.name = std::string(base), .actual_values = std::string(values)};
  }
  const auto [grouped, source] = takenamebeforep(*field);
  // Takes the parentheses off the source, so "F(X)" gives the field F and the source field X; a
  // plain "F" is its own source.
  return ExtendedFieldReference{
      .field = std::string(grouped),
      .source_field = std::string(source.empty() ? grouped : source.substr(1, source.size() - 2)),
      .name = std::string(name)};
}

std::string computed_field_name(std::string_view reference) {
  const std::optional<ExtendedFieldReference> field = ExtendedFieldReference::parse(reference);
  return field && field->field.empty() ? field->name + field->actual_values : std::string();
}

}  // namespace quarn

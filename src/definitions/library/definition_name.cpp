/*
 * Gives definitions of all kinds a common name made of kind, name and field, and builds references
 * from it. Searches go through visit_kind, which picks the library's vector for the kind.
 */
#include "definitions/library/definition_name.h"

#include "engine/library/parameters.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {

std::string DefinitionName::prefix() const {
  // A computed field has no field name, so its prefix ends in two dots, while a value grouping has
  // its field between them.
  if (is_extended_field()) return "[字段."_gbk + field + ".";
  return kind == DefinitionKind::Set ? "<<记录集."_gbk : "[条件."_gbk;
}

std::string DefinitionName::base_name() const { return std::string(trim(takenamebeforep(name).base)); }

std::vector<DefinitionName> definition_names(const DefinitionsLibrary& library, DefinitionKind kind) {
  std::vector<DefinitionName> names;
  visit_kind(library, kind, [&](const auto& definitions) {
    for (const auto& definition : definitions) names.push_back(definition_name(definition));
  });
  return names;
}

// Parameter lists are left out on both sides, so names that differ only in them collide. A
// definition already in the library also collides with itself.
bool base_name_is_taken(const DefinitionsLibrary& library, const DefinitionName& name) {
  const std::string base = name.base_name();
  return std::ranges::any_of(definition_names(library, name.kind), [&](const DefinitionName& other) {
    return other.field == name.field && other.base_name() == base;
  });
}

}  // namespace quarn

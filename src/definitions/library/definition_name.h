// One way to name a definition of any kind, and to reach it in a library.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/library/definitions_library.h"

namespace quarn {

enum class DefinitionKind { Set, Condition, ComputedField, ValueGrouping };

struct DefinitionName {
  bool is_extended_field() const { return kind != DefinitionKind::Set && kind != DefinitionKind::Condition; }
  // What stands before and behind the name in a reference.
  std::string prefix() const;
  std::string closing() const { return kind == DefinitionKind::Set ? ">>" : "]"; }
  std::string reference() const { return prefix() + name + closing(); }
  // The name without its parameter list.
  std::string base_name() const;
  DefinitionName with_name(std::string other) const { return {kind, std::move(other), field}; }

  DefinitionKind kind = DefinitionKind::Set;
  std::string name;
  std::string field;  // of a value grouping

  friend bool operator==(const DefinitionName&, const DefinitionName&) = default;
};

inline DefinitionName definition_name(const NamedSet& set) { return {DefinitionKind::Set, set.name}; }
inline DefinitionName definition_name(const NamedCondition& named) { return {DefinitionKind::Condition, named.name}; }
inline DefinitionName definition_name(const ComputedField& field) {
  return {DefinitionKind::ComputedField, field.name};
}
inline DefinitionName definition_name(const ValueGrouping& grouping) {
  return {DefinitionKind::ValueGrouping, grouping.name, grouping.field};
}

// Calls visit with the library's vector of that kind.
template <typename Library, typename Visit>
auto visit_kind(Library& library, DefinitionKind kind, Visit visit) {
  if (kind == DefinitionKind::Set) return visit(library.sets);
  if (kind == DefinitionKind::Condition) return visit(library.conditions);
  if (kind == DefinitionKind::ComputedField) return visit(library.computed_fields);
  return visit(library.value_groupings);
}

// The first of the definitions with exactly that name, or their end.
template <typename Definitions>
auto find_definition(Definitions& definitions, const DefinitionName& name) {
  return std::ranges::find(definitions, name, [](const auto& definition) { return definition_name(definition); });
}

std::vector<DefinitionName> definition_names(const DefinitionsLibrary& library, DefinitionKind kind);
// Whether a definition of the same kind, and for a value grouping of the same field, has that base name.
bool base_name_is_taken(const DefinitionsLibrary& library, const DefinitionName& name);

}  // namespace quarn

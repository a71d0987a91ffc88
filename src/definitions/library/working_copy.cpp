/*
 * Holds the library being edited and carries out the edits on it. Edits change library_ in place
 * and raise revision_, while report_ is told of discarded and renamed definitions. Texts that
 * refer to a definition are looked after here too: rename rewrites them, and remove refuses while
 * there are any.
 */
#include "definitions/library/working_copy.h"

#include <unordered_set>

#include "definitions/library/references.h"
#include "engine/analysis/used_fields.h"
#include "engine/library/parameters.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// A new definition gets only its name. The reference points into the vector, so it must not be
// kept across a later insertion there.
template <typename Definition>
Definition& found_or_added(std::vector<Definition>& definitions, const DefinitionName& name) {
  const auto found = find_definition(definitions, name);
  return found != definitions.end() ? *found : definitions.emplace_back(Definition{.name = name.name});
}

template <typename Definition>
void add_missing_definitions(DefinitionsLibrary& library, const DefinitionsLibrary& source,
                             std::vector<Definition> DefinitionsLibrary::*kind) {
  for (const Definition& definition : source.*kind) {
    // The test runs against the library as it grows, so of two source definitions with the same
    // base name only the first is added.
    if (definition.name.empty() || base_name_is_taken(library, definition_name(definition))) continue;
    (library.*kind).push_back(definition);
  }
}

void add_missing_values(DefinitionsLibrary& library, const ValueGrouping& source) {
  if (source.name.empty()) return;
  ValueGrouping* grouping = library.find_value_grouping(source.field, source.name);
  // Appending happens only when nothing was found, so grouping never points into a vector that has
  // since grown. An existing grouping is merged by value: with A and B present, a source of B and
  // C adds C and leaves the present B alone.
  if (!grouping) return library.value_groupings.push_back(source);
  std::unordered_set<std::string> known;
  for (const ValueGrouping::Entry& entry : grouping->entries) known.insert(entry.value);
  for (const ValueGrouping::Entry& entry : source.entries) {
    if (!known.contains(entry.value)) grouping->entries.push_back(entry);
  }
}

// Found again whenever the text or the parameters change, since the parameters are no fields.
std::string field_range(DefinitionsLibrary& library, Host& host, std::string_view name, std::string_view text) {
  return field_list_text(definition_fields(library, host, name, text));
}

}  // namespace

// Members are initialised in the order of their declaration, so library_ must be declared before
// in_use_ and report_, which are built from it.
WorkingCopy::WorkingCopy(Engine& engine, DefinitionsLibrary library)
    : engine_(engine), library_(std::move(library)), in_use_(engine, library_), report_(library_) {}

std::string WorkingCopy::text(const DefinitionName& name) const {
  if (name.kind == DefinitionKind::Set) return find_definition(library_.sets, name)->text;
  return find_definition(library_.conditions, name)->text;
}

void WorkingCopy::set_text(const DefinitionName& name, const std::string& text) {
  if (name.kind == DefinitionKind::Set) {
    found_or_added(library_.sets, name).text = text;
  } else {
    // Worked out before the condition is looked up or added, so if this throws, the old text and
    // range stay together and no half-filled condition is left behind.
    std::string range = field_range(library_, engine_.host(), name.name, text);
    NamedCondition& condition = found_or_added(library_.conditions, name);
    condition.text = text;
    condition.field_range = std::move(range);
  }
  note_change();
}

void WorkingCopy::store(ValueGrouping grouping) {
  // Removes a grouping of the same name, if there is one. The stored one therefore goes to the end
  // of the list.
  discard(definition_name(grouping));
  library_.value_groupings.push_back(std::move(grouping));
  ++revision_;
}

void WorkingCopy::store(ComputedField field) {
  // The name is taken now because field is moved from below.
  const DefinitionName name = definition_name(field);
  // Without a custom part the old field is discarded, so the new one is appended at the end. With
  // one, an existing field is overwritten where it stands and nothing is noted as discarded.
  if (!field.custom) discard(name);
  found_or_added(library_.computed_fields, name) = std::move(field);
  ++revision_;
}

void WorkingCopy::copy(const DefinitionName& source, const std::string& new_name) {
  visit_kind(library_, source.kind, [&](auto& definitions) {
    // Must be a copy and not a reference, since push_back on the same vector may move its
    // elements. Only the name changes, so the duplicate's expressions still refer to what the
    // source refers to.
    auto duplicate = *find_definition(definitions, source);
    duplicate.name = new_name;
    if (!source.is_extended_field()) duplicate.last_used = {};
    definitions.push_back(std::move(duplicate));
  });
  note_change();
}

void WorkingCopy::rename(const DefinitionName& old, const std::string& new_name) {
  renameoldtonew(library_, old, new_name);
  // Only a changed parameter list can alter which names in the text count as fields: K(a) to M(a)
  // keeps the range, K(a) to K(b) has it worked out again. The lookup uses the new name because
  // the library has already been renamed.
  if (old.kind == DefinitionKind::Condition && takenamebeforep(old.name).list != takenamebeforep(new_name).list) {
    NamedCondition& condition = *find_definition(library_.conditions, old.with_name(new_name));
    condition.field_range = field_range(library_, engine_.host(), new_name, condition.text);
  }
  report_.note_renamed(old, new_name);
  note_change();
}

bool WorkingCopy::remove(const DefinitionName& name) {
  std::string users;
  // Mentions inside literals count too, so a name that is merely quoted in some text also prevents
  // removal. All users are collected first, which lets one message name them all.
  for (const DefinitionName& user : referring_definitions(library_, name)) users += user.reference() + ",";
  if (!users.empty()) {
    engine_.report("提示:\n"_gbk + users + "中含有该"_gbk + name.reference() +
                   "\n,故不能被删除,请先删除上述定义或修改上述定义"_gbk);
    return false;
  }
  discard(name);
  note_change();
  return true;
}

void WorkingCopy::add_missing(const DefinitionsLibrary& source, DefinitionKind kind) {
  switch (kind) {
    case DefinitionKind::Set:
      add_missing_definitions(library_, source, &DefinitionsLibrary::sets);
      break;
    case DefinitionKind::Condition:
      add_missing_definitions(library_, source, &DefinitionsLibrary::conditions);
      break;
    case DefinitionKind::ComputedField:
      add_missing_definitions(library_, source, &DefinitionsLibrary::computed_fields);
      break;
    case DefinitionKind::ValueGrouping:
      for (const ValueGrouping& grouping : source.value_groupings) add_missing_values(library_, grouping);
      break;
  }
  note_change();
}

void WorkingCopy::discard(const DefinitionName& name) {
  // Told before the erasure, while the definition can still be found in library_. A name that is
  // not there erases nothing, which store relies on for a new definition.
  report_.note_discarded(library_, name);
  visit_kind(library_, name.kind, [&](auto& definitions) {
    const auto found = find_definition(definitions, name);
    if (found != definitions.end()) definitions.erase(found);
  });
}

void WorkingCopy::note_change() {
  mark_changed();
  ++revision_;
}

}  // namespace quarn

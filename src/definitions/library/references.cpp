/*
 * Finds and rewrites the references that expressions make to a definition. for_each_expression
 * walks the library's texts, and a ReferenceFinder made for each text returns where the target's
 * name stands in it. referring_definitions only asks whether there are such places, while
 * renameoldtonew replaces the name at each of them.
 */
#include "definitions/library/references.h"

#include "core/text/scanning.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// Calls visit with the owner and the text of each expression in the library.
template <typename Library, typename Visit>
void for_each_expression(Library& library, Visit visit) {
  // Library is a template parameter so that one walk serves both uses: a const library gives
  // read-only texts, a mutable one texts that visit can rewrite. Value groupings are not visited,
  // so they never appear as owners.
  for (auto& set : library.sets) visit(definition_name(set), set.text);
  for (auto& condition : library.conditions) visit(definition_name(condition), condition.text);
  for (auto& field : library.computed_fields) {
    const DefinitionName owner = definition_name(field);
    for (auto& rule : field.rules) visit(owner, rule.condition);
    if (!field.custom) continue;
    visit(owner, field.custom->expression);
    visit(owner, field.custom->key_pair);
  }
}

// The part of a name that every reference repeats. A value grouping takes no actual values.
std::string referred_name(const DefinitionName& name) {
  return name.kind == DefinitionKind::ValueGrouping ? name.name : name.base_name();
}

enum class Literals { Skipped, Searched };

// Keeps a view of the text and a reference to the target, so both must outlive it. The positions
// hold only until the text is changed.
class ReferenceFinder {
 public:
  ReferenceFinder(std::string_view text, const DefinitionName& target)
      : text_(text), scanner_(text), target_(target), prefix_(target.prefix()), name_(referred_name(target)) {}

  // Where the name stands in each reference to the target.
  std::vector<std::size_t> name_positions(Literals literals) {
    std::vector<std::size_t> positions;
    for (std::size_t at = 0; at < text_.size();) {
      const std::size_t start = prefix_end(at);
      // Tested before any skipping, because for a record set the skip can cover the reference's
      // own square brackets.
      if (start != kNotFound && name_stands_at(start)) positions.push_back(start);
      const std::size_t end = literals == Literals::Skipped ? literal_end(at) : kNotFound;
      // Moves on by whole characters, since the second byte of a GBK character can have the value
      // of "[". After a match it does not jump past the reference, so those nested in its actual
      // values can be found too.
      at = end == kNotFound ? at + char_size(text_, at) : end;
    }
    // A value grouping applied to another field is met before a reference inside its parentheses,
    // yet its name stands after it. Renaming relies on ascending order.
    std::ranges::sort(positions);
    return positions;
  }

 private:
  // A value grouping's prefix may name another field to apply it to: [字段.F(X).
  std::size_t prefix_end(std::size_t at) {
    if (stands_at(text_, at, prefix_)) return at + prefix_.size();
    const std::string_view to_field = std::string_view(prefix_).substr(0, prefix_.size() - 1);
    if (target_.kind != DefinitionKind::ValueGrouping || !stands_at(text_, at, to_field)) return kNotFound;
    const std::size_t dot = scanner_.bracket_end(at + to_field.size(), "(", ")");
    return dot != kNotFound && stands_at(text_, dot, ".") ? dot + 1 : kNotFound;
  }

  // What follows the name decides, so that K is not found in K1. For a condition K, both "K]" and
  // "K (1)]" fit, while "K1]" leaves "1]" and fails.
  bool name_stands_at(std::size_t at) const {
    if (!stands_at(text_, at, name_)) return false;
    const std::string_view rest = trim_left(text_.substr(at + name_.size()));
    return rest.starts_with(target_.closing()) ||
           (target_.kind != DefinitionKind::ValueGrouping && rest.starts_with('('));
  }

  // Square brackets hide a record set, unless they are a reference among whose actual values it stands.
  std::size_t literal_end(std::size_t at) {
    const bool is_reference = stands_at(text_, at, "[条件."_gbk) || stands_at(text_, at, "[字段."_gbk);
    return target_.kind == DefinitionKind::Set && !is_reference ? scanner_.literal_end(at) : scanner_.quoted_end(at);
  }

  std::string_view text_;
  SpanScanner scanner_;
  const DefinitionName& target_;
  const std::string prefix_;
  const std::string name_;
};

}  // namespace

std::vector<DefinitionName> referring_definitions(const DefinitionsLibrary& library, const DefinitionName& name) {
  std::vector<DefinitionName> owners;
  for_each_expression(library, [&](const DefinitionName& owner, const std::string& text) {
    // The texts of one owner are visited in a row, so comparing with the last entry is enough to
    // list each owner once.
    if (!owners.empty() && owners.back() == owner) return;
    if (!ReferenceFinder(text, name).name_positions(Literals::Searched).empty()) owners.push_back(owner);
  });
  return owners;
}

void renameoldtonew(DefinitionsLibrary& library, const DefinitionName& old, const std::string& new_name) {
  visit_kind(library, old.kind, [&](auto& definitions) { find_definition(definitions, old)->name = new_name; });

  const std::size_t old_size = referred_name(old).size();
  // For kinds with parameters only the base name is exchanged: renaming K(a) to M(b) turns the K
  // of a reference into M and leaves its actual values.
  const std::string replacement = referred_name(old.with_name(new_name));
  for_each_expression(library, [&](const DefinitionName&, std::string& text) {
    const std::vector<std::size_t> positions = ReferenceFinder(text, old).name_positions(Literals::Skipped);
    // Goes from back to front so that the remaining positions stay right. With K at 5 and 20 and
    // the new name K12, replacing at 5 first would move the second K to 22.
    for (auto at = positions.rbegin(); at != positions.rend(); ++at) text.replace(*at, old_size, replacement);
  });
}

}  // namespace quarn

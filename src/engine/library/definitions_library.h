// The user's named record sets, named conditions and extended fields, as a plain value: the manager edits a copy.
// A name may end in a list of formal parameters; definitions are found by the base name in front of it, with case.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value/value.h"

namespace quarn {

// In bytes, as the definitions file stores them.
inline constexpr int kMaxDefinitionNameSize = 120;
inline constexpr int kMaxGroupedValueSize = 100;
inline constexpr int kMaxGroupFlagSize = 32;

struct NamedSet {
  std::string name;
  std::string text;
  Date last_used;

  // <<记录集.name>>
  std::string reference() const;
  friend bool operator==(const NamedSet&, const NamedSet&) = default;
};

struct NamedCondition {
  std::string name;
  std::string text;
  std::string field_range;  // the fields it uses, as field_list_text() writes them; empty when they are unknown
  Date last_used;

  // [条件.name]
  std::string reference() const;
  friend bool operator==(const NamedCondition&, const NamedCondition&) = default;
};

// An extended field that maps the values of one text field to group flags.
struct ValueGrouping {
  struct Entry {
    std::string value;
    std::string flag;
    friend bool operator==(const Entry&, const Entry&) = default;
  };

  std::string field;
  std::string name;
  std::vector<Entry> entries;
  Date last_used;

  // [字段.field.name]
  std::string reference() const;
  friend bool operator==(const ValueGrouping&, const ValueGrouping&) = default;
};

// An extended field that is either a grouping by conditions or a custom expression.
struct ComputedField {
  // A record gets the flag of the first rule that it satisfies; an empty condition catches what no other does.
  struct Rule {
    std::string condition;
    std::string flag;
    friend bool operator==(const Rule&, const Rule&) = default;
  };
  struct Custom {
    std::string expression;
    std::string key_pair;     // relates the record sets of the expression; empty for the default key
    // Of the value, as a trial found it; empty when that failed, or when the values of the parameters name a table
    // that the expression reads, so that only a use finds it.
    std::string type_letter;
    friend bool operator==(const Custom&, const Custom&) = default;
  };

  std::string name;
  std::vector<Rule> rules;
  std::optional<Custom> custom;
  Date last_used;

  // [字段..name]
  std::string reference() const;
  friend bool operator==(const ComputedField&, const ComputedField&) = default;
};

struct DefinitionsLibrary {
  // The first definition of that base name, or null. A value grouping is matched on its whole name.
  NamedSet* find_set(std::string_view base_name);
  NamedCondition* find_condition(std::string_view base_name);
  ValueGrouping* find_value_grouping(std::string_view field, std::string_view name);
  ComputedField* find_computed_field(std::string_view base_name);

  // Each in the order in which its definitions were made or loaded.
  std::vector<NamedSet> sets;
  std::vector<NamedCondition> conditions;
  std::vector<ValueGrouping> value_groupings;
  std::vector<ComputedField> computed_fields;

  friend bool operator==(const DefinitionsLibrary&, const DefinitionsLibrary&) = default;
};

// What a reference to an extended field says: [字段.F.G], [字段.F(X).G], [字段..G] or [字段..G(values)].
struct ExtendedFieldReference {
  std::string field;          // F; empty for a computed field
  std::string source_field;   // the field whose values are grouped: X, else F
  std::string name;           // G
  std::string actual_values;  // of a computed field, with their parentheses; or empty

  // Nothing when text, brackets included, is no such reference.
  static std::optional<ExtendedFieldReference> parse(std::string_view text);
};

// The name, with its list, of the computed field that reference names as its definition is: [字段..G(x)] is stored
// as G(x). Empty for any other reference.
std::string computed_field_name(std::string_view reference);

}  // namespace quarn

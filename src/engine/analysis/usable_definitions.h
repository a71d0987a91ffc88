// Which named conditions and extended fields can be used on a table with given fields.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/analysis/used_fields.h"
#include "platform/table/field.h"

namespace quarn {

struct ListedDefinition {
  std::string reference;
  bool usable = false;  // it needs none but the given fields
  bool found = false;   // one of its conditions or values contains the text searched for, or that is empty
};

// Every named condition, in the library's order.
std::vector<ListedDefinition> list_conditions(const DefinitionsLibrary& library, const FieldNames& fields,
                                              std::string_view search = {});
// Every value grouping, ordered by field and name.
std::vector<ListedDefinition> list_value_groupings(const DefinitionsLibrary& library, const FieldNames& fields,
                                                   std::string_view search = {});
// Every condition grouping and custom field, in the library's order.
std::vector<ListedDefinition> list_computed_fields(DefinitionsLibrary& library, Host& host, const FieldNames& fields,
                                                   std::string_view search = {});

// The references of the usable conditions.
std::vector<std::string> extracttj(const DefinitionsLibrary& library, const FieldNames& fields);
// The references of the usable extended fields, value groupings first.
std::vector<std::string> extractfz(DefinitionsLibrary& library, Host& host, const FieldNames& fields);

// The names of the fields whose type letter is among type_letters, whatever its case.
FieldNames extractfldstr(const std::vector<Field>& fields, std::string_view type_letters);

}  // namespace quarn

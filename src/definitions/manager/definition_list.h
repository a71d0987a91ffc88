// The manager's list of the engine's definitions, marked by how they suit the base record set.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definitions/manager/base_record_set.h"

namespace quarn {

enum class LibraryPage { Sets, Conditions, ExtendedFields };

enum class ListMark {
  None,
  Unsuitable,  // "??": it cannot be used with the base record set, or lacks the filter text
  EmptyFlags,  // "**": an extended field that gives some records an empty flag
};

struct DefinitionItem {
  // The mark and the reference.
  std::string text() const;

  DefinitionName name;
  ListMark mark = ListMark::None;
};

struct DefinitionList {
  LibraryPage page = LibraryPage::Sets;
  std::vector<DefinitionItem> items;
};

// The list of that page. The other pages need a valid base record set; without one the user is told, and gets the
// record sets.
DefinitionList createaa(Engine& engine, BaseRecordSet& base, LibraryPage page, std::string_view filter);

// The records to which an extended field gives an empty flag; nothing when it cannot be computed.
std::optional<Table> records_without_flag(Engine& engine, const Table& base, const DefinitionName& field);

// Whether base has the fields that a condition or extended field uses. If not, the user is told which are missing.
bool check_fields_for_editing(Engine& engine, const Table& base, const DefinitionName& name);

}  // namespace quarn

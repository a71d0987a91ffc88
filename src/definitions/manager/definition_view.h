// What the manager shows of the definition that is selected.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "definitions/library/definition_name.h"
#include "platform/table/table.h"

namespace quarn {

struct DefinitionView {
  struct GroupRow {
    std::string key;  // a condition or a value
    std::string flag;
  };

  bool is_grouping() const { return !key_heading.empty(); }

  std::string text;  // of all but a grouping
  std::string key_heading;
  std::vector<GroupRow> rows;
  std::string tip;
};

// A value grouping is shown on the values of base, when that has its field.
DefinitionView view_of_definition(const DefinitionsLibrary& library, const DefinitionName& name,
                                  const std::optional<Table>& base);

}  // namespace quarn

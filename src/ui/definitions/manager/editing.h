// The dialogs that lead to a new, edited or renamed definition in the working copy.
#pragma once

#include <optional>
#include <string>

#include "definitions/manager/definition_list.h"

namespace quarn {

struct Shell;

// Asks for a record-set expression, the text of the record set stored as definition if one is named; nothing when the
// builder gives none.
std::optional<std::string> build_record_set(Shell& shell, const std::string& text, const std::string& definition = {});

// Gives the name of the definition that was made, if any.
std::optional<DefinitionName> create_definition(Shell& shell, WorkingCopy& copy, BaseRecordSet& base, LibraryPage page);

// The row of a grouping at which its editor starts.
struct GroupingRow {
  int position = 0;   // of a condition grouping
  std::string value;  // of a value grouping
};
void editfztjjlj(Shell& shell, WorkingCopy& copy, BaseRecordSet& base, const DefinitionName& name,
                 const GroupingRow& start);

// Gives the new name, if there is one.
std::optional<DefinitionName> rename_definition(Shell& shell, WorkingCopy& copy, const DefinitionName& old);

}  // namespace quarn

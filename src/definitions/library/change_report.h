// The account of what was changed in a library, which goes to the screen log when the library is saved.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "definitions/library/definition_name.h"

namespace quarn {

// What the report compares: a record set, a condition, a custom field, or one value of a value grouping.
struct ReportedRow {
  std::string label;
  std::string value;
  std::string identity;  // a row that is deleted and added again with the same identity counts as changed
};

// Follows the definitions that a library started with. It must be told of each one that is renamed or discarded.
class ChangeReport {
 public:
  explicit ChangeReport(const DefinitionsLibrary& library);

  void note_renamed(const DefinitionName& old, const std::string& new_name);
  // To be called while the definition is still in the library.
  void note_discarded(const DefinitionsLibrary& library, const DefinitionName& name);

  // A block for each kind that differs, with its heading but without the time. Condition groupings are not compared:
  // one that is new or edited is given whole.
  std::vector<std::string> checkoldnewfztjjljdifference(const DefinitionsLibrary& library) const;

 private:
  struct Followed {
    bool is_kept_as(const DefinitionName& other) const { return !when_discarded && name == other; }

    DefinitionName name;  // the latest
    std::vector<ReportedRow> at_start;
    std::optional<std::vector<ReportedRow>> when_discarded;
  };
  class KindReport;

  Followed* find_kept(const DefinitionName& name);

  std::vector<Followed> followed_;
};

}  // namespace quarn

// The copy of the library that the definitions manager edits. While it lives, the engine works with it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "definitions/library/change_report.h"
#include "engine/engine.h"

namespace quarn {

// The names passed in are those of existing definitions, or else have been checked by naming.h.
class WorkingCopy {
 public:
  WorkingCopy(Engine& engine, DefinitionsLibrary library);

  Engine& engine() const { return engine_; }
  const DefinitionsLibrary& library() const { return library_; }
  // Whether there is something to save.
  bool datachanged() const { return datachanged_; }
  void mark_changed() { datachanged_ = true; }
  // Rises with every change, so that what was computed from the definitions can tell that it is out of date.
  int revision() const { return revision_; }
  std::vector<std::string> change_report() const { return report_.checkoldnewfztjjljdifference(library_); }

  // The text of a record set or condition. Setting it makes the definition when there is none.
  std::string text(const DefinitionName& name) const;
  void set_text(const DefinitionName& name, const std::string& text);
  // These add an extended field or replace its namesake. Whether that is a change to save is for the caller to mark.
  void store(ValueGrouping grouping);
  void store(ComputedField field);

  void copy(const DefinitionName& source, const std::string& new_name);
  void rename(const DefinitionName& old, const std::string& new_name);
  // False, after a message, while some definition refers to it.
  bool remove(const DefinitionName& name);
  // Adds the definitions of that kind that the library lacks, and the values that its value groupings lack.
  void add_missing(const DefinitionsLibrary& source, DefinitionKind kind);

 private:
  void discard(const DefinitionName& name);
  void note_change();

  Engine& engine_;
  DefinitionsLibrary library_;
  UsingDefinitions in_use_;
  ChangeReport report_;
  bool datachanged_ = false;
  int revision_ = 0;
};

}  // namespace quarn

// Names for temporary tables, and the lists that remember which of them to delete. A result that nobody needs to name
// is better kept as a plain Table.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/context.h"

namespace quarn {

class Table;

using CleanUpList = std::vector<std::string>;

struct TempNames {
  CleanUpList lssjk2015list;
  // The own list of the script editor that is the current window; null, or unset, when there is none.
  std::function<CleanUpList*()> window_list;
  std::uint64_t last_number = 0;
};

enum class TempName {
  Registered,    // goes with the next clean-up
  Unregistered,  // its owner deletes it
  FieldCopy,     // registered, with "~_f" in front
};

// "~", nine digits or capitals that no name has had before, and ".p". The name is taken in the program folder.
std::string lssjk2015(Context& context, TempName kind = TempName::Registered);
// Stores a table under a new name, and gives that.
std::string store_temp_table(Context& context, const Table& table, TempName kind = TempName::Registered);

// Removes a temporary table in memory when the one who held it, such as an editor, has let it go. A table that the run
// in progress has registered stays, since the run may still name it; its clean-up takes it. Any other table is left.
void release_temp_table(Context& context, const Path& table);

// Deletes the tables and files of the names in the list that applies now. Names that are still in use stay listed.
void deletelssjk2015list(Context& context);
void clean_up(Context& context, CleanUpList& list);

}  // namespace quarn

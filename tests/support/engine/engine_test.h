// The fixture of tests that evaluate record sets, conditions and formulas. All texts are UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/library/definitions_library.h"
#include "support/core/core_test.h"
#include "support/table/tables.h"

namespace quarn {

// The element key is BH. The data folder is the program folder, so that tests can name by program_folder the files
// that relative names reach.
class EngineTest : public CoreTest {
 protected:
  EngineTest();

  // Writes a table file, as make_table describes it, and gives its path.
  Path store(std::string_view name, std::string_view structure, const std::vector<std::string>& rows = {});
  Table stored(std::string_view name);
  // What a record set yields, as described() shows it.
  std::string record_set(std::string_view expression);
  // The messages shown since the last call, joined by " | ", with paths relative to the program folder.
  std::string take_messages();

  Engine engine{context};
};

// "BH C(2), X N(3): 01|5; 02|7", or "none".
std::string described(const std::optional<Table>& table);

}  // namespace quarn

// What a drop-down list offers as an expression over a table.
#pragma once

#include <string>
#include <vector>

#include "platform/table/table.h"

namespace quarn {

class Engine;

struct FieldChoiceOptions {
  bool builder_entry = false;  // ends the list with builder_choice()
  std::string left_out;        // an item not to offer, such as the extended field that is being edited
};

// The item that stands for "write it in the expression builder".
const std::string& builder_choice();

// The names of the table's fields, in order.
std::vector<std::string> names_of_fields(const Table& table);

// The table's fields, the extended fields usable with them, and ____记录号; for ComboBox::set_items.
std::vector<std::string> initcombozdfz(Engine& engine, const Table& table, const FieldChoiceOptions& options = {});

}  // namespace quarn

// The two sides of a key pair, and whether they can relate two tables.
#pragma once

#include <string>
#include <string_view>

#include "platform/table/table.h"

namespace quarn {

class Engine;

struct KeyPairSides {
  // Splits at the first "<=>" outside literals; a text without one is all side A.
  static KeyPairSides parse(std::string_view key_pair);
  std::string text() const { return a + "<=>" + b; }

  std::string a;
  std::string b;
};

// Whether both sides give values of one type, and texts short enough for keys. If not, the user is told why.
bool check_key_pair(Engine& engine, const KeyPairSides& sides, const Table& table_a, const Table& table_b);

}  // namespace quarn

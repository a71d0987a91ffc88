// The dialog that asks how the records of a target table (A) are related to those of a source table (B).
#pragma once

#include <optional>
#include <string>

#include "platform/table/table.h"

namespace quarn {

struct Shell;

struct KeyPairRequest {
  Table table_a;
  Table table_b;
  std::string caption_a;  // what the tables are called; may be empty
  std::string caption_b;
  std::string key_pair;  // shown at first
  std::string left_out;  // an extended field that is not offered
};

// Asks modally, and gives A's expression, "<=>" and B's, which have values of one type. An empty text, for the default
// link, when a side was left empty; nothing when the dialog was closed.
std::optional<std::string> inputkey1key2(Shell& shell, const KeyPairRequest& request);

}  // namespace quarn

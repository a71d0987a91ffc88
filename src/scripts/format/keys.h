// The key lines of each statement, tied to the members that they carry. Writing, reading back and running a statement
// all go through this one description.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/value/value.h"
#include "scripts/format/named_constants.h"
#include "scripts/format/statements.h"

namespace quarn {

struct StatementKey {
  std::string name;
  // A text or a number.
  std::function<Value()> get;
  // Throws Error for a value that the key cannot have.
  std::function<void(const Value&)> set;
  // The names that its numbers are written as.
  std::optional<ChoiceOf> choice;
};

// In the order of their lines. statement must outlive them.
std::vector<StatementKey> keys_of(KeyedStatement& statement);

// Nothing for the kinds that have no keys.
std::optional<KeyedStatement> blank_statement(StatementKind kind);

// The one key that older query blocks lack.
const std::string& no_count_column_key();

}  // namespace quarn

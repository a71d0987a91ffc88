// The record-set operators that match the records of two tables by their default key.
#pragma once

#include "engine/engine.h"

namespace quarn {

// "-": left's undeleted records whose key does not occur in right. A single record matches every key.
Table subtracted(Engine& engine, const Table& left, const Table& right, bool right_is_single_record);

// "U": left, then right's first record of each new key in key order, with right's extra columns.
// "N": the common columns of right's records that equal left's record of their key.
// "*": left updated from right's record of each key, with right's extra columns.
// Any other operation leaves left as it is.
Table combined_by_key(Engine& engine, Table left, char operation, const Table& right);

}  // namespace quarn

// tj, the one call by which formulas and scripts copy, delete or compute the records of a table file:
//
//   tj(table, condition, target[, keys[, output[, selection memory[, log]]]])
//
//   table      [chr(14): a single-record set] [chr(1): ask before repairing a column] name
//   condition  [chr(17): the first record of each key | chr(18): subtract] expression [chr(18) record to probe]
//   target     empty: the other records are marked deleted
//              a name: the records are copied there
//              [chr(2): delete the others too] chr(17) [text width chr(17)] formula list
//   keys       key pair [chr(18) the formulas' key pair] [chr(2) record-number offset]
//   output     [chr(18): change the table itself, not a copy] where the selected records go after the formulas
//   selection memory   1: remember the selection; 2 and more: use the remembered one
//
// A table that somebody else holds is changed in a temporary copy. The name of a copy is handed back in table.
#pragma once

#include "engine/engine.h"
#include "platform/language/call.h"

namespace quarn {

// False after a failure, which has been reported.
bool tj(Engine& engine, Call& call);

}  // namespace quarn

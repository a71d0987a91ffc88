// Runs the statements that open tables, move through them and show their records. Failures are thrown as Error.
#pragma once

#include "platform/language/procedures/statement.h"

namespace quarn::language {

void perform(Machine& machine, const Use& use);
void perform(Machine& machine, const Select& select);
void perform(Machine& machine, const Go& go);
void perform(Machine& machine, const Locate& locate);
void perform(Machine& machine, const Listing& listing);

// Goes through a range of the table that is selected at its start.
class RangeWalk {
 public:
  RangeWalk(Machine& machine, const Range& range);

  // Selects the table again and moves to the range's next record; false when there is none.
  bool advance();

 private:
  Machine& machine_;
  const Range& range_;
  std::shared_ptr<Cursor> cursor_;
  bool started_ = false;
};

}  // namespace quarn::language

// Turning a whole table into text, for listings.
#pragma once

#include "platform/table/table.h"

namespace quarn {

// Every field but the memos as text, no wider than its values need; dates take 12 bytes and date-times 24.
Table alterdbftochar(Table table);

}  // namespace quarn

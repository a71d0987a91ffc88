// Formula lists, such as 合计=工资+津贴, computed into the columns of an editor.
#pragma once

#include <string_view>

#include "editor/document.h"
#include "platform/text/error.h"

namespace quarn {

// The shown rows that a computation writes: by default all of them.
struct RowSpan {
  static RowSpan all() { return {}; }
  static RowSpan one(Row row) { return {row, 1}; }
  bool is_one() const { return count == 1; }

  Row first = 0;
  Row count = kNoRow;
};

// Computes the items in order. Expressions see every shown row, whichever are written. An item whose value has the
// wrong type is reported and skipped; any other failure is reported, ends the list and gives false.
bool compute(Document& document, std::string_view items, std::string_view key_pair = {}, RowSpan rows = {});

// Tells the user why a computed value could not be stored.
void computeerror(Host& host, const Error& error);

}  // namespace quarn

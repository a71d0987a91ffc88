// Appending the records of a record set to an editor.
#pragma once

#include "editor/document.h"

namespace quarn {

struct AppendMode {
  bool only_new_keys = false;  // leaves out the records whose element key a shown row has
  bool add_fields = false;     // the fields that the editor lacks become new columns
};

// Asks, then adds the records at the end, with every formula run on them.
void append_record_set(Document& document, const Table& records, AppendMode mode);

}  // namespace quarn

// Which kinds of paste an editor takes, by its options and by what is on the internal clipboard.
#pragma once

#include "editor/document.h"

namespace quarn {

// Whether anything may be pasted. Rows copied from an element table would repeat their keys in another.
bool paste_allowed(const Document& target);
// Whether the internal clipboard holds rows or whole columns that may be inserted.
bool insert_paste_allowed(const Document& target);
bool internal_clipboard_holds_block(const OpenDocuments& documents);

}  // namespace quarn

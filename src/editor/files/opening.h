// From a table to the document that edits it.
#pragma once

#include <memory>
#include <string>

#include "editor/document.h"
#include "editor/open_documents.h"

namespace quarn {

struct TableToOpen {
  Path file;             // as TableStore::locate gives it
  std::string origin;    // where the records came from, for the window's properties
  bool related = false;  // as another editor's related window: an empty table gets no blank row
};

// Reads the table with its settings, holds its file, offers the formula groups that are due, and stands on the last
// row. Null, after a message, when the table cannot be opened.
//
// The window then sets up the source record set, the quick-input lists, the tree and the related windows, and calls
// arrive_at_current_row.
std::unique_ptr<Document> open_document(OpenDocuments& documents, const TableToOpen& source);

}  // namespace quarn

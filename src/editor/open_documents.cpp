/*
 * Connects the open documents with the engine for as long as OpenDocuments lives, and decides
 * which is the current editor: the one named by an AsCurrentEditor, or else the one in front. The
 * engine's callback captures this object, so the destructor replaces it.
 */
#include "editor/open_documents.h"

#include <algorithm>
#include <utility>

#include "editor/document.h"
#include "platform/files/file_operations.h"

namespace quarn {

OpenDocuments::OpenDocuments(Engine& engine) : engine_(engine) {
  engine.context().editors = this;
  engine.current_editor = [this]() -> CurrentEditor* { return acting_ ? acting_ : in_front(); };
}

OpenDocuments::~OpenDocuments() {
  engine_.context().editors = nullptr;
  engine_.current_editor = [] { return nullptr; };
}

Document* OpenDocuments::find(const Path& table) const {
  const auto found = std::ranges::find_if(documents_, [&](const Document* document) {
    const Path& edited = document->file.editpredbf;
    return !edited.empty() && same_file(engine_.context().files, edited, table);
  });
  return found == documents_.end() ? nullptr : *found;
}

OpenEditor* OpenDocuments::editor_of(const Path& table) { return find(table); }

// Scopes may nest: each remembers the document it displaced and puts it back, so they must end in
// reverse order.
AsCurrentEditor::AsCurrentEditor(Document& document)
    : documents_(document.documents()), outer_(std::exchange(documents_.acting_, &document)) {}

AsCurrentEditor::~AsCurrentEditor() { documents_.acting_ = outer_; }

}  // namespace quarn

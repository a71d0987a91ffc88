// The tables that are open in editors.
#pragma once

#include <functional>
#include <vector>

#include "core/tables/open_editors.h"
#include "engine/engine.h"

namespace quarn {

class Document;

// While it lives, the engine reads these tables from their editors. It must outlive the documents.
class OpenDocuments final : public OpenEditors {
 public:
  explicit OpenDocuments(Engine& engine);
  OpenDocuments(const OpenDocuments&) = delete;
  ~OpenDocuments() override;

  Engine& engine() const { return engine_; }
  // In the order of opening.
  const std::vector<Document*>& all() const { return documents_; }
  // The document that is bound to the table, or null.
  Document* find(const Path& table) const;
  OpenEditor* editor_of(const Path& table) override;

  // Gives the document of the current window, or null when that is no table editor.
  std::function<Document*()> in_front = [] { return nullptr; };

 private:
  friend class Document;
  friend class AsCurrentEditor;

  Engine& engine_;
  std::vector<Document*> documents_;
  Document* acting_ = nullptr;
};

// While it lives, expressions take the document for the current editor, whichever window is in front.
class AsCurrentEditor {
 public:
  explicit AsCurrentEditor(Document& document);
  AsCurrentEditor(const AsCurrentEditor&) = delete;
  ~AsCurrentEditor();

 private:
  OpenDocuments& documents_;
  Document* outer_;
};

}  // namespace quarn

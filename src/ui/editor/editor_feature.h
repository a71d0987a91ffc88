// A part of a table editor that lives in files of its own, such as the search bar. A file of app/wiring/ gives it to
// every editor with TableEditors::of(shell).add_feature<SearchBar>(); others reach it by window.feature<SearchBar>().
#pragma once

#include <QObject>

#include "editor/document_listener.h"
#include "ui/editor/grid/grid_hooks.h"

namespace quarn {

// It is constructed from the EditorWindow&, and from then on hears of the document's changes and the grid's input.
// When the window closes, it is told closing() and destroyed, while the window's widgets and document still exist.
class EditorFeature : public QObject, public DocumentListener, public GridHooks {
 public:
  // Every feature has been constructed, and the window is about to be shown: the time to set up what the table's
  // settings ask for. If that throws, the table's raw accessory information goes into its note.
  virtual void opening() {}
  // The window has been shown, and the formulas of its first current row have run.
  virtual void opened() {}
  // The grid's font or background has changed.
  virtual void look_changed() {}
};

}  // namespace quarn

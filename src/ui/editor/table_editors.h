// The program's table editor windows: how they are opened and found, and which features each of them gets.
#pragma once

#include <QObject>
#include <functional>
#include <optional>
#include <vector>

#include "editor/files/opening.h"
#include "ui/editor/editor_window.h"
#include "ui/editor/grid_commands.h"

namespace quarn {

class TableEditors final : public QObject {
  Q_OBJECT

 public:
  // The one of that shell, which lives as long as its main window.
  static TableEditors& of(Shell& shell);

  Shell& shell() const { return shell_; }
  OpenDocuments& documents() { return documents_; }

  template <typename Feature>
  void add_feature() {
    feature_makers_.push_back([](EditorWindow& window) { window.feature<Feature>(); });
  }

  // These give null, mostly after a message, when no window has opened.
  // A table that has been made or chosen by editor/files/, if any; see temporary_table there.
  EditorWindow* open(const std::optional<TableToOpen>& table);
  // Brings up the window that already edits the file, if there is one.
  EditorWindow* open_file(const Path& file);
  // Starts the expression builder on the expression, which may be empty, and opens its result.
  void open_record_set(std::string_view expression);
  // Opens the files and record sets of a table's auto-open list.
  void open_listed(std::string_view list);
  // Returns when the editor has been closed.
  void edit_modally(const Path& file);

  // The current document window if it is a table editor, else null.
  EditorWindow* current() const { return shell_.windows.curef_as<EditorWindow>(); }
  // In the order of opening.
  std::vector<EditorWindow*> windows() const;
  EditorWindow* window_of(const Document& document) const;
  // The editor that is seen at a position on the screen, or null.
  EditorWindow* window_at(QPoint position) const;

  GridCommands grid_commands;

 private:
  explicit TableEditors(Shell& shell);

  // Null, unless an editor shows the file: that one is brought up.
  EditorWindow* show_if_open(const Path& file);
  void open_listed_record_set(const std::string& expression);
  void open_listed_file(const Path& file);
  std::optional<TableToOpen> choose(const Path& file);
  std::unique_ptr<EditorWindow> make_window(const TableToOpen& table);

  Shell& shell_;
  OpenDocuments documents_;
  std::vector<std::function<void(EditorWindow&)>> feature_makers_;
};

}  // namespace quarn

// The window in which one table is edited: its grid and note box, with room for what its features add.
#pragma once

#include <QPointer>
#include <memory>
#include <vector>

#include "editor/document.h"
#include "editor/files/saving.h"
#include "ui/core/document_window.h"
#include "ui/core/shell.h"
#include "ui/editor/editor_feature.h"
#include "ui/editor/grid/data_grid.h"

class QBoxLayout;
class QSplitter;

namespace quarn {

class NoteBox;
class PictureWindows;
class ReplacementLines;
class TableEditors;

// Where the focus must be for a hot key to work.
enum class KeyScope {
  ListView,  // in the grid, whose active pane shows records as rows
  Grid,
  Window,
};

struct EditorKey {
  const char* key;  // as for add_hot_key: "Ctrl+Y", "Ctrl+Return"
  Action action;
  KeyScope scope = KeyScope::ListView;
  bool commits = true;  // the action runs through operate()
  MenuRule enabled = true;
};

class EditorWindow final : public DocumentWindow, private DocumentListener {
 public:
  // Editors are opened through TableEditors.
  EditorWindow(TableEditors& editors, std::unique_ptr<Document> document);
  ~EditorWindow() override;

  TableEditors& editors() const { return editors_; }
  Shell& shell() const;
  // These three are gone once the window has closed, which is earlier than its deletion.
  Document& document() const { return *document_; }
  DataGrid& grid() const { return *grid_; }
  PictureWindows& pictures();
  bool is_open() const { return document_ != nullptr; }

  // Commits what has been typed and, unless that is refused, runs an operation on the document. An Error that the
  // operation throws is shown in a message.
  void operate(const Action& operation);
  void add_keys(const std::vector<EditorKey>& keys);

  // The window owns these, and gives them room while they are not hidden: the one left of the grid, behind a splitter
  // whose position is saved with the table, and the other above the grid.
  void set_side_pane(QWidget* pane);
  // Makes the side pane as wide as that, as far as the grid keeps a third of the window. It never narrows it.
  void widen_side_pane(int width);
  void add_top_bar(QWidget* bar);
  // Shows the note box and gives it the focus, or hides it.
  void showlabeledittext();
  // What dropping the batch name replacer on the window does. It is refused while the formula window is open.
  void replace_names(ReplacementLines& lines);

  // The window's feature of that type, which is made when there is none yet.
  template <typename Feature>
  Feature& feature() {
    for (const auto& feature : features_) {
      if (auto* found = dynamic_cast<Feature*>(feature.get())) return *found;
    }
    return static_cast<Feature&>(add_feature(std::make_unique<Feature>(*this)));
  }

  DocumentKind kind() const override { return DocumentKind::Table; }
  Path file() const override { return document_->file.editpredbf; }
  bool fileisreadonly() const override { return document_->file.fileisreadonly; }
  bool dbfcanbesaved() const override;
  std::string list_prompt() const override;
  std::string watchwindowproperty() override;
  void savefile() override;
  void savetoanotherfile() override;
  void choose_background() override;
  void choose_font_size() override;
  bool confirm_close() override;
  void closed() override;
  QSize sizeHint() const override;

 private:
  friend class TableEditors;

  void cells_changed(Row record) override;
  void rows_changed() override;
  void current_cell_changed() override;
  void state_changed() override;
  void caption_replaced(std::string_view text) override;
  void formulas_starting() override;
  void picture_requested(std::string_view file, std::string_view title) override;
  void abandoned() override;

  // Commits what has been typed. A cell that still holds refused input keeps it back, which the user is told.
  bool commit_input();
  EditorFeature& add_feature(std::unique_ptr<EditorFeature> feature);
  void tell_features(void (EditorFeature::*event)());
  // The two halves of opening: before and after the window is shown.
  void prepare();
  void begin_editing();
  void lay_out();
  void store_size();
  void follow_focus(QWidget* focused);
  void show_caption();
  void show_background();
  void release();
  AskFileName save_name_dialog() const;

  TableEditors& editors_;
  std::unique_ptr<Document> document_;
  DataGrid* grid_;
  NoteBox* note_;
  QSplitter* side_splitter_;
  QBoxLayout* grid_column_;
  QPointer<PictureWindows> pictures_;
  std::vector<std::unique_ptr<EditorFeature>> features_;
  bool abandoned_ = false;
};

}  // namespace quarn

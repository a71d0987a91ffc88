// A table that is open in an editor: its records, how they are shown, and its settings. It keeps these in step and
// tells its listeners; the rules of editing are free functions over it. The file is untouched until it is saved.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

#include "core/accessory/accessory.h"
#include "core/context.h"
#include "core/tables/open_editors.h"
#include "editor/document_listener.h"
#include "editor/edit_state.h"
#include "editor/grid_column.h"
#include "editor/marks.h"
#include "editor/row_view.h"
#include "engine/analysis/formula_plan.h"
#include "engine/engine.h"
#include "platform/files/kept_locks.h"
#include "platform/table/table_version.h"

namespace quarn {

class Document;
class OpenDocuments;

struct DocumentFile {
  // Whether the table has never been saved under a name of the user's.
  bool is_temporary() const { return editpredbf.name().starts_with('~'); }
  // Whether a save must ask for a name: the table has none of the user's yet, or its own file cannot be written.
  bool needs_new_name() const { return is_temporary() || fileisreadonly; }

  Path editpredbf;           // the table that is edited
  std::string fileproperty;  // where its records came from
  bool fileisreadonly = false;
  TableVersion version = TableVersion::Standard;
  FileLock editfp2;  // keeps others from the file; empty when it is read-only
};

struct TableKind {
  bool dbfisryb = false;     // it has the elements' key and name fields
  bool dbfisryjbxx = false;  // and is an element table or a deleted-element table
};

// What makes a document the related window of another. Whoever sets it clears it when the master closes.
struct MasterLink {
  Document* relationdbfprepointer = nullptr;  // the master
  std::size_t relationdbfpwhichincuref = 0;   // the index of the relation among the master's
};

// Records that have moved to another editor do not count as deleted here.
enum class Deletion { Discarded, MovedAway };

class Document final : public OpenEditor, public CurrentEditor {
 public:
  // Shows every field and every undeleted record, and is among documents for as long as it lives. Tables are opened
  // with open_document (editor/files/opening.h).
  Document(OpenDocuments& documents, Table table);
  Document(const Document&) = delete;
  ~Document() override;

  OpenDocuments& documents() const { return documents_; }
  Engine& engine() const;
  Context& context() const;

  // The fields of the bound columns, in display order. Deleted records stay in it.
  const Table& table() const { return table_; }
  // .F. in a column without a field.
  Value value(Cell cell) const;
  // A plain write, without protection, checks or formulas, which marks the document changed. Throws as Column::set.
  void set_value(Cell cell, const Value& value);
  // The same for many cells. write must keep the table's structure, length and deletion marks.
  void write_cells(const std::function<void(Table&)>& write);

  const RowView& view() const { return view_; }
  // After these the current record stays if it is shown, else the nearest shown one before it becomes current.
  void set_filter(RowFilter filter);
  void set_order(Rows order);
  // As RowView::show_only; the first of the records becomes current.
  void show_only(FilterForm form, std::span<const Row> records);
  void delete_records(std::span<const Row> records, Deletion deletion = Deletion::Discarded);
  // Those that were deleted since the table was opened, as opposed to before.
  const RowSet& deleted_here() const { return deleted_here_; }
  // Both add shown records before the given one in display order, or at the end (kNoRow), mark the document changed
  // and return the first. The second matches fields by name; it throws the overflow Error, adding nothing.
  Row add_blank_records(Row count, Row before = kNoRow, Row neighbour = kNoRow);
  Row add_records(const Table& source, Row before = kNoRow, Row neighbour = kNoRow);

  // In display order. Whoever changes a column's look notifies columns_changed.
  std::span<const GridColumn> columns() const { return columns_; }
  GridColumn& column(std::size_t position) { return columns_[position]; }
  const GridColumn& column(std::size_t position) const { return columns_[position]; }
  // The position of the column of that field. Case, blanks around the name and an alias before it do not count.
  std::optional<std::size_t> gridexistfieldnumber(std::string_view name) const;
  // The new column has no field yet.
  void insert_column(std::size_t position);
  // Gives a column its field and values, in place of any it had. Throws as Table::add_column does.
  void bind_column(std::size_t position, Column values);
  void remove_column(std::size_t position);
  // order holds every display position once. The current cell stays at its position.
  void reorder_columns(std::span<const std::size_t> order);

  // Its record is kNoRow exactly when no row is shown.
  Cell current() const { return current_; }
  Row current_row() const { return view_.row_of(current_.record); }
  // A move by the program, which runs no checks and no formulas; the user's moves are in editor/input/cell_moves.h.
  // For a record that is not shown it goes to the nearest that is.
  void set_current(Cell cell);
  void go_to_record(Row record) { set_current({record, current_.column}); }

  bool datachanged() const { return datachanged_; }
  void set_changed(bool changed = true);
  bool has_option(EditOption option) const { return accessory.options.has(option); }

  void add_listener(DocumentListener& listener);
  void remove_listener(DocumentListener& listener);
  // As in notify(&DocumentListener::marks_changed). Attachments hear of it first.
  template <typename... Parameters, typename... Arguments>
  void notify(void (DocumentListener::*event)(Parameters...), const Arguments&... arguments) {
    for_each_listener([&](DocumentListener& listener) { (listener.*event)(arguments...); });
  }
  // The state that an operation keeps about this document, such as its grouping tree. There is one of each type, a
  // DocumentListener that is made from the Document& on first use and lives as long as the document.
  template <typename State>
  State& attachment() {
    std::unique_ptr<DocumentListener>& state = attachments_[typeid(State)];
    if (!state) {
      state = std::make_unique<State>(*this);
      listeners_.insert(listeners_.begin(), state.get());
    }
    return static_cast<State&>(*state);
  }

  Table snapshot(SnapshotRows rows) override;
  Path edited_file() const override { return file.editpredbf; }
  Table visible_records() const override;
  Table current_record() const override;
  std::string at_current_row(std::string_view text) const override;
  void show_picture(std::string_view picture, std::string_view title) override;

  // Plain state. Whoever changes what the window shows of it calls set_changed or notify.
  DocumentFile file;
  TableKind kind;
  Accessory accessory;  // but the widths of the columns are kept with those
  FormulaPlan plan;     // see rebuild_formula_plan
  Marks marks;
  EditState edit;
  std::optional<MasterLink> master;

 private:
  void for_each_listener(const std::function<void(DocumentListener&)>& call);
  // Lets go of the table, and of a temporary one for good when nothing else may name it.
  void release_table() noexcept;
  Row place_records(Row first, Row before, Row neighbour);
  void view_changed();
  void structure_changed();

  OpenDocuments& documents_;
  Table table_;
  RowView view_;
  RowSet deleted_here_;
  std::vector<GridColumn> columns_;
  Cell current_;
  bool datachanged_ = false;
  std::vector<DocumentListener*> listeners_;
  std::map<std::type_index, std::unique_ptr<DocumentListener>> attachments_;
};

// The number of rows shown.
inline Row returneditdbfreccount(const Document& document) { return document.view().row_count(); }
// Whether a row that is shown is marked.
bool includerowblock(const Document& document);
// The marked records that are shown, in the order of their rows.
Rows marked_shown_records(const Document& document);

}  // namespace quarn

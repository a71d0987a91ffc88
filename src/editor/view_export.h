// What an editor shows, or a chosen part of it, as a plain table. Picking columns costs nothing per row, and neither
// does picking all the records in their physical order.
#pragma once

#include "editor/document.h"
#include "engine/text_columns.h"

namespace quarn {

enum class ExportedRows {
  Undeleted,  // whatever the filter hides
  Shown,      // record n of the result is row n
  Image,      // every record with its deletion mark: record n of the result is record n
};

// The fields that go out even when their columns are not chosen: 关联, and the elements' key and name.
enum class DefaultFields { All, WithoutName, None };

struct ViewExport {
  ExportedRows rows = ExportedRows::Undeleted;
  // Where there are marks: only the marked columns and, of the shown rows, only the marked ones.
  bool marked_only = false;
  bool physical_order = false;
  bool hidden_columns = true;
  DefaultFields default_fields = DefaultFields::All;
};

// The selection, or else the view, exactly as the user sees it.
inline constexpr ViewExport kSelectionAsSeen{
    .rows = ExportedRows::Shown, .marked_only = true, .hidden_columns = false, .default_fields = DefaultFields::None};

// Throws the bad structure Error when no column is left.
Table savetodbf(const Document& document, const ViewExport& what = {});
// The same, but a failure is told to the user, naming the table that was to be made, and gives nothing.
std::optional<Table> try_savetodbf(const Document& document, const ViewExport& what, std::string_view target);
// Says that the named table could not be stored, and why.
void report_not_stored(Context& context, std::string_view target, std::string_view reason);

// The records that such an export holds, in its order, and its columns without any record.
Rows exported_records(const Document& document, const ViewExport& what);
Table exported_structure(const Document& document, const ViewExport& what = {});

enum class ShownCount { Include, Omit };

// The current record, followed by its row number in _____r_e_c and the number of shown rows in _总_数0503. It is blank
// when no row is shown.
Table current_row_export(const Document& document, ShownCount count = ShownCount::Include);

// The table that a name or a record set stands for; a record set is evaluated into a temporary table, which the caller
// owns. Empty when there is no such table.
Path jljdbftodbf(Engine& engine, std::string_view text);

}  // namespace quarn

/*
 * Runs the formulas of a document's plan when a cell changes, a row is entered or added, or
 * records arrive from elsewhere. The plan is rebuilt from the accessory text, and a trigger is
 * turned into indexes into it. A PlanRun then receives these indexes and calls back for an item to
 * be computed, either on the document's own rows or on a separate table. Restrictions are set with
 * bar before the run is started. Since indexes refer to the present plan, they must not be kept
 * across a rebuild.
 */
#include "editor/formulas/auto_formulas.h"

#include "editor/lists/written_names.h"

#include <algorithm>

#include "core/host.h"
#include "core/screen_log.h"
#include "core/tables/unfit_cells.h"
#include "core/text/scanning.h"
#include "core/text/set_references.h"
#include "editor/formulas/plan_run.h"
#include "editor/lists/written_names.h"
#include "editor/open_documents.h"
#include "editor/view_export.h"
#include "engine/analysis/record_number.h"
#include "engine/assignment.h"
#include "engine/table_union.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr std::size_t kTraceNumberWidth = 10;

bool is_row_formula(const PlanItem& item) {
  return item.trigger == FormulaTrigger::EnterRecord || item.trigger == FormulaTrigger::AddRecord;
}

// Names are compared exactly, including case.
bool is_triggered_by(const PlanItem& item, const std::string& field) {
  return std::ranges::count(item.triggers(), field) > 0;
}

// An item that nothing triggers may still be pulled in by another.
bool may_follow_change_of(const PlanItem& item, const std::string& field) {
  return is_triggered_by(item, field) || (item.triggers().empty() && !is_row_formula(item));
}

bool runs_on(const PlanItem& item, RowEvent event) {
  if (event == RowEvent::Entered) return item.trigger == FormulaTrigger::EnterRecord;
  // A new row is also an entered one, so both kinds of row formula run, along with items triggered
  // by the record number.
  return event == RowEvent::Added && (is_row_formula(item) || is_triggered_by(item, record_number_field()));
}

// The first argument of an item of the form target=iif(…).
std::optional<std::string> iif_condition(const PlanItem& item) {
  constexpr std::string_view kCall = "iif(";
  // Skips the target and its equals sign: for "qty=iif(a>0,b,c)" the first 4 characters go, and
  // the condition found is "a>0".
  const std::string_view expression = std::string_view(item.text).substr(item.target.size() + 1);
  if (!begins_with(expression, kCall, Case::Ignore)) return std::nullopt;
  return std::string(split_top_level(expression.substr(kCall.size())).front());
}

// A conditional formula written as iif locks the cell by its condition and leaves the column
// uncomputed. Without iif, the column counts as computed.
void assign_role(GridColumn& column, const PlanItem& item) {
  column.computed = item.trigger == FormulaTrigger::CurrentRecordIf || item.trigger == FormulaTrigger::EnterRecord;
  if (item.trigger != FormulaTrigger::CurrentRecordIf) return;
  if (const std::optional<std::string> condition = iif_condition(item)) {
    column.lock = CellLock{*condition, item.key_pair};
    column.computed = false;
  }
}

// The returned run refers to the document, which must outlive it.
PlanRun run_on_document(Document& document, RowSpan rows, Announce announce = Announce::Quietly) {
  document.notify(&DocumentListener::formulas_starting);
  return PlanRun(document, [&document, rows, announce](std::size_t index) {
    const PlanItem& item = document.plan[index];
    if (announce == Announce::EachItem) {
      document.context().host.message(item.text);
    } else if (document.has_option(EditOption::TraceFormulas)) {
      screendisp(document.context(), pad_left(std::to_string(index + 1), kTraceNumberWidth) + ":" + item.text + kCrLf);
    }
    // An item for all records ignores the rows asked for, since its result is not confined to the
    // row that changed.
    compute(document, item.text, item.key_pair, item.trigger == FormulaTrigger::AllRecords ? RowSpan::all() : rows);
  });
}

// row_number is what ____记录号 stands for, and offset shifts the link to record sets that are related by number.
// current_row says that table is a copy of the current row.
PlanRun run_on_table(Document& document, Table& table, const std::string& row_number, Row offset,
                     bool current_row = false) {
  return PlanRun(document, [&document, &table, row_number, offset, current_row](std::size_t index) {
    const PlanItem& item = document.plan[index];
    const AsCurrentEditor acting(document);
    ResolvedText numbering;
    // Items for all records get recno() so that each record is numbered by itself; others get the
    // number text of the caller. The replacements are noted in numbering, which goes along with
    // the rewritten formula.
    const std::string text =
        reploutsidejlh(item.text, item.trigger == FormulaTrigger::AllRecords ? "recno()" : row_number, &numbering);
    assign_formulas(document.engine(), table,
                    {.formulas = text,
                     .linking = {.keys = item.key_pair,
                                 .record_offset = offset,
                                 .table_name = document.file.editpredbf.text(),
                                 .current_row = current_row,
                                 .rewritten = &numbering}});
  });
}

// Blanks and counts the cells of staged, records that are to follow rows_above rows, that the document's fields cannot
// hold.
void blank_unfit_cells(const Document& document, Table& staged, Row rows_above, UnfitCells& unfit) {
  const Table& table = document.table();
  for (std::size_t index = 0; index < table.column_count(); ++index) {
    const Field& field = table.field(index);
    const std::optional<std::size_t> partner = staged.find(field.name);
    // A field of identical definition needs no test, as its values already fit.
    if (!partner || staged.field(*partner) == field) continue;
    // A one-cell table with the document's field serves as the trial, so the document itself is
    // not written to.
    Table probe;
    probe.add_column(field);
    probe.append_blank();
    // Reports the grid column, or the table's own index when the field is not shown in the grid.
    const std::size_t position = document.gridexistfieldnumber(field.name).value_or(index);
    for (Row record = 0; record < staged.row_count(); ++record) {
      const Value value = staged.value(record, *partner);
      if (value.empty() || store_if_fits(probe, 0, 0, value)) continue;
      staged.clear(record, *partner);
      // Counts from 1 after the rows above: with 20 of them, the first staged record is reported
      // as 21.
      unfit.add(rows_above + record + 1, position, field.name);
    }
  }
}

}  // namespace

void rebuild_formula_plan(Document& document) {
  document.plan = efxtoff(document.engine().definitions(), document.engine().host(), document.accessory.efx);
  // Roles from the previous plan are cleared first, or a column whose formula was removed would
  // stay computed or locked. Items are applied in plan order, so the last one for a column decides
  // computed.
  for (std::size_t position = 0; position < document.columns().size(); ++position) {
    GridColumn& column = document.column(position);
    column.computed = false;
    column.lock.reset();
    for (const PlanItem& item : document.plan) {
      if (column.bound() && item.target == column.name) assign_role(column, item);
    }
  }
  document.notify(&DocumentListener::columns_changed);
}

std::vector<std::size_t> items_started_by(const Document& document, std::size_t column) {
  std::vector<std::size_t> items;
  for (std::size_t index = 0; index < document.plan.size(); ++index) {
    const PlanItem& item = document.plan[index];
    // Row formulas are left out even if they name this column as a trigger; they wait for a
    // RowEvent.
    if (!is_row_formula(item) && is_triggered_by(item, document.column(column).name)) items.push_back(index);
  }
  return items;
}

std::vector<std::size_t> items_started_by(const Document& document, RowEvent event) {
  std::vector<std::size_t> items;
  for (std::size_t index = 0; index < document.plan.size(); ++index) {
    if (runs_on(document.plan[index], event)) items.push_back(index);
  }
  return items;
}

void dozdautocompute(Document& document, std::span<const std::size_t> columns, RowSpan rows) {
  std::vector<std::size_t> started;
  for (const std::size_t column : columns) {
    std::ranges::copy(items_started_by(document, column), std::back_inserter(started));
  }
  if (started.empty()) return;
  // The items were gathered column by column. Sorting restores plan order, so items 5 and 2 start
  // as 2, then 5.
  std::ranges::sort(started);

  PlanRun run = run_on_document(document, rows);
  // Bars what no changed column can lead to. Items without triggers stay admitted, because another
  // item may need their result.
  run.bar([&](const PlanItem& item) {
    return std::ranges::none_of(
        columns, [&](std::size_t column) { return may_follow_change_of(item, document.column(column).name); });
  });
  for (const std::size_t item : started) run.run(item);
}

void dozdautocompute(Document& document, std::size_t column, RowSpan rows) {
  dozdautocompute(document, std::span(&column, 1), rows);
}

bool dozdautocompute(Document& document, RowEvent event) {
  const std::vector<std::size_t> started = items_started_by(document, event);
  // False tells the caller that nothing was run, either for want of a matching item or because
  // there is no current record.
  if (started.empty() || document.current().record == kNoRow) return false;
  doautoformula(document, started, RowSpan::one(document.current_row()));
  return true;
}

// Starts the items in the order given and bars none, unlike the runs for changed columns.
void doautoformula(Document& document, std::span<const std::size_t> items, RowSpan rows, Announce announce) {
  PlanRun run = run_on_document(document, rows, announce);
  for (const std::size_t item : items) run.run(item);
}

void run_all_formulas(Document& document, RowSpan rows) { run_on_document(document, rows).run_all(); }

// Works on an exported copy of the row, so the document's cells keep their values. The copy has a
// single record, hence the real number is passed as text: row index 4 becomes "5".
Table preview_current_row(Document& document, std::size_t column) {
  Table preview = current_row_export(document);
  PlanRun run = run_on_table(document, preview, std::to_string(document.current_row() + 1), 0, true);
  run.bar([&](const PlanItem& item) {
    // Items without a target are barred too, as they would put nothing into the preview.
    return is_blank(item.target) || !may_follow_change_of(item, document.column(column).name);
  });
  run.run_all();
  return preview;
}

// Stages the records in a table of their own and adds them to the document as the last step. An
// Error or a refused name pairing before that returns kNoRow with no record added.
Row apprecordsautocompute(Document& document, const Table& source, Row rows_above, Row before, Row neighbour,
                          UnfitCells* unfit, std::string_view operation) {
  const WithoutPictures quiet(document);
  try {
    // The staged table starts from the document's exported structure, so formulas find its fields
    // even where source lacks them.
    Table staged = app_union(exported_structure(document), source, Columns::Merge);
    for (Row record = 0; record < staged.row_count(); ++record) staged.set_deleted(record, false);
    if (!pair_arriving_names(document, staged, rows_above, operation.empty() ? "录入"_gbk : std::string(operation))) {
      return kNoRow;
    }
    // Staged records number from 1, so the rows above are added: with 20 of them, the second
    // staged record computes as 22. The parentheses keep the sum whole inside a larger expression.
    const std::string row_number = "(" + record_number_field() + "+" + std::to_string(rows_above) + ")";
    run_on_table(document, staged, row_number, rows_above).run_all();
    // Comes after the formulas, so that computed values are tested as well as the arriving ones.
    // Without a collector the test is skipped.
    if (unfit) blank_unfit_cells(document, staged, rows_above, *unfit);
    return document.add_records(staged, before, neighbour);
  } catch (const Error& error) {
    computeerror(document.context().host, error);
    return kNoRow;
  }
}

}  // namespace quarn

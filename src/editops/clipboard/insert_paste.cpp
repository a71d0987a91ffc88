#include "editops/clipboard/insert_paste.h"

#include <algorithm>
#include <numeric>

#include "core/host.h"
#include "core/tables/unfit_cells.h"
#include "editops/bulk_edits.h"
#include "editops/clipboard/copying.h"
#include "editops/filters.h"
#include "editops/marks/marking.h"
#include "editops/rows/duplicate_test.h"
#include "editor/formulas/auto_formulas.h"
#include "editor/input/cell_text.h"
#include "editor/lists/written_names.h"
#include "editor/view_export.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// Gathers the chosen items at a place of the sequence; neither they nor the others change order among themselves.
template <typename Item, typename Chosen>
void gather_at(std::vector<Item>& items, std::size_t place, const Chosen& chosen) {
  std::stable_partition(items.begin(), items.begin() + place, std::not_fn(chosen));
  std::stable_partition(items.begin() + place, items.end(), chosen);
}

// The insertion point in the display order of all records.
std::size_t place_in_order(const Document& document, InsertAt where) {
  const Rows& order = document.view().order();
  const Row current = document.current().record;
  if (current == kNoRow) return where == InsertAt::Before ? 0 : order.size();
  return std::ranges::find(order, current) - order.begin() + (where == InsertAt::After ? 1 : 0);
}

void move_rows(Document& document, InsertAt where) {
  Rows order = document.view().order();
  gather_at(order, place_in_order(document, where),
            [&](Row record) { return document.marks.records.contains(record) && document.view().shows(record); });
  document.set_order(std::move(order));
  clearmarkblock(document);
  note_new_data(document);
}

void move_columns(Document& document, std::size_t position) {
  std::vector<std::size_t> order(document.columns().size());
  std::iota(order.begin(), order.end(), 0);
  gather_at(order, position, [&](std::size_t at) {
    return document.column(at).mark != ColumnMark::None && !document.column(at).hidden;
  });
  document.reorder_columns(order);
}

// Deletes the rows that have been cut into another editor.
void deletemarkhide(Document& source) {
  source.delete_records(marked_shown_records(source), Deletion::MovedAway);
  clearmarkblock(source);
}

// The union that adds the rows reads any text as a value of the field, a made-up one where it spells none. Blanks such
// texts of pasted, the rows to follow rows_above, and counts them in unfit; without unfit, as for a cut that would
// lose them, false after a message.
bool blank_unreadable_texts(const Document& target, Table& pasted, Row rows_above, UnfitCells* unfit) {
  const Table& table = target.table();
  for (std::size_t index = 0; index < table.column_count(); ++index) {
    const Field& field = table.field(index);
    const std::optional<std::size_t> partner = pasted.find(field.name);
    const bool reads_text = field.value_type() != ValueType::Text;
    if (!partner || !reads_text || pasted.field(*partner).value_type() != ValueType::Text) continue;
    for (Row record = 0; record < pasted.row_count(); ++record) {
      if (pasted_value(field, pasted.value(record, *partner))) continue;
      if (!unfit) {
        target.context().host.message("数据类型不匹配:"_gbk + field.name);
        return false;
      }
      pasted.clear(record, *partner);
      unfit->add(rows_above + record + 1, target.gridexistfieldnumber(field.name).value_or(index), field.name);
    }
  }
  return true;
}

bool insert_rows(Document& target, Document& source, InsertAt where) {
  const bool both_element_tables = source.kind.dbfisryjbxx && target.kind.dbfisryjbxx;
  if (&source == &target && both_element_tables) return false;
  const bool moves =
      source.marks.copied->copyorcut == CopyKind::Cut && source.kind.dbfisryjbxx == target.kind.dbfisryjbxx;

  const Row current_row = target.current_row();
  const Row rows_above = current_row == kNoRow ? 0 : current_row + (where == InsertAt::After ? 1 : 0);
  ViewExport what{.rows = ExportedRows::Shown, .marked_only = true, .hidden_columns = moves};
  if (&source != &target) {
    // Rows that bring names without keys take their elements' keys, which the check must see as well.
    const Table exported = savetodbf(source, what);
    if (!test_expofduplicate(target, exported, target.table())) return false;
    const Table brought = values_of_elements(target, unkeyed_names(target, exported, rows_above));
    if (!test_expofduplicate(target, brought, target.table())) return false;
  }
  what.default_fields = share_a_link_field(target, source) ? DefaultFields::WithoutName : DefaultFields::None;

  const std::size_t place = place_in_order(target, where);
  const Row before = place < target.view().order().size() ? target.view().order()[place] : kNoRow;
  const Row neighbour = target.current().record;
  // A cut takes the rows out of their source, so it would lose the values that do not fit: it is refused instead.
  UnfitCells unfit;
  UnfitCells* const blanked = moves ? nullptr : &unfit;
  Table pasted = savetodbf(source, what);
  if (!blank_unreadable_texts(target, pasted, rows_above, blanked)) return false;
  if (apprecordsautocompute(target, pasted, rows_above, before, neighbour, blanked, "粘贴"_gbk) == kNoRow) {
    return false;
  }

  note_new_data(target);
  if (moves) deletemarkhide(source);
  if (both_element_tables) source.edit.jbxxrychanged = target.edit.jbxxrychanged = true;
  if (unfit.count() > 0) target.context().host.message(unfit.report("粘贴"_gbk));
  return true;
}

bool paste_rows(Document& target, Document& source, InsertAt where, bool moves_within) {
  Host& host = target.context().host;
  if (checkthesameone(target)) {
    host.message("请返回并显示全部记录（即退出检测重复状态）后，再定位并插入粘贴"_gbk);
    return false;
  }
  if (source.marks.markroworcolumn != MarkMode::Rows || !includerowblock(source)) {
    host.message("请显示欲被操作的行块。被操作的行块不可被隐藏"_gbk);
    return false;
  }
  if (!moves_within) return insert_rows(target, source, where);
  move_rows(target, where);
  return true;
}

bool paste_whole_columns(Document& target, Document& source, InsertAt where, bool moves_within, const AskKeyPair& ask) {
  const std::size_t position = target.current().column + (where == InsertAt::After ? 1 : 0);
  if (!moves_within) return paste_columns(target, source, position, ask);
  move_columns(target, position);
  return true;
}

}  // namespace

void insert_paste(Document& target, InsertAt where, const AskKeyPair& ask_key_pair) {
  Document* source = copypasteobj(target.documents());
  if (!source || source->marks.blockhead) return;
  const bool is_cut = source->marks.copied->copyorcut == CopyKind::Cut;
  const bool moves_within = is_cut && source == &target;
  const bool pasted = source->marks.markroworcolumn == MarkMode::Columns
                          ? paste_whole_columns(target, *source, where, moves_within, ask_key_pair)
                          : paste_rows(target, *source, where, moves_within);
  if (!pasted) return;
  target.set_changed();
  if (is_cut) {
    source->set_changed();
    empty_internal_clipboard(target.documents());
  }
}

}  // namespace quarn

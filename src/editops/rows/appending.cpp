/*
 * Adds the records of a set below an editor's rows. Records are picked, their names checked and
 * the user asked before the first column or row is added, so a refusal up to then leaves the table
 * as it was. After that come the new columns, the records with their formulas, and the note of new
 * data.
 */
#include "editops/rows/appending.h"

#include "core/host.h"
#include "core/settings/settings.h"
#include "editops/bulk_edits.h"
#include "editops/column_structure.h"
#include "editor/formulas/auto_formulas.h"
#include "editor/lists/written_names.h"
#include "platform/table/key_index.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// Nothing, after a message, when the keys cannot be compared.
std::optional<Rows> records_with_new_keys(const Document& document, const Table& records) {
  const std::string& key = document.context().settings.jbxx_key;
  const Table& present = document.table();
  // The two find tests must stay in front, since the types are read from columns that have to
  // exist.
  if (!present.find(key) || !records.find(key) ||
      present.column(key).field().value_type() != records.column(key).field().value_type()) {
    document.context().host.message("本数据表与记录集须都含有同类型的主键字段"_gbk + key + "，未追加任何记录"_gbk);
    return std::nullopt;
  }
  // Has one entry for each incoming record, so it can be indexed by record number although wanted
  // leaves out deleted ones. Incoming records are not compared with each other: two that share a
  // new key both stay.
  const Rows partners = KeyIndex(present.column(key), document.view().shown()).partners(records.column(key));
  Rows wanted = records.undeleted_rows();
  std::erase_if(wanted, [&](Row record) { return partners[record] != kNoRow; });
  return wanted;
}

}  // namespace

void append_record_set(Document& document, const Table& records, AppendMode mode) {
  Host& host = document.context().host;
  // Nothing and an empty list differ here: the first has already had its message, the second gets
  // one below.
  const std::optional<Rows> wanted =
      mode.only_new_keys ? records_with_new_keys(document, records) : records.undeleted_rows();
  if (!wanted) return;
  if (wanted->empty()) {
    host.message("无记录可录入"_gbk);
    return;
  }
  // Names that cannot take their keys refuse the records before anything is asked or added.
  const Row rows_above = document.view().row_count();
  if (!names_have_elements(document, unkeyed_names(document, records.pick(*wanted), rows_above), "追加"_gbk)) return;
  if (host.ask({"准备录入记录"_gbk + std::to_string(wanted->size()) + "个"_gbk}) != Answer::Yes) return;

  // Has to precede the records, whose values for these fields would otherwise have no column to go
  // to.
  if (mode.add_fields) add_missing_columns(document, records);
  // An empty view has no last row to read, hence the separate case.
  const Row neighbour = rows_above == 0 ? kNoRow : document.view().shown().back();
  if (apprecordsautocompute(document, records.pick(*wanted), rows_above, kNoRow, neighbour, nullptr, "追加"_gbk) !=
      kNoRow) {
    note_new_data(document);
  }
}

}  // namespace quarn

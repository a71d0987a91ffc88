/*
 * Evaluates expressions and conditions for an editor's records. Each evaluation first replaces the
 * row number by something that its rows can supply: a literal for one record, recno() on the shown
 * rows, or a field of a linked table when all records are searched. Rows of the view and records
 * of the table are different indexes, and the functions here convert between them.
 */
#include "editor/formulas/view_evaluation.h"

#include <algorithm>

#include "core/text/set_references.h"
#include "editor/open_documents.h"
#include "engine/analysis/record_number.h"
#include "engine/evaluation.h"
#include "platform/language/expression.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr int kRowNumberWidth = 16;

// Whether the engine has something to resolve in it before the language can evaluate it.
bool has_references(std::string_view expression) {
  const std::string marks[] = {"<<", "{{", "[字段."_gbk, "[条件."_gbk, "字符串列表"_gbk, record_number_field()};
  return std::ranges::any_of(marks, [&](const std::string& mark) { return contains(expression, mark); });
}

}  // namespace

// False is the cautious answer, given also for text that does not parse: evaluate_on_record then
// takes the slower way over all shown rows.
bool reads_own_record_only(const Document& document, std::string_view expression) {
  const std::optional<Expression> parsed =
      has_references(expression) ? std::nullopt : Expression::try_parse(expression);
  if (!parsed) return false;
  Scope scope;
  scope.open("editdbf", document.table());
  return !parsed->bind(document.context().interpreter, scope, Quoting::On).dependencies().other_rows;
}

std::optional<Value> evaluate_on_record(Document& document, std::string_view expression, Row record,
                                        std::string_view key_pair) {
  const AsCurrentEditor acting(document);
  const Row row = document.view().row_of(record);
  ResolvedText numbering;
  // Row numbers count from 1, so row 4 becomes "5"; a record that is not shown gets 0.
  const std::string numbered = reploutsidejlh(expression, std::to_string(row == kNoRow ? 0 : row + 1), &numbering);
  const Linking linking{
      .keys = std::string(key_pair), .table_name = document.file.editpredbf.text(), .rewritten = &numbering};
  // The test is made on numbered, where the row number is already a literal and no longer counts
  // as a reference. The two branches index differently: the table by record, the visible records
  // by row.
  const std::optional<std::vector<Value>> values =
      reads_own_record_only(document, numbered)
          ? evaluate_on_rows(document.engine(), document.table(), numbered, {&record, 1}, linking)
          : evaluate_on_rows(document.engine(), document.visible_records(), numbered, {&row, 1}, linking);
  if (!values) return std::nullopt;
  return values->front();
}

std::optional<Rows> records_meeting(Document& document, std::string_view condition, std::string_view key_pair) {
  const AsCurrentEditor acting(document);
  ResolvedText numbering;
  const std::string numbered = reploutsidejlh(condition, "positiondbf2.position", &numbering);
  Linking linking{
      .keys = std::string(key_pair), .table_name = document.file.editpredbf.text(), .rewritten = &numbering};
  // Declared outside the branch because linking keeps a pointer to it until the evaluation is
  // over. The table is built just for conditions that mention the row number, as it takes a pass
  // over all records.
  Table row_numbers;
  if (contains(condition, record_number_field())) {
    row_numbers = row_number_table(document);
    linking.positiondbf2 = &row_numbers;
  }
  return rows_kept_by_delete(document.engine(), document.table(), numbered, linking);
}

std::optional<Rows> shown_records_meeting(Document& document, std::string_view condition, std::string_view key_pair) {
  const AsCurrentEditor acting(document);
  ResolvedText numbering;
  const std::string numbered = reploutsidejlh(condition, "recno()", &numbering);
  const Linking linking{
      .keys = std::string(key_pair), .table_name = document.file.editpredbf.text(), .rewritten = &numbering};
  std::optional<Rows> rows = rows_kept_by_delete(document.engine(), document.visible_records(), numbered, linking);
  // The engine answers with rows of the visible records. They are turned into records in place: if
  // row 0 shows record 7, a 0 becomes 7.
  if (rows) std::ranges::transform(*rows, rows->begin(), [&](Row row) { return document.view().record_at(row); });
  return rows;
}

// Indexed by record, not by row. With the order 2, 0, 1 and record 0 hidden, record 2 gets 1,
// record 0 gets its place, 2, and record 1 gets its row, also 2. Numbers of hidden and shown
// records can therefore coincide.
Table row_number_table(const Document& document) {
  const RowView& view = document.view();
  Table numbers({Field::number("position", kRowNumberWidth)}, document.table().row_count());
  for (Row place = 0; place < view.order().size(); ++place) {
    const Row record = view.order()[place];
    numbers.set_number(record, 0, (view.shows(record) ? view.row_of(record) : place) + 1);
  }
  return numbers;
}

}  // namespace quarn

/*
 * Computes a list of formula items into the columns of an editor. compute splits the list at its
 * top level and hands each item to an ItemComputation, which evaluates it on one record or, for
 * several rows, assigns it in a copy of the view and writes the results back. Each step returns
 * false to end the list, so a skipped item, as after a type mismatch, must return true. The
 * document acts as the current editor for the whole list.
 */
#include "editor/formulas/column_formulas.h"

#include <algorithm>
#include <numeric>

#include "core/host.h"
#include "core/text/scanning.h"
#include "editor/formulas/view_evaluation.h"
#include "editor/open_documents.h"
#include "engine/analysis/record_number.h"
#include "engine/assignment.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// One item on its way into the document. Its steps give false when the list of items is to end.
class ItemComputation {
 public:
  ItemComputation(Document& document, std::string_view item, std::string_view key_pair)
      : document_(document), host_(document.engine().host()), key_pair_(key_pair) {
    // 合计=工资+津贴 splits into the target 合计 and the expression 工资+津贴. Without a top-level equals sign
    // the whole item is the expression and the target stays empty.
    const std::size_t equals_sign = find_top_level(item, "=");
    target_ = equals_sign == kNotFound ? "" : trim(item.substr(0, equals_sign));
    expression_ = equals_sign == kNotFound ? item : item.substr(equals_sign + 1);
    column_ = document.gridexistfieldnumber(target_);
  }

  // A span that starts past the last shown row is a success with nothing to do, which also covers
  // an empty view. Without a column, the expression is evaluated once, on the first row of the
  // span, and its value is dropped.
  bool run(RowSpan span) {
    const Row shown = document_.view().row_count();
    if (span.first >= shown) return true;
    if (!target_.empty() && !column_) return report_failure();
    if (span.is_one() || !column_) return run_on_record(document_.view().record_at(span.first));

    // With 10 rows shown, a span of 5 from row 7 is cut to rows 7, 8 and 9.
    Rows rows(std::min(span.count, shown - span.first));
    std::iota(rows.begin(), rows.end(), span.first);
    return run_on_rows(rows);
  }

 private:
  bool run_on_record(Row record) {
    const std::optional<Value> value = evaluate_on_record(document_, expression_, record, key_pair_);
    if (!value) return report_failure();
    if (!column_ || !accepts(value->type())) return true;
    return stores([&] { document_.set_value({record, *column_}, *value); });
  }

  // The rows are assigned in a copy of the view, so that each sees the results of those before it.
  bool run_on_rows(const Rows& rows) {
    Table view = document_.visible_records();
    const std::string& name = document_.column(*column_).name;
    ResolvedText numbering;
    // The target goes into numbering before the expression does, in the order in which both stand
    // in formulas.
    numbering.add(name + "=", name + "=");
    const Assignment assignment{
        .formulas = name + "=" + reploutsidejlh(expression_, "recno()", &numbering),
        .rows = rows,
        .linking = {.keys = key_pair_, .table_name = document_.file.editpredbf.text(), .rewritten = &numbering}};
    if (!assign_formulas(document_.engine(), view, assignment).completed) return report_failure();
    const Column& results = view.column(name);
    return !accepts(results.field().value_type()) || write_back(results, rows);
  }

  bool write_back(const Column& results, const Rows& rows) {
    const std::size_t field = document_.column(*column_).field;
    // When the field definitions are equal, the stored bytes are copied as they are. Otherwise
    // each value is converted by set, which can overflow.
    const bool same_field = results.field() == document_.table().field(field);
    Row failed = kNoRow;
    document_.write_cells([&](Table& table) {
      for (const Row row : rows) {
        const Row record = document_.view().record_at(row);
        if (same_field) {
          table.set_cell(record, field, results.cell(row));
        } else if (!stores([&] { table.set(record, field, results.value(row)); })) {
          // Rows written before this one keep their new values; the rows after it are not reached.
          failed = record;
          return;
        }
      }
    });
    if (failed != kNoRow) document_.go_to_record(failed);
    return failed == kNoRow;
  }

  // An overflow costs that one value only.
  template <typename Write>
  bool stores(Write write) {
    try {
      write();
      return true;
    } catch (const Error& error) {
      computeerror(host_, error);
      return error.code() == ErrorCode::Overflow;
    }
  }

  // Needs column_ to be set; both callers see to that first.
  bool accepts(ValueType computed) {
    const ValueType wanted = document_.table().field(document_.column(*column_).field).value_type();
    if (computed == wanted) return true;
    host_.message("公式:“"_gbk + target_ + "=" + expression_ + "”中发现左右两侧数据类型不一致，无法计算"_gbk + "\n" +
                  "左边是:"_gbk + type_letter(wanted) + " 右边是:"_gbk + type_letter(computed));
    return false;
  }

  bool report_failure() {
    host_.message(target_ + "=" + expression_ + "出错，未能处理"_gbk);
    return false;
  }

  Document& document_;
  Host& host_;
  std::string key_pair_;
  std::string target_;
  std::string expression_;
  std::optional<std::size_t> column_;
};

}  // namespace

// all_of stops at the first item that gives false, so later items are not computed. Blank items
// count as done.
bool compute(Document& document, std::string_view items, std::string_view key_pair, RowSpan rows) {
  const AsCurrentEditor acting(document);
  return std::ranges::all_of(split_top_level(items), [&](std::string_view item) {
    return is_blank(item) || ItemComputation(document, item, key_pair).run(rows);
  });
}

void computeerror(Host& host, const Error& error) {
  host.message(error.code() == ErrorCode::Overflow ? "数据溢出或计算值丢失,请注意及时处理。"_gbk : error.text());
}

}  // namespace quarn

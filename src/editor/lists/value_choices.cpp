/*
 * Collects the entries of a column's drop-down list, from its quick-input list if it has one and
 * otherwise from the distinct values in its cells. Both routes end in a ValueChoices whose two
 * columns correspond row for row, so a reordering has to be applied to both. Collected values stay
 * in a HeldValues attached to the document, which compares the cells at each request and is told
 * by the document when its rows may differ.
 */
#include "editor/lists/value_choices.h"

#include <map>

#include "core/host.h"
#include "core/text/display_text.h"
#include "editor/input/cell_text.h"
#include "engine/code_column.h"
#include "platform/table/groups.h"
#include "platform/table/sort.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

bool holds_texts(const Column& values) { return values.field().value_type() == ValueType::Text; }

// One code per value, in the same row order: the pinyin initials of a text, the displayed text of
// any other type.
Column codes_of(const Column& values) {
  if (!holds_texts(values)) {
    Column codes(Field::text("code", kMaxNumberWidth), values.size());
    for (Row row = 0; row < values.size(); ++row) codes.set(row, e_s(values.value(row)));
    return codes;
  }
  const int width = values.field().is_memo() ? kMaxTextWidth : std::min(values.field().width, kMaxTextWidth);
  Table coded;
  const std::size_t texts = coded.add_column(values.renamed("text"));
  const std::size_t codes = coded.add_column(Field::text("code", width));
  hzdmreplace1(coded, texts, codes, CharacterCode::PinyinInitial);
  return coded.column(codes);
}

SharedChoices choices_of_list(Document& document, const QuickInputList& list) {
  const std::optional<Column> values = list.values();
  if (!values) {
    document.context().host.message("无法生成动态字段值快捷输入序列"_gbk);
    return nullptr;
  }
  // A text list keeps its own order and its repeats; other types are made distinct and sorted.
  if (!holds_texts(*values)) return distinct_choices(*values, rows_up_to(values->size()));
  return std::make_shared<ValueChoices>(ValueChoices{*values, codes_of(*values)});
}

// The choices of the columns that have been asked for, each kept until its cells change or a record is deleted.
class HeldValues final : public DocumentListener {
 public:
  explicit HeldValues(Document& document) : table_(document.table()) {}

  SharedChoices of_field(std::size_t field) {
    if (std::exchange(rows_may_differ_, false)) take_undeleted_records();
    const Column& cells = table_.column(field);
    const auto held = by_field_.find(field);
    // Comparing the kept copy with the present cells catches edits that brought no notice; only
    // the set of undeleted rows depends on the listener calls.
    const bool unchanged = held != by_field_.end() && held->second.cells == cells;
    const SharedChoices choices = unchanged ? held->second.choices : distinct_choices(cells, undeleted_);
    by_field_.insert_or_assign(field, Held{cells, choices});
    return choices;
  }

  void records_added(const AddedRecords&) override { rows_may_differ_ = true; }
  void rows_changed() override { rows_may_differ_ = true; }

 private:
  struct Held {
    Column cells;  // that the choices were collected from
    SharedChoices choices;
  };

  void take_undeleted_records() {
    Rows undeleted = table_.undeleted_rows();
    // The kept choices were collected over the old rows, and unchanged cells alone would not show
    // that a record's deletion mark has changed.
    if (undeleted != undeleted_) by_field_.clear();
    undeleted_ = std::move(undeleted);
  }

  const Table& table_;
  Rows undeleted_;
  bool rows_may_differ_ = true;
  std::map<std::size_t, Held> by_field_;
};

}  // namespace

SharedChoices choices_for_cell(Document& document, std::size_t column) {
  const GridColumn& served = document.column(column);
  if (served.quick_list) return choices_of_list(document, *served.quick_list);
  return document.attachment<HeldValues>().of_field(served.field);
}

// A pick enters the text that the list shows, and changes the cell when that gives it other bytes.
std::optional<Row> entry_keeping(const ValueChoices& choices, const Column& cells, Row record) {
  // A single cell of the same field, so that an entry passes through the field's own parsing and
  // storing before the bytes are compared. An entry that does not parse or that the field refuses
  // is passed over.
  Column picked(cells.field(), 1);
  for (Row entry = 0; entry < choices.values.size(); ++entry) {
    const std::optional<Value> value = parse_cell_text(cells.field(), e_s2(choices.values.value(entry)));
    if (!value) continue;
    try {
      picked.set(0, *value);
    } catch (const Error&) {
      continue;
    }
    if (picked.cell(0) == cells.cell(record)) return entry;
  }
  return std::nullopt;
}

SharedChoices distinct_choices(const Column& values, Rows rows) {
  const Column distinct = values.pick(group_rows_sorted({&values, 1}, std::move(rows), Collation::Pinyin).first_rows);
  const Column codes = codes_of(distinct);
  Rows order = rows_up_to(distinct.size());
  // Texts were grouped by pinyin collation, which need not be the order of their codes; other
  // types keep the order of the grouping.
  if (holds_texts(values)) order = sorted_rows(SortKey{codes}, std::move(order));
  return std::make_shared<ValueChoices>(ValueChoices{distinct.pick(order), codes.pick(order)});
}

}  // namespace quarn

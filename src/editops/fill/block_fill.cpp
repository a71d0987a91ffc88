#include "editops/fill/block_fill.h"

#include <algorithm>

#include "core/host.h"
#include "core/settings/settings.h"
#include "core/tables/unfit_cells.h"
#include "editops/bulk_edits.h"
#include "editops/clipboard/copying.h"
#include "editops/marks/marking.h"
#include "editor/formulas/auto_formulas.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::size_t kMaxCounterDigits = 16;

const std::string& caption_of(FillKind kind) {
  switch (kind) {
    case FillKind::Blank:
      return "列块清零"_gbk;
    case FillKind::HeadValue:
      return "头值填充"_gbk;
    case FillKind::Increment:
      return "增1填充"_gbk;
    default:
      return "列块取负（只对数字型字段有效)"_gbk;
  }
}

// A row without a key would be lost when an element table is saved.
bool is_element_key(const Document& document, const GridColumn& column) {
  return document.kind.dbfisryjbxx && column.name == document.context().settings.jbxx_key;
}

bool may_fill(const Document& document, std::size_t position) {
  const GridColumn& column = document.column(position);
  return !column.computed && !is_element_key(document, column);
}

Rows records_to_fill(const Document& document) {
  return document.marks.blockhead ? marked_shown_records(document) : document.view().shown();
}

bool confirm_fill(const Document& document, const std::vector<std::size_t>& columns, FillKind kind) {
  if (columns.size() <= 1) return true;
  std::vector<std::string> names;
  for (const std::size_t position : columns) names.push_back(document.column(position).name);
  const std::string question = "确定“"_gbk + caption_of(kind) + "”下列字段?"_gbk + "\n" + join(names, ",");
  return document.context().host.ask({question}) == Answer::Yes;
}

// Told of each record whose cell cannot take the value meant for it, and keeps its old one.
using Refuse = std::function<void(Row record)>;

// A number that has grown too wide for its field is refused.
void write_number(Table& table, Row record, std::size_t field, const Decimal& number, const Refuse& refuse) {
  try {
    table.set_number(record, field, number);
  } catch (const Error& error) {
    if (error.code() != ErrorCode::Overflow) throw;
    refuse(record);
  }
}

// Counts up the last run of digits in the head's text. A text that grows beyond the field's width is refused.
void count_up_texts(Table& table, std::size_t field, const Rows& records, const Refuse& refuse) {
  const std::string head(trim_right(table.column(field).cell(records.front())));
  const std::size_t last_digit = find_last_any(head, kDigits);
  if (last_digit == kNotFound) return;
  const std::size_t end = last_digit + 1;
  std::size_t start = last_digit;
  while (start > 0 && end - start < kMaxCounterDigits && kDigits.find(head[start - 1]) != kNotFound) --start;

  std::uint64_t counter = std::stoull(head.substr(start, end - start));
  for (const Row record : records) {
    const std::string digits = std::to_string(counter++);
    const std::string text =
        head.substr(0, start) + pad_left(digits, std::max(digits.size(), end - start), '0') + head.substr(end);
    if (!table.field(field).is_memo() && std::ssize(text) > table.field(field).width) {
      refuse(record);
    } else {
      table.set_cell(record, field, text);
    }
  }
}

void count_up(Table& table, std::size_t field, const Rows& records, const Refuse& refuse) {
  const Value head = table.value(records.front(), field);
  if (head.is_text()) {
    count_up_texts(table, field, records, refuse);
    return;
  }
  for (Row step = 0; step < records.size(); ++step) {
    if (head.is_number()) write_number(table, records[step], field, head.number() + step, refuse);
    if (head.is_date()) table.set(records[step], field, head.date().plus_days(step));
  }
}

void negate(Table& table, std::size_t field, const Rows& records, const Refuse& refuse) {
  if (table.field(field).value_type() != ValueType::Number) return;
  for (const Row record : records) {
    const Decimal number = table.column(field).number(record);
    if (!number.is_zero()) write_number(table, record, field, -number, refuse);
  }
}

void repeat_head(Table& table, std::size_t field, const Rows& records) {
  const std::string head(table.column(field).cell(records.front()));
  for (const Row record : records) table.set_cell(record, field, head);
}

void blank(Table& table, std::size_t field, const Rows& records) {
  for (const Row record : records) table.clear(record, field);
}

// records is not empty.
void fill(Table& table, std::size_t field, const Rows& records, FillKind kind, const Refuse& refuse) {
  switch (kind) {
    case FillKind::Blank:
      return blank(table, field, records);
    case FillKind::HeadValue:
      return repeat_head(table, field, records);
    case FillKind::Increment:
      return count_up(table, field, records, refuse);
    case FillKind::Negate:
      return negate(table, field, records, refuse);
  }
}

Rows without_kept(const Rows& records, std::size_t position, const KeptCells& kept) {
  Rows left = records;
  std::erase_if(left, [&](Row record) { return kept.contains({record, position}); });
  return left;
}

void fill_marks(Document& document, FillKind kind, const KeptCells& kept) {
  const std::vector<std::size_t> marked = marked_bound_columns(document);
  if (!confirm_fill(document, marked, kind)) return;
  std::vector<std::size_t> columns;
  for (const std::size_t position : marked) {
    if (may_fill(document, position)) {
      columns.push_back(position);
    } else {
      document.context().host.message(document.column(position).name + " 只读属性，不可同值填充"_gbk);
    }
  }
  const Rows records = records_to_fill(document);
  if (columns.empty() || records.empty()) return;

  UnfitCells unfit;
  const std::optional<std::vector<std::size_t>> paired = write_all_or_none(document, [&](Table& table) {
    for (const std::size_t position : columns) {
      const GridColumn& column = document.column(position);
      const Refuse refuse = [&](Row record) { unfit.add(document.view().row_of(record) + 1, position, column.name); };
      const Rows filled = without_kept(records, position, kept);
      if (!filled.empty()) fill(table, column.field, filled, kind, refuse);
    }
  }, "填充"_gbk);
  if (!paired) return;
  document.edit.xmdmneedreindex = true;
  for (const std::size_t position : *paired) {
    if (std::ranges::find(columns, position) == columns.end()) columns.push_back(position);
  }
  const Row first = document.view().row_of(records.front());
  dozdautocompute(document, columns, {first, document.view().row_of(records.back()) - first + 1});
  if (unfit.count() > 0) document.context().host.message(unfit.report("填充"_gbk));
}

}  // namespace

void clearcolumn(Document& document, FillKind kind) { fill_marks(document, kind, {}); }

void clear_cut_block(Document& document, const KeptCells& kept) { fill_marks(document, FillKind::Blank, kept); }

void blank_marked_cells(const Document& document, Table& records, const KeptCells& kept) {
  const Rows marked = records_to_fill(document);
  for (const std::size_t position : marked_bound_columns(document)) {
    if (!may_fill(document, position)) continue;
    blank(records, document.column(position).field, without_kept(marked, position, kept));
  }
}

void clearmarkrow(Document& document) {
  const Rows records = marked_shown_records(document);
  document.write_cells([&](Table& table) {
    for (const GridColumn& column : document.columns()) {
      if (column.bound() && !is_element_key(document, column)) blank(table, column.field, records);
    }
  });
  document.edit.xmdmneedreindex = true;
  empty_internal_clipboard(document.documents());
}

}  // namespace quarn

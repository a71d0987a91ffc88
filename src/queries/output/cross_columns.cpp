/*
 * Computes the columns of a cross table: the row group fields, a count of records when there are
 * column groups, and a body column for each column group value and total. CrossBuilder assigns
 * every record a row through rows_ and a column through the value_of of each Spread, and
 * gathered() brings both together in one pass over the records. Numbers and counts are summed, and
 * other values are joined or copied as text.
 */
#include "queries/output/cross_columns.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/long_run.h"
#include "core/text/display_text.h"
#include "core/text/scanning.h"
#include "engine/failure.h"
#include "engine/grouping.h"
#include "platform/table/conversion.h"
#include "platform/table/totals.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"
#include "queries/output/list_groups.h"

namespace quarn {
namespace {

constexpr std::size_t kMostColumns = 253;
constexpr int kGroupValueWidth = 20;
constexpr int kRowCountWidth = 16;
constexpr std::string_view kSeparatorOpen = "[/";

struct BodyTotal {
  std::string header;
  std::optional<Column> values;  // none for the count
  std::string separator = ",";
};

// Takes a final [/separator] off an item.
std::string take_separator(std::string_view& item) {
  const std::size_t open = find_text(item, kSeparatorOpen);
  if (open == kNotFound || !ends_with(item, "]")) return ",";
  std::string_view separator = item.substr(open + kSeparatorOpen.size());
  separator.remove_suffix(1);
  item = item.substr(0, open);
  return equal_ignoring_case(separator, "P") ? kCrLf : std::string(separator);
}

std::vector<BodyTotal> body_totals(Engine& engine, const Table& source, const QuerySettings& query) {
  std::vector<BodyTotal> written;
  std::vector<std::string> expressions;
  for (std::string_view item : split_top_level(query.cx_bthjzd)) {
    item = trim(item);
    if (is_blank(item)) continue;
    // The header is taken before the separator is cut off, so it shows the item as written, while
    // the expression to compute must do without it.
    written.push_back({.header = std::string(item)});
    written.back().separator = take_separator(item);
    expressions.emplace_back(item);
  }
  // Without body items the one total is a count with an empty header, even if the query asks for
  // no count column.
  if (written.empty()) return {BodyTotal()};

  std::vector<BodyTotal> totals;
  if (!(query.cx_dybym & kNoCountColumn)) totals.push_back({.header = next_num(source)});
  const ComputedList computed = compute_list(engine, source, join(expressions, ","));
  for (const ListItem& item : computed.items) {
    // item.index leads back to the item as written, so its header and separator stay with the
    // computed column whatever that column's position.
    totals.push_back(written.at(item.index));
    totals.back().values = computed.table.column(item.column);
  }
  return totals;
}

// One column group item, each of whose values gets columns of its own. Without any, all records share the columns.
struct Spread {
  std::string item;
  std::vector<std::string> value_texts;
  std::vector<std::uint32_t> value_of;  // for each record
};

std::vector<Spread> spreads_of(const ComputedList& list) {
  // One value with an empty text that every record belongs to. The empty item name is what
  // has_column_groups() recognises this case by.
  if (list.items.empty()) return {{.value_texts = {""}, .value_of = Rows(list.table.row_count(), 0)}};
  std::vector<Spread> spreads;
  for (const ListItem& item : list.items) {
    const Column& values = list.table.column(item.column);
    // Each item is grouped by itself, so two items stand side by side and are not combined. Values
    // B, A, B give the texts A and B, and value_of 1, 0, 1.
    Groups groups = group_rows_sorted({&values, 1}, list.table.all_rows(), Collation::Pinyin);
    spreads.push_back({.item = item.text, .value_of = std::move(groups.group_of)});
    for (const Row row : groups.first_rows) spreads.back().value_texts.push_back(e_s(values.value(row)));
  }
  return spreads;
}

// Made for a single call of build(), which moves the finished columns out. The constructor works
// through the members in the order of their declaration, and rows_ is grouped from row_list_, so
// row_list_ must stay declared before it.
class CrossBuilder {
 public:
  CrossBuilder(Engine& engine, const Table& source, const QuerySettings& query)
      : engine_(engine),
        row_list_(compute_list(engine, source, query.cx_bjfzzd)),
        spreads_(spreads_of(compute_list(engine, source, query.cx_btfzzd))),
        totals_(body_totals(engine, source, query)),
        rows_(groups_by_values(row_list_, query.cx_dybym & kRowsInFirstAppearance ? GroupingOrder::FirstAppearance
                                                                                  : GroupingOrder::Sorted)) {}

  std::vector<CrossColumn> build() {
    add_row_columns();
    std::size_t count = columns_.size();
    // With one row field and its count column, column items of 3 and 4 values and 2 totals, this
    // gives 2 + 6 + 8 = 16. The row columns must have been added by then, and a table that is too
    // wide is refused before any body cell is gathered.
    for (const Spread& spread : spreads_) count += spread.value_texts.size() * totals_.size();
    if (count > kMostColumns) {
      // A script that asked for it directly stops as it would through a query.
      engine_.context().executeready = false;
      fail(engine_, "非常抱歉，表头字段个数超过254个不予运算，请减少表头分组字段"_gbk);
    }
    for (std::size_t item = 0; item < spreads_.size(); ++item) add_body_columns(item);
    return std::move(columns_);
  }

 private:
  bool has_column_groups() const { return !spreads_.front().item.empty(); }

  void add_row_columns() {
    for (const ListItem& item : row_list_.items) {
      // The first record of each group stands for the whole group, since its members agree in
      // these fields.
      Column values = row_list_.table.column(item.column).pick(rows_.first_rows);
      const Field field = values.field();
      if (field.value_type() != ValueType::Text) values = values.converted(Field::text(field.name, kGroupValueWidth));
      columns_.push_back({field.name, item.text, values});
    }
    // Without column groups the count, if wanted, is already among the body totals.
    if (!has_column_groups()) return;
    const std::vector<Row> sizes = rows_.sizes();
    const Field field = Field::number(next_num(row_list_.table), kRowCountWidth);
    columns_.push_back(
        {field.name, "合计个数"_gbk, column_of_sums(field, std::vector<Decimal>(sizes.begin(), sizes.end()))});
  }

  void add_body_columns(std::size_t item) {
    const Spread& spread = spreads_[item];
    std::vector<std::vector<Column>> by_total;
    for (const BodyTotal& total : totals_) {
      poll_long_run(engine_.context());
      // A total without values is the count and must be tested first, as it has no field to ask
      // for a type.
      const bool sums = !total.values || total.values->field().value_type() == ValueType::Number;
      by_total.push_back(sums ? sum_columns(spread, total) : text_columns(spread, total));
    }
    for (std::size_t value = 0; value < spread.value_texts.size(); ++value) {
      // Numbers start at 1: the first total for the third value of the second item is b002003001,
      // and without column groups it is b001. The padding keeps the names equally long up to 999.
      const std::string code = has_column_groups() ? fmt::format("b{:03}{:03}", item + 1, value + 1) : "b";
      const std::string heading = has_column_groups() ? spread.item + "=" + spread.value_texts[value] + " " : "";
      for (std::size_t total = 0; total < totals_.size(); ++total) {
        columns_.push_back(
            {code + fmt::format("{:03}", total + 1), heading + totals_[total].header, by_total[total][value]});
      }
    }
  }

  // For each value of the spread, a cell for each row, to which add has been applied with each of its records.
  template <typename Cell, typename Add>
  std::vector<std::vector<Cell>> gathered(const Spread& spread, Add add) const {
    // Cells start out as Cell's default, so a row without records for some value keeps a zero, an
    // empty text or no row there.
    std::vector<std::vector<Cell>> cells(spread.value_texts.size(), std::vector<Cell>(rows_.count()));
    for (Row record = 0; record < rows_.rows.size(); ++record) {
      add(cells[spread.value_of[record]][rows_.group_of[record]], record);
    }
    return cells;
  }

  std::vector<Column> sum_columns(const Spread& spread, const BodyTotal& total) const {
    // The count adds 1 for each record, a number field its value.
    const auto add = [&](Decimal& sum, Row record) { sum += total.values ? total.values->number(record) : 1; };
    // Sums keep the decimals of their field but get the greatest width, as a sum can outgrow the
    // width of its values.
    const int decimals = total.values ? total.values->field().standard().decimals : 0;
    std::vector<Column> columns;
    for (const std::vector<Decimal>& sums : gathered<Decimal>(spread, add)) {
      columns.push_back(column_of_sums(Field::number("sum", kMaxNumberWidth, decimals), sums));
    }
    return columns;
  }

  // A text that the records are grouped by is the same throughout a cell, and is not repeated.
  bool is_copied(const Spread& spread, const BodyTotal& total) const {
    const auto is_total = [&](const ListItem& item) { return item.text == total.header; };
    // Compares with the header as written, separator included. Only plain text fields qualify; any
    // other type goes the way of joined text.
    return total.values->field().type == FieldType::Text &&
           (spread.item == total.header || std::ranges::any_of(row_list_.items, is_total));
  }

  std::vector<Column> text_columns(const Spread& spread, const BodyTotal& total) const {
    const Column& values = *total.values;
    std::vector<Column> columns;
    if (is_copied(spread, total)) {
      using Last = std::optional<Row>;
      // The last record of each cell supplies the text, which is enough as they all hold the same.
      // Cells without records pick kNoRow.
      for (const std::vector<Last>&lasts : gathered<Last>(spread, [](Last&last, Row record) { last = record; })) {
        Rows records;
        for (const Last last : lasts) records.push_back(last.value_or(kNoRow));
        columns.push_back(values.pick(records));
      }
      return columns;
    }
    const auto join_value = [&](std::string& text, Row record) {
      const Value value = values.value(record);
      // Empty values are skipped, so a, nothing and b become a,b with no doubled separator.
      // Repeated values are kept: a and a become a,a.
      if (!value.empty()) text += (text.empty() ? "" : total.separator) + e_s(value);
    };
    for (const std::vector<std::string>& texts : gathered<std::string>(spread, join_value)) {
      columns.push_back(column_holding("text", std::vector<Value>(texts.begin(), texts.end())));
    }
    return columns;
  }

  Engine& engine_;
  const ComputedList row_list_;
  const std::vector<Spread> spreads_;
  const std::vector<BodyTotal> totals_;
  const Groups rows_;
  std::vector<CrossColumn> columns_;
};

}  // namespace

std::vector<CrossColumn> cross_columns(Engine& engine, const Table& source, const QuerySettings& query) {
  return CrossBuilder(engine, source, query).build();
}

}  // namespace quarn

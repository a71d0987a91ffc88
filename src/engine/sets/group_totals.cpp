/*
 * Builds totals in stages: items and key are first computed as columns of a working copy of the
 * table, then its rows are grouped, and each group becomes one record. Totalling sums the
 * remaining numeric columns over the first records, after which the item columns replace their
 * counterparts. The working copy must be complete before grouping, because Totalling keeps a
 * reference to it and the groups hold its row numbers.
 */
#include "engine/sets/group_totals.h"

#include <numeric>

#include "core/screen_log.h"
#include "core/text/display_text.h"
#include "core/text/marks.h"
#include "core/text/scanning.h"
#include "engine/failure.h"
#include "engine/lists/list_items.h"
#include "engine/table_union.h"
#include "platform/table/totals.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

struct TotalItem {
  std::string column;  // at first its expression
  bool closing = false;
  std::string separator = ",";
};

// For "a$;$" the opening "$" is at 1 and the separator is ";". A "/" in the separator stands for a
// line break and "//" for a single slash. With no second "$", the whole text is the expression and
// the comma stays.
TotalItem parse_item(std::string_view text) {
  TotalItem item{.closing = take_mark(text, '!')};
  const std::size_t opening = text.ends_with('$') ? text.substr(0, text.size() - 1).rfind('$') : kNotFound;
  if (opening != kNotFound) {
    const std::string_view separator = text.substr(opening + 1, text.size() - opening - 2);
    item.separator = separator == "//" ? "/" : replace_all(separator, "/", "\n");
  }
  item.column = text.substr(0, opening);
  return item;
}

// The name of the column that holds expression's values, which source gains unless it is a plain field. Nothing when
// it cannot be computed; but a number that is not finite on some record fails the totals.
std::optional<std::string> column_for(Engine& engine, Table& source, std::string_view expression) {
  // source is replaced only on success, so a failed item leaves it as it was for the next one.
  // Handlers are tried in order, so NotFinite is passed on before the later ones could turn it
  // into an empty result.
  try {
    ComputedList computed = compute_list(engine, source, expression);
    if (computed.items.empty()) return std::nullopt;
    source = std::move(computed.table);
    return computed.items.front().column;
  } catch (const NotFinite&) {
    throw;
  } catch (const Failed&) {
    return std::nullopt;
  } catch (const Error& error) {
    engine.report(error.text());
    return std::nullopt;
  }
}

Column listed_values(const Column& values, const Groups& groups, std::string_view separator) {
  std::vector<std::string> lists(groups.count());
  for (std::size_t position = 0; position < groups.rows.size(); ++position) {
    // group_of is indexed by position in groups.rows, not by row number. Each value gets the
    // separator in front, as in ",a,b".
    lists[groups.group_of[position]].append(separator).append(e_s2(values.value(groups.rows[position])));
  }
  Column result(Field::memo(values.field().name), static_cast<Row>(lists.size()));
  for (Row group = 0; group < result.size(); ++group) {
    // Cuts the leading separator off, giving "a,b". This relies on each group having a row, since
    // substr throws when the list is shorter than the separator.
    result.set_cell(group, std::string_view(lists[group]).substr(separator.size()));
  }
  return result;
}

// Holds references to the engine and the source table and a view of the written text, so all three
// must outlive it.
class Totalling {
 public:
  Totalling(Engine& engine, const Table& source, Groups groups, std::string_view written)
      : engine_(engine), source_(source), groups_(std::move(groups)), written_(written) {}

  // The groups' first records, with the sums of the numeric columns that are not listed.
  Table sums(std::span<const std::string> unsummed) const {
    // Columns that are not summed show the value of the group's first record. Its deletion mark
    // must not carry over to the totals.
    Table totals = source_.pick(groups_.first_rows);
    for (Row row = 0; row < totals.row_count(); ++row) totals.set_deleted(row, false);
    for (std::size_t index = 0; index < source_.column_count(); ++index) {
      const Field& field = source_.field(index);
      const auto is_this = [&](const std::string& name) { return equal_ignoring_case(name, field.name); };
      // Keys and items are left out, as a sum would destroy the key's value and is not wanted for
      // an item.
      if (field.value_type() != ValueType::Number || std::ranges::any_of(unsummed, is_this)) continue;
      totals.replace_column(index, column_of(field, group_sums(source_.column(index), groups_)));
    }
    return totals;
  }

  Column item_column(const TotalItem& item) const {
    const Column& values = source_.column(item.column);
    if (!item.closing) return listed_values(values, groups_, item.separator);
    return values.field().value_type() == ValueType::Number ? averages(values) : values.pick(groups_.last_rows());
  }

 private:
  Column averages(const Column& values) const {
    const Field& field = values.field();
    // Leaves room for two more decimals, and for the point if there was none: width 8 with 2
    // decimals becomes 10 with 4, width 8 with 0 becomes 11 with 2. Once the width reaches the
    // maximum, the decimals stay as they are.
    const int width = std::min(kMaxNumberWidth, field.width + (field.decimals > 0 ? 2 : 3));
    const int decimals = width < kMaxNumberWidth ? field.decimals + 2 : field.decimals;
    std::vector<Decimal> numbers = group_sums(values, groups_);
    const std::vector<Row> sizes = groups_.sizes();
    for (std::size_t group = 0; group < numbers.size(); ++group) numbers[group] = numbers[group] / sizes[group];
    return column_of(Field::number(field.name, width, decimals), numbers);
  }

  // Numbers too wide for any column are reported, and their cells stay empty.
  Column column_of(const Field& field, const std::vector<Decimal>& numbers) const {
    const auto fits = [&](const Decimal& number) { return number.text(field.decimals).size() <= kMaxNumberWidth; };
    // One number that does not fit moves the whole column to the widest field, where the fitting
    // numbers are still set. The report comes once for each such column, not for each cell.
    if (std::ranges::all_of(numbers, fits)) return column_of_sums(field, numbers);
    errtotaljlj(engine_, written_);
    Column result(Field::number(field.name, kMaxNumberWidth, field.decimals), static_cast<Row>(numbers.size()));
    for (Row row = 0; row < result.size(); ++row) {
      if (fits(numbers[row])) result.set_number(row, numbers[row]);
    }
    return result;
  }

  Engine& engine_;
  const Table& source_;
  Groups groups_;
  std::string_view written_;
};

// The order of totals' columns in which source's memo fields come last.
std::vector<std::size_t> memos_last(const Table& source) {
  // The indexes are source's and suit totals because sums replaces columns in place. The type in
  // source counts, so a column that becomes a memo only by being listed is not moved, and the
  // partition is stable to keep the order otherwise.
  std::vector<std::size_t> order(source.column_count());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_partition(order, [&](std::size_t index) { return source.field(index).type != FieldType::Memo; });
  return order;
}

}  // namespace

Operand group_totals(Engine& engine, const Table& table, std::string_view arguments, std::string_view written) {
  const std::vector<std::string_view> texts = split_top_level(arguments);
  std::string_view key = trim(texts.front());
  // A "%" is accepted on either side of "!" and has no effect here.
  take_mark(key, '%');
  const bool in_runs = take_mark(key, '!');
  take_mark(key, '%');

  // A copy, because column_for adds computed columns.
  Table source = table;
  std::vector<TotalItem> items;
  std::vector<std::string> unsummed;
  for (const std::string_view text : std::span(texts).subspan(1)) {
    TotalItem item = parse_item(trim(text));
    const std::optional<std::string> column = column_for(engine, source, item.column);
    // An item that cannot be computed is skipped and the others still count, whereas a key that
    // cannot be computed fails the whole operator.
    if (!column) continue;
    unsummed.push_back(item.column = *column);
    items.push_back(std::move(item));
  }
  std::vector<Column> keys;
  // An empty key, "1" or "0" means no grouping; keys then stays empty, which also marks the result
  // as a single record.
  if (!key.empty() && key != "1" && key != "0") {
    unsummed.push_back(or_fail(column_for(engine, source, key)));
    keys.push_back(source.column(unsummed.back()));
  }

  // Keys A, A, B, A give three groups as runs, but two when sorted.
  Groups groups =
      in_runs ? group_runs(keys, source.all_rows()) : group_rows_sorted(keys, source.all_rows(), Collation::Pinyin);
  const Totalling totalling(engine, source, std::move(groups), written);
  Table totals = totalling.sums(unsummed);
  for (const TotalItem& item : items) put_column(totals, totalling.item_column(item));
  return {.table = totals.pick_columns(memos_last(source)), .single_record = keys.empty()};
}

// Only reports: column_of goes on to build its column after this call.
void errtotaljlj(Engine& engine, std::string_view expression) {
  const std::string text = std::string(expression) + "汇总数据时出现溢出值等非法值"_gbk;
  engine.report(text);
  screendisp(engine.context(), text + kCrLf);
}

}  // namespace quarn

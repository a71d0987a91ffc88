/*
 * Writes the report sections that list records, working on row numbers until the text is made.
 * matching_records pairs the rows of both sets by key number; its result tells missing_records
 * which rows have no partner and, as MatchedSets::partners, tells cmpdbf1dbf2 which pairs to test.
 * The rows that a section selects go into a RecordListing, which picks their cells and lays them
 * out between tabs. Each call of cmpdbf1dbf2 also appends to the shared collected lines, so these
 * build up over several comparisons.
 */
#include "queries/comparison/record_listings.h"

#include <algorithm>

#include "core/text/display_text.h"
#include "platform/table/sort.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"
#include "queries/comparison/value_condition.h"
#include "queries/output/report_text.h"

namespace quarn {
namespace {

using Columns = std::vector<ComparedColumn>;

// The record numbers and columns of some records of a set, perhaps with columns of their partners in the other.
class RecordListing {
 public:
  explicit RecordListing(Rows records) : records_(std::move(records)) {}

  void add(const Columns& columns) { add(columns, records_); }

  // rows has to run parallel to records_, because line reads the same index from every column.
  // Given the partners, it puts values of the other set on the line of the record they belong to.
  void add(const Columns& columns, const Rows& rows) {
    for (const ComparedColumn& column : columns) {
      heading_ += "\t" + column.heading;
      cells_.push_back(column.values.pick(rows));
    }
  }

  // index is a position in the listing, not a row of the set. Record numbers are shown from 1, so
  // row 0 prints as 1.
  std::string line(Row index) const {
    std::string text = std::to_string(records_[index] + 1);
    for (const Column& column : cells_) text.append("\t").append(e_s2(column.value(index)));
    return text;
  }

  std::string heading() const { return kCrLf + heading_ + kCrLf; }

  std::string text() const {
    std::string text = heading();
    for (Row index = 0; index < records_.size(); ++index) text.append(line(index)).append(kCrLf);
    return text;
  }

 private:
  Rows records_;
  std::string heading_ = "记录号"_gbk;
  std::vector<Column> cells_;
};

// Columns count as the same when their headings are equal; their values are not looked at.
bool lists(const Columns& columns, const ComparedColumn& column) {
  return std::ranges::any_of(columns, [&](const ComparedColumn& other) { return other.heading == column.heading; });
}

// Text keys are ordered as if each ended in "_".
Rows in_key_order(const Column& keys, const Rows& rows) {
  Column forms = keys.pick(rows);
  if (keys.field().value_type() == ValueType::Text) {
    forms = Column(Field::memo("key"), forms.size());
    // The "_" affects keys that begin alike: "AB1_" sorts before "AB_" by bytes, so AB1 is listed
    // ahead of AB. Blanks at the end are cut first, or they would stand before the "_" and change
    // the order.
    for (Row at = 0; at < forms.size(); ++at) forms.set_cell(at, std::string(trim_right(keys.cell(rows[at]))) + "_");
  }
  // The sort yields positions within forms, which the loop turns back into rows of the set: rows
  // {4, 7} with order {1, 0} become {7, 4}.
  Rows order = sorted_rows({.column = forms, .collation = Collation::Bytes}, rows_up_to(rows.size()));
  for (Row& at : order) at = rows[at];
  return order;
}

std::string notes_line(const std::string& heading, const ComparedSet& set) {
  return set.notes().empty() ? "" : kCrLf + heading + "\n" + set.notes();
}

std::string own_notes(const ComparedSet& set) { return notes_line("***以下字段代号中所代表意义:"_gbk, set); }

// The compared value is shown once, so outputs that already have its heading are returned as they
// are. Without any outputs, the key and the name, if there is one, identify the record.
Columns left_columns(const ComparedSet& a, const ComparedColumn& value) {
  Columns columns = a.outputs();
  if (lists(columns, value)) return columns;
  if (columns.empty()) {
    columns.push_back(a.key());
    if (a.name()) columns.push_back(*a.name());
  }
  columns.push_back(value);
  return columns;
}

// What identifies b's record, or just an arrow where that would repeat a field of a's.
ComparedColumn right_identification(const ComparedSet& a, const ComparedSet& b) {
  const ComparedColumn& own = b.name() ? *b.name() : b.key();
  // Like is held against like: b's name against a's name, or b's key against a's key when neither
  // has a name. If just one of the sets has a name, b's own column is shown.
  const bool a_shows_field = b.name() ? a.name() && a.name()->plain : !a.name() && a.key().plain;
  if (!own.plain || !a_shows_field) return b.qualified(own);
  Column arrow(Field::text("arrow", 2), 1);
  arrow.set_cell(0, "=>");
  // The single cell is repeated for every row of b, so that the listing can pick it by partner row
  // like a real column.
  return {.heading = "'=>'", .values = arrow.pick(Rows(b.row_count(), 0))};
}

Columns right_columns(const ComparedSet& a, const ComparedSet& b, const ComparedColumn& value) {
  Columns columns;
  if (b.outputs().empty()) columns.push_back(right_identification(a, b));
  for (const ComparedColumn& output : b.outputs()) {
    // An output with the value's heading is skipped because the value itself is added last.
    if (output.heading != value.heading) columns.push_back(b.qualified(output));
  }
  columns.push_back(b.qualified(value));
  return columns;
}

// A plain value is explained by its heading, so the line is written just for computed ones.
std::string expression_line(const ComparedSet& set, const ComparedColumn& value) {
  return value.plain ? "" : kCrLf + " *****记录集（表）"_gbk + set.label() + "->__expval=" + value.expression;
}

}  // namespace

// Sizes are indexed by key number, not by row. Keys numbered 0, 1, 0, 0 give sizes {3, 1}, hence
// three repeated records and one repeated key value. A number that does not occur in this set has
// size 0 and is not counted.
std::string checkrepeatedrecord(const ComparedSet& set) {
  const Column& keys = set.key().values;
  const std::vector<Row> sizes = records_per_key(set.key_numbers());
  Rows repeated;
  for (Row row = 0; row < keys.size(); ++row) {
    if (sizes[set.key_numbers()[row]] > 1) repeated.push_back(row);
  }
  if (repeated.empty()) return "未发现有主键重复的记录"_gbk;

  RecordListing listing(in_key_order(keys, repeated));
  listing.add(set.record_columns());
  const auto key_count = std::ranges::count_if(sizes, [](Row size) { return size > 1; });
  return "其中发现有主键重复的记录有"_gbk + std::to_string(repeated.size()) + "个,主键值有"_gbk +
         std::to_string(key_count) + "个,分别是："_gbk + listing.text();
}

Rows matching_records(const ComparedSet& a, const ComparedSet& b) {
  // An empty set can have no partners, so the type of its key does not matter. Otherwise differing
  // types must stop here, since key numbers tell equality only within one type.
  const bool has_records = a.row_count() > 0 && b.row_count() > 0;
  if (has_records && a.key().values.field().value_type() != b.key().values.field().value_type()) {
    Error error(ErrorCode::TypeMismatch, "两个记录集的主键数据类型不匹配"_gbk);
    error.set_statement(a.key().expression + "<=>" + b.key().expression);
    throw error;
  }
  return first_with_same_key(a.key_numbers(), b.key_numbers());
}

std::string missing_records(const ComparedSet& a, const ComparedSet& b, const Rows& partners) {
  Rows missing;
  for (Row row = 0; row < partners.size(); ++row) {
    if (partners[row] == kNoRow) missing.push_back(row);
  }
  if (missing.empty()) {
    return kCrLf + "所有记录集(表)"_gbk + a.label() + "中的元素记录在记录集(表)"_gbk + b.label() + "中都能找到"_gbk;
  }

  Columns columns = a.record_columns();
  // A chosen output list may leave out what is needed to look a missing record up, so the key,
  // unless its heading is there already, and the compared values are added.
  if (!a.outputs().empty()) {
    if (!lists(columns, a.key())) columns.push_back(a.key());
    for (const std::string& value : a.values()) columns.push_back({.heading = value, .values = a.column(value).values});
  }
  RecordListing listing(missing);
  listing.add(columns);
  return kCrLf + "在记录集(表)"_gbk + a.label() + "中有在记录集(表)"_gbk + b.label() + "中找不到的元素记录为"_gbk +
         " " + std::to_string(missing.size()) + " 个"_gbk + own_notes(a) + listing.text();
}

std::string cmpdbf1dbf2(MatchedSets& sets, const ComparedColumn& left, const ComparedColumn& right, Compared what) {
  const ComparedSet& a = sets.a;
  const ComparedSet& b = sets.b;
  const PairCondition meets = gggsametype(left.values, sets.comparison, right.values);
  Rows found;
  Rows partners;
  for (Row row = 0; row < a.row_count(); ++row) {
    // The partner is tested first, as kNoRow is not a row that meets could read. found and
    // partners then grow together, so one index means the same pair in both.
    if (sets.partners[row] == kNoRow || !meets(row, sets.partners[row])) continue;
    found.push_back(row);
    partners.push_back(sets.partners[row]);
  }
  if (found.empty()) {
    return kCrLf + "****所有记录集(表)"_gbk + a.label() + "中都找不到符合字段表达式比较条件的元素记录"_gbk;
  }

  RecordListing listing(found);
  listing.add(left_columns(a, left));
  listing.add(right_columns(a, b, right), partners);
  // With "<>", the values amt and total give the label "(amt<>total)". Names, or the same
  // expression on both sides, give just "(amt)".
  const bool names_both = what == Compared::Values && left.expression != right.expression;
  const std::string label = "\t(" + left.expression + (names_both ? sets.comparison + right.expression : "") + ")";

  std::string text = kCrLf + "在记录集(表)"_gbk + a.label() + "中找到的符合字段表达式比较条件的元素记录是"_gbk + " " +
                     std::to_string(found.size()) + " 个,与记录集(表)"_gbk + b.label() +
                     "中相应的元素值对比情况列表如下："_gbk;
  if (what == Compared::Values) text += expression_line(a, left) + expression_line(b, right);
  text += own_notes(a) + notes_line("***以下是记录集（表）"_gbk + b.label() + "字段代号中所代表意义:"_gbk, b);
  text += listing.heading();
  for (Row index = 0; index < found.size(); ++index) {
    std::string line = listing.line(index);
    text.append(line).append(kCrLf);
    // The label goes to the collected line alone, where lines of different comparisons stand
    // together. The move has to come after text has taken its copy.
    sets.collected.push_back({found[index], std::move(line) + label});
  }
  return text;
}

}  // namespace quarn

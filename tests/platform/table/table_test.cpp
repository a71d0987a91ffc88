/*
 * Checks tables and columns in memory: copying, storing with conversion, picking and appending
 * records, and the limits of a structure. Tables are made from short texts and compared as text,
 * with | between fields, a semicolon between records and * before a deleted one. Refused
 * operations are checked by their error code and, for storing and appending, by the content left
 * unchanged.
 */
#include "platform/table/table.h"

#include <gmock/gmock.h>

#include "platform/table/conversion.h"
#include "platform/text/gbk.h"
#include "support/table/error_code_of.h"
#include "support/table/tables.h"

namespace quarn {
namespace {

Decimal number(std::string_view text) { return Decimal::parse(text).value(); }

TEST(Table, CopiesDoNotSeeEachOthersChanges) {
  Table first = make_table("名 C(4), 注 M", {"甲|一", "乙|二"});
  Table second = first;
  second.set(0, 0, "x");
  second.set(1, 1, "y");
  second.set_deleted(1);
  first.truncate(1);
  // Record 1 held 乙 before the cut. The new blank record in its place must not bring the old
  // content back, and the copy must still have it.
  first.append_blank(2);
  first.set(2, 0, "z");
  first.set(2, 1, "w");
  EXPECT_EQ(text_of(first), "甲|一; |; z|w");
  EXPECT_EQ(text_of(second), "x|一; *乙|y");
}

TEST(Table, StoringRoundsAndCutsButNeverOverflows) {
  Table table = make_table("名 C(5), 数 N(6,2), 日 D", {"|1"});
  // The text takes six bytes in GBK and the field has five. A cut after five would halve the last
  // character, so 东南 is kept.
  table.set(0, 0, "东南西"_gbk);
  table.set(0, 1, number("-1.005"));
  table.set(0, 2, DateTime::parse("2024.02.29 10:00:00"));
  // Rounding comes before the check of the width: 999.995 becomes 1000.00, seven characters for a
  // width of six. The refused values leave -1.01 in the cell.
  EXPECT_EQ(error_code_of([&] { table.set(0, 1, number("999.995")); }), ErrorCode::Overflow);
  EXPECT_EQ(error_code_of([&] { table.set(0, 1, Decimal::not_finite()); }), ErrorCode::Overflow);
  EXPECT_EQ(error_code_of([&] { table.set(0, 1, "1"); }), ErrorCode::TypeMismatch);
  EXPECT_EQ(error_code_of([&] { table.set(1, 1, 1); }), ErrorCode::BadSubscript);
  EXPECT_EQ(error_code_of([&] { table.append({"a", 1000}); }), ErrorCode::Overflow);
  EXPECT_EQ(text_of(table), "东南|-1.01|2024.02.29");
}

TEST(Table, NumbersReadInAnySpelling) {
  const std::pair<std::string, std::string> cases[] = {
      {"  12.50", "12.50"}, {"-.50", "-0.50"},  {"12", "12.00"}, {"1.5", "1.50"},
      {"1.2E3", "1200.00"}, {"******", "0.00"}, {"", "0.00"},    {"12345678901234567.89", "12345678901234567.89"}};
  for (const auto& [stored, shown] : cases) {
    Column column(Field::number("N", 20, 2), 1);
    // The cell is filled as raw bytes, flush right in the full width of 20, so that the reading is
    // tested without the formatting of `set`. The longest spelling takes up the whole cell.
    column.set_cell(0, std::string(20 - stored.size(), ' ') + stored);
    EXPECT_EQ(column.number(0).text(), shown) << stored;
  }
}

TEST(Table, PickKeepsMarksAndFillsMissingRecords) {
  const Table table = make_table("名 C(10), 数 N(3), 注 M", {"甲|1|一", "*乙|2|二"});
  // A row number may come up twice, and `kNoRow` yields a blank record, whose number shows as 0.
  EXPECT_EQ(text_of(table.pick(Rows{1, kNoRow, 0, 1})), "*乙|2|二; |0|; 甲|1|一; *乙|2|二");
}

TEST(Table, AppendsByNameAndConverts) {
  Table table = make_table("名 C(3), 数 N(5,1), 日 D, 注 M, 独 L", {"a|1|2020.01.01|m|T"});
  // Fields are matched by name, not by position. 余 has no partner and is dropped, 独 is not
  // supplied and becomes F, 2.25 is rounded to 2.3, and 东南 is cut to 东 for three bytes.
  table.append_records(make_table("注 C(9), 日 C(10), 数 C(6), 名 M, 余 N(1)", {"*短|20240229|2.25|东南|1"}));
  // Source and target are the same table, so the record count has to be fixed before appending:
  // two records become four.
  table.append_records(table);
  EXPECT_EQ(text_of(table),
            "a|1.0|2020.01.01|m|T; *东|2.3|2024.02.29|短|F; a|1.0|2020.01.01|m|T; *东|2.3|2024.02.29|短|F");
  // The source was a field of fixed width, but its padding must not end up in the memo.
  EXPECT_EQ(table.column(3).cell(1), "短"_gbk);

  const Table before = table;
  // 12345 needs seven characters with its decimal, for a width of five. The name field before it
  // would fit, yet no part of the record may remain.
  EXPECT_EQ(error_code_of([&] { table.append_records(make_table("名 C(1), 数 N(5)", {"x|12345"})); }),
            ErrorCode::Overflow);
  EXPECT_EQ(table, before);
}

TEST(Table, RefusesImpossibleStructures) {
  Table table = make_table("A C(1), B C(1)", {"x"});
  // In turn: a name that differs only in case, a name of eleven bytes, no width, and a number
  // whose two decimals leave no room for the point.
  for (const Field& field :
       {Field::text("a", 1), Field::text("ELEVENBYTES", 1), Field::text("C", 0), Field::number("C", 2, 2)}) {
    EXPECT_EQ(error_code_of([&] { table.add_column(field); }), ErrorCode::BadStructure) << field.name;
  }
  // Putting a copy of B in the place of A would give two columns of one name. The next column has
  // two records for a table of one.
  EXPECT_EQ(error_code_of([&] { table.replace_column(0, table.column(1)); }), ErrorCode::BadStructure);
  EXPECT_EQ(error_code_of([&] { table.add_column(Column(Field::memo("C"), 2)); }), ErrorCode::BadStructure);
  while (table.column_count() < kMaxFields) table.add_column(Field::date("D" + std::to_string(table.column_count())));
  EXPECT_EQ(error_code_of([&] { table.add_column(Field::date("Z")); }), ErrorCode::BadStructure);
}

TEST(Field, WidensToHoldBoth) {
  // The wider integer part and the larger number of decimals are combined: N(8,2) has 5 digits
  // before the point and N(10) has 10, so 10 + 1 + 2 gives N(13,2). With 18 digits and 4 decimals
  // the width stops at 20, which leaves one decimal.
  const std::pair<std::string, std::string> cases[] = {{"A N(8,2), B N(10)", "A N(13,2)"},
                                                       {"A N(8,2), B N(5,1)", "A N(8,2)"},
                                                       {"A N(18), B N(8,4)", "A N(20,1)"},
                                                       {"A C(3), B C(9)", "A C(9)"},
                                                       {"A I, B N(6,2)", "A N(14,2)"}};
  for (const auto& [both, widened] : cases) {
    const std::vector<Field> fields = make_fields(both);
    EXPECT_EQ(structure_of(Table({widened_for(fields[0], fields[1])})), widened);
  }
}

TEST(Column, HoldsComputedValuesWhole) {
  Table table;
  // -99.5 needs three places before the point and 0.125 three after it, hence N(7,3). Trailing
  // blanks do not count for the text width, and 255 bytes make the column a memo.
  table.add_column(column_holding("N", std::vector<Value>{number("-99.5"), number("0.125")}));
  table.add_column(column_holding("C", std::vector<Value>{"ab   ", ""}));
  table.add_column(column_holding("M", std::vector<Value>{"", std::string(255, 'x')}));
  EXPECT_EQ(structure_of(table), "N N(7,3), C C(2), M M");
  EXPECT_EQ(rows_of(table)[0], "-99.500|ab|");
}

}  // namespace
}  // namespace quarn

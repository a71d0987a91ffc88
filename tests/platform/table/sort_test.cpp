/*
 * Compares sorted_rows with a plain stable sort that compares values key by key. Both get the same
 * rows of a random table, and the results must be equal row by row, so the order of ties is
 * checked as well.
 */
#include "platform/table/sort.h"

#include <gmock/gmock.h>

#include <random>

#include "platform/text/gbk.h"
#include "support/table/tables.h"

namespace quarn {
namespace {

// Few distinct values, so that there are many ties, in texts that differ only after their first eight bytes too.
Table random_table(int rows) {
  // A fixed seed repeats the same draws on every run, so a failure can be reproduced.
  std::mt19937 random(7);
  const auto one_of = [&](std::vector<std::string> choices) { return choices[random() % choices.size()]; };
  std::vector<std::string> lines;
  for (int row = 0; row < rows; ++row) {
    const std::string text =
        one_of({"", "abcdefgh", "张", "啊"}) + one_of({"", "a", "B", "誠", "重"}) + one_of({"", "b", "、"});
    // Gives at most 600 different numbers, from -299.5 to 299.5, so 1500 rows are sure to contain
    // ties.
    const std::string number = one_of({"", "-"}) + std::to_string(random() % 300) + ".5";
    // The 300 letters put the difference between long memos far behind their start. The two
    // 20-digit numbers exceed 64 bits and would be equal as doubles.
    lines.push_back(text + "|" + number + "|" + one_of({"", "1999.12.31", "2000.01.01"}) + "|" +
                    one_of({"", "2000.01.01 23:59:59", "2000.01.02 00:00:00"}) + "|" + one_of({"T", "F", ""}) + "|" +
                    one_of({"", std::string(300, 'x')}) + text + "|" +
                    one_of({"-1", "99999999999999999998", "99999999999999999999"}));
  }
  return make_table("C C(20), N N(7,1), D D, T T, L L, M M, WIDE N(20)", lines);
}

Rows sorted_by_comparing(const std::vector<SortKey>& keys, Rows rows) {
  const auto value_of = [](const SortKey& key, Row row) {
    const Value value = key.column.value(row);
    return value.is_text() && key.letter_case == Case::Ignore ? upper(value.text()) : value;
  };
  std::ranges::stable_sort(rows, [&](Row a, Row b) {
    for (const SortKey& key : keys) {
      const int order = compare_values(value_of(key, a), value_of(key, b), key.collation);
      // Descending turns the comparison round, not the finished list, so equal rows keep their
      // given order in both directions.
      if (order != 0) return key.descending ? order > 0 : order < 0;
    }
    return false;
  });
  return rows;
}

TEST(Sort, AgreesWithAStableSortByComparison) {
  const Table table = random_table(1500);
  Rows rows = table.all_rows();
  // The rows now run from 1499 down to 100. Ties must follow this order, so a sort that falls back
  // on row numbers fails, as does one that brings in rows it was not given.
  std::ranges::reverse(rows);
  rows.resize(1400);

  std::vector<std::vector<SortKey>> cases = {
      {{table.column("C"), false, Collation::Bytes}},
      {{table.column("C"), true, Collation::Pinyin, Case::Ignore}},
      {{table.column("L"), true}, {table.column("D")}, {table.column("N"), true}}};
  for (const Column& column : table.columns()) {
    cases.push_back({{column, false}});
    cases.push_back({{column, true}});
  }
  for (const std::vector<SortKey>& keys : cases) {
    EXPECT_EQ(sorted_rows(keys, rows), sorted_by_comparing(keys, rows)) << keys[0].column.field().name;
    EXPECT_EQ(sorted_rows(keys, {}), Rows());
  }
}

}  // namespace
}  // namespace quarn

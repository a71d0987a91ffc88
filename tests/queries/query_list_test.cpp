/*
 * Moves, deletes and adds rows in a list of queries that keeps at least one row.
 */
#include "queries/query_list.h"

#include <gtest/gtest.h>

namespace quarn {
namespace {

TEST(QueryList, KeepsARowAndReusesOneThatHoldsOnlyARecordSet) {
  QueryList list{{"1"}, {"2"}, {"3"}, {"4"}};
  move_query(list, 0, 2);
  EXPECT_EQ(list, (QueryList{{"2"}, {"3"}, {"1"}, {"4"}}));
  // Deleting the last of four rows returns 2, the new last position, and adding then appends at 3.
  EXPECT_EQ(delete_query(list, 3), 2);
  EXPECT_EQ(add_query(list), 3);

  list = {{.cx_jlj = "<<a>>"}};
  EXPECT_EQ(add_query(list), 0);
  EXPECT_EQ(list, QueryList(1));
  list = {{"only"}};
  delete_query(list, 0);
  EXPECT_EQ(list, QueryList(1));
}

}  // namespace
}  // namespace quarn

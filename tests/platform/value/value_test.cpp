/*
 * Checks how values of different types report emptiness, display themselves and compare with each
 * other.
 */
#include "platform/value/value.h"

#include <gmock/gmock.h>

#include "platform/text/error.h"

namespace quarn {
namespace {

TEST(Value, KnowsItsEmptinessAndDisplayText) {
  for (const Value& value : {Value(), Value(" \t"), Value(0), Value(Date()), Value(DateTime())})
    EXPECT_TRUE(value.empty());
  // Zero counts as empty, but a failed calculation does not.
  EXPECT_FALSE(Value(Decimal::not_finite()).empty());
  EXPECT_EQ(Value(true).display_text(), "T");
  EXPECT_EQ(Value(Date()).display_text(), "");
}

TEST(Value, OnlyDatesAndDateTimesCompareAcrossTypes) {
  const Date date = Date::from_parts(2024, 5, 1);
  // A date equals the midnight that begins it, so one second later is already greater.
  EXPECT_EQ(compare_values(date, DateTime(date), Collation::Bytes), 0);
  EXPECT_GT(compare_values(DateTime(date, 0, 0, 1), date, Collation::Bytes), 0);
  // Other mixed types throw instead of being converted, even a number and its own digits.
  EXPECT_THROW(compare_values(1, "1", Collation::Bytes), Error);
  EXPECT_THROW(compare_values(date, 1, Collation::Bytes), Error);
}

}  // namespace
}  // namespace quarn

/*
 * Checks decimal numbers from parsing through arithmetic and rounding to writing them into cells
 * of fixed width. Results are mostly compared as text, because equality goes by value and would
 * not notice a wrong number of decimals. Overflow and undefined operations are expected to yield a
 * value that is not finite.
 */
#include "platform/value/decimal.h"

#include <gmock/gmock.h>

namespace quarn {
namespace {

Decimal number(std::string_view text) { return Decimal::parse(text).value(); }

std::string fixed(std::string_view text, int width, int decimals) {
  // The cell starts full of # signs, so a refused number can be seen to have left it untouched,
  // and the returned flag is checked against that.
  std::string cell(width, '#');
  const bool fits = number(text).write_fixed(cell.data(), width, decimals);
  EXPECT_EQ(fits, cell != std::string(width, '#'));
  return cell;
}

TEST(Decimal, ParsesWhatIsWritten) {
  const std::pair<const char*, const char*> cases[] = {
      {" -12.50 ", "-12.50"}, {"+.5", "0.5"},  {"5.", "5"},      {"1e3", "1000"},
      {"1.5E-3", "0.0015"},   {"-0.0", "0.0"}, {"0e99999", "0"}, {"99999999999999999999", "99999999999999999999"}};
  for (const auto& [written, shown] : cases) EXPECT_EQ(number(written).text(), shown);
  for (const char* text : {"", "-", ".", "1..2", "1 2", "1e", "12a", "***"}) EXPECT_FALSE(Decimal::parse(text)) << text;
  // The e has no digits after its sign, so it is not an exponent and reading ends before it.
  EXPECT_EQ(Decimal::parse_prefix(" 12.5e+kg").text(), "12.5");
  EXPECT_EQ(Decimal::parse_prefix("kg").text(), "0");
  EXPECT_FALSE(number("1e99999999999999999999").finite());
  EXPECT_EQ(number("0." + std::string(60, '9')), 1);
}

TEST(Decimal, ArithmeticIsExactAndCarriesItsDecimals) {
  // A sum keeps the larger number of decimals and a product adds them up, 1 + 2 = 3 for 1.5 *
  // -2.25. Quotients show at least two, and more when an operand has more. A remainder takes the
  // sign of the divisor: 7 % -2.5 is 7 - 7.5.
  const std::pair<Decimal, const char*> cases[] = {
      {number("0.1") + number("0.20"), "0.30"},
      {number("99999999999999999.99") - number("-0.01"), "100000000000000000.00"},
      {number("1.5") * number("-2.25"), "-3.375"},
      {number("12345678901234567890.12") * number("1.000000000000000001"), "12345678901234567902.465678901234567890"},
      {Decimal(2) / 3, "0.67"},
      {Decimal(-1) / number("0.008"), "-125.000"},
      {Decimal(-7) % 3, "2"},
      {Decimal(7) % number("-2.5"), "-0.5"},
      {power(2, 64), "18446744073709551616.00"},
      {power(2, -2), "0.25"},
      {power(9, number("0.5")), "3.00"}};
  for (const auto& [result, shown] : cases) EXPECT_EQ(result.text(), shown);
  for (const Decimal& result :
       {Decimal(1) / 0, Decimal(1) % 0, power(10, 37), power(-1, number("0.5")), 1 / Decimal() + 1}) {
    EXPECT_FALSE(result.finite());
  }
}

TEST(Decimal, AnUnevenQuotientDoesNotSpoilLaterResults) {
  // The quotient must carry more digits than it displays: with 0.33 the product would be 0.99.
  const Decimal third = Decimal(1) / 3;
  EXPECT_EQ(third * 3, 1);
  EXPECT_EQ((third + third + third).to_int(), 1);
  EXPECT_TRUE((third * 3 - 1).is_zero());
  // 33.34333... * 1.5 is 50.015, which rounds to 50.02. A quotient cut to 33.34 would give 50.01.
  EXPECT_EQ((number("100.03") / 3 * number("1.5")).text(2), "50.02");
  EXPECT_EQ((third * 3).normalized().scale(), 0);
}

TEST(Decimal, RoundsHalfAwayFromZero) {
  EXPECT_EQ(number("2.675").rounded(2).text(), "2.68");
  EXPECT_EQ(number("-2.5").rounded(0).text(), "-3");
  // Negative places round to the left of the point, here to hundreds.
  EXPECT_EQ(number("1250").rounded(-2).text(), "1300");
  // A value that rounds to zero loses its minus sign.
  EXPECT_EQ(number("-0.004").text(2), "0.00");
  EXPECT_EQ(number("-1.99").truncated(1).text(), "-1.9");
  EXPECT_EQ(number("-1.01").floor().text(), "-2");
  EXPECT_EQ(number("1.01").ceiling().text(), "2");
}

TEST(Decimal, ComparesByValue) {
  EXPECT_EQ(number("1.50"), number("1.5"));
  EXPECT_LT(number("-1e30"), number("1e-30"));
  EXPECT_GT(number("1e-30"), 0);
  EXPECT_GT(Decimal::not_finite(), number("1e30"));
}

TEST(Decimal, FillsACellOrLeavesItAlone) {
  EXPECT_EQ(fixed("-1.005", 7, 2), "  -1.01");
  EXPECT_EQ(fixed("7", 5, 2), " 7.00");
  // Rounding gives 100.00, one character too many for the cell.
  EXPECT_EQ(fixed("99.995", 5, 2), "#####");
  // The zero before the point is given up when the number would not fit with it.
  EXPECT_EQ(fixed("0.25", 3, 2), ".25");
  EXPECT_EQ(fixed("-0.25", 4, 2), "-.25");
}

TEST(Decimal, ConvertsBinaryNumbers) {
  // The binary sum is not exactly 0.3, so it is rounded to the two decimals asked for.
  EXPECT_EQ(Decimal::from_double(0.1 + 0.2, 2), number("0.3"));
  EXPECT_EQ(number("-1234.56").to_double(), -1234.56);
  EXPECT_EQ(number("0.12345678901234567891").to_double(), 0.12345678901234567891);
  EXPECT_FALSE(Decimal::from_double(1e300, 0).finite());
}

}  // namespace
}  // namespace quarn

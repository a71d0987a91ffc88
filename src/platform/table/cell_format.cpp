/*
 * Translates between values and the fixed-width bytes of a table cell, choosing the spelling by
 * the field's type. Reading starts at decode_cell, which hands numbers to decode_number; writing
 * starts at encode_cell, which hands them to encode_number. Numbers are either digits in text or
 * little-endian binary, scaled to whole units for integers and currency. The encoders check the
 * value's type before they touch the output, which must have room for the field's full width.
 */
#include "platform/table/cell_format.h"

#include <bit>
#include <limits>

#include "platform/files/little_endian.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr int kCurrencyDecimals = 4;
// Eighteen decimal digits stay below the limit of a signed 64-bit integer, so the loop in
// decode_digits cannot overflow.
constexpr std::size_t kDigitsOfOneWord = 18;
constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

[[noreturn]] void throw_mismatch(const Field& field) {
  throw Error(ErrorCode::TypeMismatch, "数据类型不匹配:"_gbk + field.name);
}

// Reads the form in which numbers are normally stored: blanks, a sign, and digits with exactly the field's decimals.
// Anything else is left to the general parser.
Decimal decode_digits(std::string_view cell, int decimals) {
  std::string_view digits = trim_left(cell);
  if (digits.empty()) return Decimal::from_units(0, decimals);
  const bool negative = digits.front() == '-';
  if (negative) digits.remove_prefix(1);

  // For "-12.50" with 2 decimals, "12.50" remains and the point must be at 5 - 2 - 1 = 2; the
  // units become 1250. With too few characters the subtraction wraps to a huge index, which fails
  // the test below.
  const std::size_t point = decimals > 0 ? digits.size() - decimals - 1 : kNotFound;
  bool usual = digits.size() <= kDigitsOfOneWord && (decimals == 0 || (point < digits.size() && digits[point] == '.'));
  std::int64_t units = 0;
  for (std::size_t at = 0; usual && at < digits.size(); ++at) {
    if (at == point) continue;
    // Characters below '0' wrap to values above 9, so one comparison rejects everything that is
    // not a digit.
    const auto digit = static_cast<unsigned char>(digits[at] - '0');
    usual = digit <= 9;
    units = units * 10 + digit;
  }
  if (!usual) return Decimal::parse_prefix(cell).showing(decimals);
  return Decimal::from_units(negative ? -units : units, decimals);
}

// A Julian day and the milliseconds since midnight, in which other programs are often one short of a whole second.
DateTime decode_date_time(std::string_view cell) {
  const Date date = Date::from_julian_day(static_cast<std::int64_t>(from_little_endian(cell.substr(0, 4))));
  const auto milliseconds = static_cast<std::int64_t>(from_little_endian(cell.substr(4)));
  // A time beyond a full day is dropped and the date kept, at midnight.
  if (date.empty() || milliseconds > kMillisecondsPerDay) return DateTime(date);
  // Rounds to the nearest second: 45,296,999 milliseconds become 45,297 seconds, where plain
  // division would give 45,296.
  return DateTime(date).plus_seconds((milliseconds + 500) / 1000);
}

std::string date_time_bytes(DateTime time) {
  return to_little_endian(time.date().julian_day(), 4) + to_little_endian(time.second_of_day() * 1000, 4);
}

// Lets a date stand for a date-time at midnight; any other type is a mismatch.
DateTime moment_of(const Field& field, const Value& value) {
  if (value.is_date()) return DateTime(value.date());
  if (!value.is_date_time()) throw_mismatch(field);
  return value.date_time();
}

template <typename Stored>
bool write_scaled(const Decimal& number, int decimals, char* out) {
  const Decimal lowest = Decimal::from_units(std::numeric_limits<Stored>::min(), decimals);
  const Decimal highest = Decimal::from_units(std::numeric_limits<Stored>::max(), decimals);
  // Rounding comes before the range check, so 2147483647.4 still fits an integer field. The check
  // in turn must precede to_int, whose result is narrowed to the stored size.
  const Decimal rounded = number.rounded(decimals);
  if (rounded < lowest || rounded > highest) return false;
  // Counts the smallest steps: 12.5 with 4 decimals is divided by 0.0001 and stored as 125000.
  const std::int64_t units = (rounded / Decimal::from_units(1, decimals)).to_int();
  to_little_endian(static_cast<std::uint64_t>(units), sizeof(Stored)).copy(out, sizeof(Stored));
  return true;
}

// Returns false when the number does not fit, which encode_number turns into the overflow Error.
bool write_number(const Field& field, const Decimal& number, char* out) {
  switch (field.type) {
    case FieldType::Integer:
      return write_scaled<std::int32_t>(number, 0, out);
    case FieldType::Currency:
      return write_scaled<std::int64_t>(number, kCurrencyDecimals, out);
    case FieldType::Double:
      to_little_endian(std::bit_cast<std::uint64_t>(number.to_double()), sizeof(double)).copy(out, sizeof(double));
      return true;
    default:
      return number.write_fixed(out, field.width, field.decimals);
  }
}

}  // namespace

// Binary types are empty as zero bytes, while text, digits, dates and logicals are empty as
// blanks. The view points into static storage, so it is not tied to the field. Column relies on
// all bytes of an empty cell being the same.
std::string_view empty_cell(const Field& field) {
  static const std::string blanks(kMaxRecordSize, ' ');
  static constexpr char kZeros[8] = {};
  const auto width = static_cast<std::size_t>(field.width);
  if (field.is_memo()) return "";
  const bool binary = fixed_width(field.type) > 1 && field.type != FieldType::Date;
  return {binary ? kZeros : blanks.data(), width};
}

Value decode_cell(const Field& field, std::string_view cell) {
  switch (field.value_type()) {
    case ValueType::Number:
      return decode_number(field, cell);
    case ValueType::Date:
      return Date::parse_digits(cell);
    case ValueType::DateTime:
      return decode_date_time(cell);
    case ValueType::Logical:
      // Any other character, a blank included, reads as false. The cell must hold at least one
      // byte.
      return std::string_view("TtYy").find(cell.front()) != kNotFound;
    default:
      return cell;
  }
}

Decimal decode_number(const Field& field, std::string_view cell) {
  switch (field.type) {
    case FieldType::Number:
    case FieldType::Float:
      return decode_digits(cell, field.decimals);
    case FieldType::Integer:
      // Narrowing to 32 bits restores the sign: four bytes of 0xFF read as -1.
      return static_cast<std::int32_t>(from_little_endian(cell));
    case FieldType::Currency:
      return Decimal::from_units(static_cast<std::int64_t>(from_little_endian(cell)), kCurrencyDecimals);
    case FieldType::Double:
      return Decimal::from_double(std::bit_cast<double>(from_little_endian(cell)), field.decimals);
    default:
      throw_mismatch(field);
  }
}

void encode_cell(const Field& field, const Value& value, char* out) {
  const auto width = static_cast<std::size_t>(field.width);
  switch (field.value_type()) {
    case ValueType::Text:
      if (!value.is_text()) throw_mismatch(field);
      return encode_text(value.text(), width, out);
    case ValueType::Number:
      if (!value.is_number()) throw_mismatch(field);
      return encode_number(field, value.number(), out);
    case ValueType::Logical:
      if (!value.is_logical()) throw_mismatch(field);
      *out = value.logical() ? 'T' : 'F';
      return;
    case ValueType::Date:
      // A date-time loses its time of day in a date field.
      moment_of(field, value).date().digits().copy(out, width);
      return;
    case ValueType::DateTime:
      date_time_bytes(moment_of(field, value)).copy(out, width);
      return;
  }
}

void encode_number(const Field& field, const Decimal& number, char* out) {
  if (field.value_type() != ValueType::Number) throw_mismatch(field);
  if (!number.finite() || !write_number(field, number, out)) {
    throw Error(ErrorCode::Overflow, "数值溢出:"_gbk + field.name);
  }
}

void encode_text(std::string_view text, std::size_t width, char* out) {
  // The cut may come out shorter than width to keep a two-byte character whole: three of them in 5
  // bytes leave 4 bytes and one blank.
  if (text.size() > width) text = cut(text, width);
  // The text may be a view of the very cell being written, so the regions may overlap.
  if (!text.empty()) std::memmove(out, text.data(), text.size());
  std::memset(out + text.size(), ' ', width - text.size());
}

}  // namespace quarn

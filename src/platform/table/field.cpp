/*
 * Builds, classifies and checks the descriptions of table columns, and widens one column to take
 * the values of another. A width means stored bytes for the binary types but characters for a
 * number kept as text, so widening first turns number fields into their standard form. The checks,
 * in contrast, test the stored width as it stands.
 */
#include "platform/table/field.h"

#include <algorithm>
#include <cctype>

#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr int kWidestStoredNumber = 255;
// The longest 4-byte integer, -2147483648, takes 11 characters with its sign.
constexpr int kIntegerDigits = 11;

// Beside M, other programs keep objects, pictures and blobs in the memo file.
bool is_memo_type(FieldType type) { return std::string_view("MGPW").find(static_cast<char>(type)) != kNotFound; }

Field of_fixed_width(std::string_view name, FieldType type) { return {upper(name), type, fixed_width(type), 0}; }

// The characters before the decimal point.
int whole_width(const Field& number) { return number.width - (number.decimals > 0 ? number.decimals + 1 : 0); }

// The places before the point come from the roomier of the two; other's decimals then get what is
// left, but never fewer than the field's own. N(5,2) with N(8) gives N(11,2). N(18) with N(10,5)
// has room for one decimal and gives N(20,1).
Field widened_number(const Field& field, const Field& other) {
  const Field own = field.standard();
  const int whole = std::max(whole_width(own), whole_width(other));
  const int limit = std::max(kMaxNumberWidth, own.width);
  // Not going below own.decimals keeps the range of clamp valid when the whole digits alone fill
  // the limit.
  const int room_for_decimals = std::max(own.decimals, limit - whole - 1);
  const int decimals = std::clamp(other.decimals, own.decimals, room_for_decimals);
  const int width = std::min(limit, whole + (decimals > 0 ? decimals + 1 : 0));
  // Returning field itself keeps its type when nothing grows: an Integer with N(5) stays an
  // Integer, but with N(12) becomes N(12).
  return width == own.width && decimals == own.decimals ? field : Field::number(field.name, width, decimals);
}

}  // namespace

Field Field::text(std::string_view name, int width) { return {upper(name), FieldType::Text, width, 0}; }

Field Field::number(std::string_view name, int width, int decimals) {
  return {upper(name), FieldType::Number, width, decimals};
}

Field Field::date(std::string_view name) { return of_fixed_width(name, FieldType::Date); }
Field Field::date_time(std::string_view name) { return of_fixed_width(name, FieldType::DateTime); }
Field Field::logical(std::string_view name) { return of_fixed_width(name, FieldType::Logical); }
Field Field::memo(std::string_view name) { return of_fixed_width(name, FieldType::Memo); }

ValueType Field::value_type() const {
  switch (type) {
    case FieldType::Number:
    case FieldType::Float:
    case FieldType::Integer:
    case FieldType::Double:
    case FieldType::Currency:
      return ValueType::Number;
    case FieldType::Date:
      return ValueType::Date;
    case FieldType::DateTime:
      return ValueType::DateTime;
    case FieldType::Logical:
      return ValueType::Logical;
    default:
      return ValueType::Text;
  }
}

bool Field::is_memo() const { return is_memo_type(type); }

Field Field::standard() const {
  // Memos must come first: their values are texts too, and the next line would make them text
  // columns as wide as their pointers.
  if (is_memo()) return memo(name);
  if (value_type() == ValueType::Text) return text(name, width);
  if (type == FieldType::Float) return number(name, width, decimals);
  if (type == FieldType::Integer) return number(name, kIntegerDigits);
  if (type == FieldType::Double || type == FieldType::Currency) return number(name, kMaxNumberWidth, decimals);
  return *this;
}

int fixed_width(FieldType type) {
  switch (type) {
    case FieldType::Logical:
      return 1;
    case FieldType::Integer:
      return 4;
    case FieldType::Date:
    case FieldType::DateTime:
    case FieldType::Double:
    case FieldType::Currency:
      return 8;
    default:
      return is_memo_type(type) ? 4 : 0;
  }
}

bool is_field_name(std::string_view name) {
  if (name.empty() || name.size() > kMaxFieldNameSize || std::isdigit(static_cast<unsigned char>(name[0])))
    return false;
  return std::ranges::all_of(characters(name), [](std::string_view character) {
    const auto first = static_cast<unsigned char>(character[0]);
    // A single byte from 0x80 up is refused before isalnum, whose answer for it would depend on
    // the locale.
    return character.size() == 2 || first == '_' || (first < 0x80 && std::isalnum(first));
  });
}

void check_width(const Field& field) {
  const int fixed = fixed_width(field.type);
  const int widest = field.type == FieldType::Text ? kMaxRecordSize - 1 : kWidestStoredNumber;
  const bool width_fits = fixed ? field.width == fixed : field.width >= 1 && field.width <= widest;
  // Where the width is free it must exceed the decimals, so N(5,5) is refused. A Double, 8 bytes
  // wide, may still state 18 decimals.
  const bool decimals_fit =
      field.decimals >= 0 && field.decimals <= kMaxFieldDecimals && (fixed || field.decimals < field.width);
  if (!width_fits || !decimals_fit) throw Error(ErrorCode::BadStructure, "字段宽度或小数位数无效:"_gbk + field.name);
}

void check_field(const Field& field) {
  if (field.name.empty() || field.name.size() > kMaxFieldNameSize) {
    throw Error(ErrorCode::BadStructure, "字段名无效:"_gbk + field.name);
  }
  check_width(field);
}

Field widened_for(const Field& field, const Field& other) {
  if (field.value_type() == ValueType::Number && other.value_type() == ValueType::Number) {
    // An Integer counts as 11 characters here, not as its 4 bytes.
    return widened_number(field, other.standard());
  }
  if (field.type == FieldType::Text && other.type == FieldType::Text) {
    return Field::text(field.name, std::max(field.width, other.width));
  }
  return field;
}

}  // namespace quarn

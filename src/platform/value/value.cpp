/*
 * Builds the empty value, the display text and the order of values by switching on the type held.
 * Logical breaks out of each switch and is served by the last return.
 */
#include "platform/value/value.h"

#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

int sign_of(std::weak_ordering order) { return (order > 0) - (order < 0); }

DateTime as_date_time(const Value& value) { return value.is_date() ? DateTime(value.date()) : value.date_time(); }

}  // namespace

// The letters follow the order of ValueType, which is also that of the alternatives in held_: Date
// is 3 and gives D.
char type_letter(ValueType type) { return "LCNDT"[static_cast<int>(type)]; }

Value Value::empty_of(ValueType type) {
  switch (type) {
    case ValueType::Text:
      return std::string();
    case ValueType::Number:
      return Decimal();
    case ValueType::Date:
      return Date();
    case ValueType::DateTime:
      return DateTime();
    case ValueType::Logical:
      break;
  }
  return false;
}

// Text needs a test of its own because == counts blanks; a number showing 0.00 equals Decimal() by
// value.
bool Value::empty() const { return is_text() ? is_blank(text()) : *this == empty_of(type()); }

std::string Value::display_text() const {
  switch (type()) {
    case ValueType::Text:
      return text();
    case ValueType::Number:
      return number().text();
    case ValueType::Date:
      return date().text();
    case ValueType::DateTime:
      return date_time().text();
    case ValueType::Logical:
      break;
  }
  return logical() ? "T" : "F";
}

void Value::throw_type_mismatch() { throw Error(ErrorCode::TypeMismatch, "数据类型不匹配"_gbk); }

int compare_values(const Value& a, const Value& b, Collation collation) {
  // Only the type of a is examined. The accessors called on b throw when b does not fit it.
  switch (a.type()) {
    case ValueType::Text:
      return compare_text(a.text(), b.text(), collation);
    case ValueType::Number:
      return sign_of(a.number() <=> b.number());
    case ValueType::Date:
    case ValueType::DateTime:
      return sign_of(as_date_time(a) <=> as_date_time(b));
    case ValueType::Logical:
      break;
  }
  return a.logical() - b.logical();
}

}  // namespace quarn

// What a cell, a variable or an expression holds.
#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/text/collation.h"
#include "platform/value/date.h"
#include "platform/value/decimal.h"

namespace quarn {

enum class ValueType { Logical, Text, Number, Date, DateTime };

// "L", "C", "N", "D" or "T".
char type_letter(ValueType type);

class Value {
 public:
  Value() = default;  // .F.
  template <std::same_as<bool> Logical>
  Value(Logical logical) : held_(logical) {}
  template <std::integral Whole>
  requires(!std::same_as<Whole, bool> && !std::same_as<Whole, char>) Value(Whole whole)
      : held_(Decimal(static_cast<std::int64_t>(whole))) {}
  Value(std::string text) : held_(std::move(text)) {}
  Value(std::string_view text) : held_(std::string(text)) {}
  Value(const char* text) : held_(std::string(text)) {}
  Value(Decimal number) : held_(number) {}
  Value(Date date) : held_(date) {}
  Value(DateTime time) : held_(time) {}
  // "", 0, .F. or an empty date.
  static Value empty_of(ValueType type);

  ValueType type() const { return static_cast<ValueType>(held_.index()); }
  bool is_logical() const { return type() == ValueType::Logical; }
  bool is_text() const { return type() == ValueType::Text; }
  bool is_number() const { return type() == ValueType::Number; }
  bool is_date() const { return type() == ValueType::Date; }
  bool is_date_time() const { return type() == ValueType::DateTime; }

  // Each throws the type mismatch Error for a value of another type.
  bool logical() const { return get<bool>(); }
  const std::string& text() const { return get<std::string>(); }
  const Decimal& number() const { return get<Decimal>(); }
  Date date() const { return get<Date>(); }
  DateTime date_time() const { return get<DateTime>(); }

  // A blank text, 0, .F. or an empty date.
  bool empty() const;
  // A text as it is; a number with the decimals it shows; T or F; a date or date-time as its text().
  std::string display_text() const;

  // Same type and same content, blanks included.
  friend bool operator==(const Value&, const Value&) = default;

 private:
  [[noreturn]] static void throw_type_mismatch();
  template <typename Held>
  const Held& get() const {
    if (const Held* held = std::get_if<Held>(&held_)) return *held;
    throw_type_mismatch();
  }

  std::variant<bool, std::string, Decimal, Date, DateTime> held_;
};

// Negative, zero or positive. Dates and date-times compare with each other; other mixtures throw the type mismatch.
int compare_values(const Value& a, const Value& b, Collation collation);

// An array of one dimension (columns is 0) or two, stored row by row.
struct Array {
  std::vector<Value> elements;
  std::size_t columns = 0;

  friend bool operator==(const Array&, const Array&) = default;
};

// What a name can stand for.
using Variable = std::variant<Value, Array>;

}  // namespace quarn

/*
 * Reads, addresses and resizes arrays whose elements lie row after row in one vector. A column
 * count of 0 marks an array of one dimension. Subscripts and sizes pass through the same range
 * check, from_one_to, before they are used.
 */
#include "platform/language/evaluation/arrays.h"

#include <algorithm>

#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn::language {
namespace {

constexpr std::size_t kMaxElements = 4'000'000;

Error bad_subscript() { return {ErrorCode::BadSubscript, "数组下标无效或超出范围"_gbk}; }

// The test for less than 1 precedes the cast, which would turn a negative number into a huge one.
// A highest of 0 refuses every number.
std::size_t from_one_to(std::size_t highest, const Value& subscript) {
  const std::int64_t number = subscript.number().to_int();
  if (number < 1 || static_cast<std::size_t>(number) > highest) throw bad_subscript();
  return static_cast<std::size_t>(number);
}

}  // namespace

const Value& plain_value(const Variable& variable) {
  static const Value no_element;
  const Array* array = std::get_if<Array>(&variable);
  if (!array) return std::get<Value>(variable);
  return array->elements.empty() ? no_element : array->elements.front();
}

Value& element(Variable& variable, std::span<const Value> subscripts) {
  Array* array = std::get_if<Array>(&variable);
  if (!array || subscripts.empty() || subscripts.size() > 2) throw bad_subscript();
  // One subscript treats the array as a single column. In an array of 3 by 4, the subscripts 2, 3
  // give index (2 - 1) * 4 + 3 - 1 = 6, and so does the single subscript 7.
  const std::size_t columns = subscripts.size() == 1 ? 1 : std::max<std::size_t>(array->columns, 1);
  const std::size_t row = from_one_to(array->elements.size() / columns, subscripts[0]);
  const std::size_t column = subscripts.size() == 1 ? 1 : from_one_to(columns, subscripts[1]);
  return array->elements[(row - 1) * columns + column - 1];
}

void dimension(Variable& variable, std::span<const Value> sizes) {
  if (sizes.empty() || sizes.size() > 2) throw bad_subscript();
  const std::size_t rows = from_one_to(kMaxElements, sizes[0]);
  // Dividing the limit bounds the product without computing it: 1000 rows allow 4000 columns. Both
  // sizes are checked before the variable is touched, so a bad one leaves it unchanged.
  const std::size_t columns = sizes.size() == 1 ? 0 : from_one_to(kMaxElements / rows, sizes[1]);
  if (!std::holds_alternative<Array>(variable)) variable = Array();
  Array& array = std::get<Array>(variable);
  // Order is kept in the vector, not by position: going from 2 by 3 to 3 by 2, element 2, 1
  // becomes 2, 2.
  array.elements.resize(rows * std::max<std::size_t>(columns, 1));
  array.columns = columns;
}

}  // namespace quarn::language

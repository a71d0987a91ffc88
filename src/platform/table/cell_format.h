// How a value is spelled in a cell of fixed width.
#pragma once

#include <cstring>
#include <string_view>

#include "platform/table/field.h"

namespace quarn {

// The bytes of a cell that was never written; they live as long as the program.
std::string_view empty_cell(const Field& field);

// Bytes that spell nothing of the field's type read as its empty value.
Value decode_cell(const Field& field, std::string_view cell);
// Throws the type mismatch Error unless the field is numeric.
Decimal decode_number(const Field& field, std::string_view cell);

// These write field.width bytes. They throw the type mismatch or the overflow Error before writing any.
void encode_cell(const Field& field, const Value& value, char* out);
void encode_number(const Field& field, const Decimal& number, char* out);
// Cut at a whole character, or padded with blanks.
void encode_text(std::string_view text, std::size_t width, char* out);

// As memcpy, without its call for the short cells that most tables consist of.
inline void copy_cell(char* to, const char* from, std::size_t width) {
  if (width >= 8 && width <= 16) {
    std::memcpy(to, from, 8);
    std::memcpy(to + width - 8, from + width - 8, 8);
  } else if (width == 1) {
    *to = *from;
  } else {
    std::memcpy(to, from, width);
  }
}

}  // namespace quarn

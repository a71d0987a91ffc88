// The description of one column of a table.
#pragma once

#include <string>

#include "platform/value/value.h"

namespace quarn {

inline constexpr int kMaxFields = 255;
inline constexpr int kMaxFieldNameSize = 10;
inline constexpr int kMaxTextWidth = 254;
inline constexpr int kMaxNumberWidth = 20;

// Other programs' columns keep their own letter.
enum class FieldType : char { Text = 'C', Number = 'N', Date = 'D', DateTime = 'T', Logical = 'L', Memo = 'M' };

struct Field {
  std::string name;  // upper case
  FieldType type = FieldType::Text;
  int width = 0;
  int decimals = 0;

  // These upper-case the name.
  static Field text(std::string_view name, int width);
  static Field number(std::string_view name, int width, int decimals = 0);
  static Field date(std::string_view name);
  static Field date_time(std::string_view name);
  static Field logical(std::string_view name);
  static Field memo(std::string_view name);

  // The type of the values in such a column; a memo holds texts.
  ValueType value_type() const;

  friend bool operator==(const Field&, const Field&) = default;
};

}  // namespace quarn

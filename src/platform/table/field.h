// The description of one column of a table.
#pragma once

#include <string>

#include "platform/value/value.h"

namespace quarn {

inline constexpr int kMaxFields = 255;
inline constexpr int kMaxFieldNameSize = 10;
inline constexpr int kMaxTextWidth = 254;
inline constexpr int kMaxNumberWidth = 20;
inline constexpr int kMaxFieldDecimals = 18;
inline constexpr int kMaxRecordSize = 65535;

enum class FieldType : char {
  Text = 'C',
  Number = 'N',
  Date = 'D',
  DateTime = 'T',
  Logical = 'L',
  Memo = 'M',
  // Other programs' columns keep their own letter. These read as numbers; any further letter reads as text.
  Float = 'F',
  Integer = 'I',
  Double = 'B',
  Currency = 'Y',
};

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
  // Whether the values are kept in the memo file.
  bool is_memo() const;
  // The column of Quarn's own types that shows the same values: N(11) for another program's 4-byte integer. Take
  // widths from this one wherever they stand for characters.
  Field standard() const;

  friend bool operator==(const Field&, const Field&) = default;
};

// The width that every column of the type has; 0 when it is free.
int fixed_width(FieldType type);
// A letter, "_" or a Chinese character, then those or digits, in at most 10 bytes.
bool is_field_name(std::string_view name);
// Throws the bad structure Error for a width or decimals that no table file can hold. Other programs' files may exceed
// Quarn's own limits, so those are not tested.
void check_width(const Field& field);
// The same, and also for an empty or over-long name.
void check_field(const Field& field);
// The narrowest field that holds every value of both, within the limits of the type; it has the first one's name.
// Unless both are texts or both are numbers, that is the first.
Field widened_for(const Field& field, const Field& other);

}  // namespace quarn

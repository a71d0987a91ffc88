// The rules of the dialog in which a column gets its name, type, width, decimals and write protection.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "editor/document.h"

namespace quarn {

// In the order of the dialog's list.
inline constexpr std::array kOfferedFieldTypes = {FieldType::Text, FieldType::Number,  FieldType::Date,
                                                  FieldType::Memo, FieldType::Logical, FieldType::DateTime};
const std::string& field_type_caption(FieldType type);

// The characters of text that a field name can hold, up to 10 bytes of them.
std::string filter_field_name(std::string_view text);
// What stays of the text before the caret after an edit of the name: all that it had before, and of the characters just
// typed those that a name can hold in their place.
std::string filter_typed_field_name(std::string_view name_before, std::string_view before_caret);

// The field that a new column gets unless the user defines another: a C(64) with the first name 未命名n that no column
// of the grid has.
Field new_column_field(const Document& document);

// What the dialog's controls hold. The setters keep the values within their ranges.
class FieldProperties {
 public:
  // Starts from the column's field; for a column without one, from a C(64) with the first free name 未命名n.
  FieldProperties(Document& document, std::size_t column);

  FieldType type() const { return type_; }
  int width() const { return width_; }
  int decimals() const { return decimals_; }
  // Whether the type has a width, and decimals, to choose.
  bool has_width() const { return type_ == FieldType::Text || type_ == FieldType::Number; }
  bool has_decimals() const { return type_ == FieldType::Number; }
  int max_width() const { return type_ == FieldType::Number ? kMaxNumberWidth : kMaxTextWidth; }
  int max_decimals() const { return std::min(width_ - 1, kMaxFieldDecimals); }
  // The shortest width that holds the column's values.
  int minfldlen() const { return minfldlen_; }
  // Names the settings and definitions that mention the field; empty when none does.
  std::string usage_warning() const;

  void set_type(FieldType type);
  void set_width(int width);
  void set_decimals(int decimals);
  // Takes over the attributes of another table's field.
  void copy_from(const Field& field);

  // What 确定 does: false, after a message, keeps the dialog open. Else it applies the write protection.
  bool confirm();
  // The field as it is now defined; nothing when an existing one is as it was.
  std::optional<Field> result() const;

  std::string name;
  bool write_protected = false;

 private:
  Field defined() const;

  Document& document_;
  std::size_t column_;
  std::optional<Field> before_;
  FieldType type_ = FieldType::Text;
  int width_ = 0;
  int decimals_ = 0;
  int minfldlen_ = 1;
};

}  // namespace quarn

/*
 * Keeps a column's definition within its limits while the user edits it, and turns it into a
 * field. The constructor loads the column's field, or a fresh one, through copy_from. The setters
 * then clamp in the order type, width, decimals, since each limit depends on the value before it.
 * Once confirm has accepted the name, result gives the field; neither of them changes the column
 * itself.
 */
#include "editor/dialogs/field_properties.h"

#include <algorithm>

#include "core/host.h"
#include "core/text/display_text.h"
#include "core/text/identifiers.h"
#include "editor/dialogs/field_usage.h"
#include "editor/input/protection.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr int kNewFieldWidth = 64;
constexpr int kDateWidth = 8;
constexpr int kDecimalsOfFormerDate = 2;

bool is_moment(FieldType type) { return type == FieldType::Date || type == FieldType::DateTime; }

std::string free_field_name(const Document& document) {
  // With 未命名1 and 未命名3 taken, the result is 未命名2.
  int number = 1;
  while (document.gridexistfieldnumber("未命名"_gbk + std::to_string(number))) ++number;
  return "未命名"_gbk + std::to_string(number);
}

// A text's leading blanks count: they are part of what must not be cut.
int longest_value(const Table& table, std::size_t field) {
  // Starts at 1, so that a table without records still gives a usable width.
  std::size_t longest = 1;
  for (const Row record : table.undeleted_rows()) longest = std::max(longest, e_s2(table.value(record, field)).size());
  return static_cast<int>(std::min<std::size_t>(longest, kMaxTextWidth));
}

}  // namespace

const std::string& field_type_caption(FieldType type) {
  switch (type) {
    case FieldType::Number:
      return "数字型"_gbk;
    case FieldType::Date:
      return "日期型"_gbk;
    case FieldType::Memo:
      return "备注型"_gbk;
    case FieldType::Logical:
      return "逻辑型"_gbk;
    case FieldType::DateTime:
      return "日期时间型"_gbk;
    default:
      return "字符型"_gbk;
  }
}

std::string filter_field_name(std::string_view text) {
  return std::string(cut(filter_typed_field_name("", text), kMaxFieldNameSize));
}

std::string filter_typed_field_name(std::string_view name_before, std::string_view before_caret) {
  std::string name;
  for (const std::string_view character : characters(before_caret)) {
    // The old name is compared with what has been kept so far: with "A-B" before and "A-+" up to
    // the caret, "-" stays because it was there and "+" goes.
    const bool was_there = name_before.starts_with(name + std::string(character));
    // While the characters before it have been dropped, a later one is still judged as the first.
    const bool may_begin = character != "_" && is_ora_zor1_9(character.front(), NamePosition::First);
    if (was_there || (name.empty() ? may_begin : is_ora_zor1_9(character.front()))) name += character;
  }
  return name;
}

Field new_column_field(const Document& document) { return Field::text(free_field_name(document), kNewFieldWidth); }

FieldProperties::FieldProperties(Document& document, std::size_t column) : document_(document), column_(column) {
  const GridColumn& own = document.column(column);
  if (!own.bound()) {
    copy_from(new_column_field(document));
    return;
  }
  copy_from(document.table().field(own.field));
  // Taken from defined() and not from the table, so that result() compares two fields built in the
  // same way.
  before_ = defined();
  // Set after copy_from, which would otherwise widen the field to this length on loading.
  minfldlen_ = longest_value(document.table(), own.field);
  write_protected = is_write_protected(document.accessory, own.name);
}

std::string FieldProperties::usage_warning() const {
  if (!before_) return "";
  const std::vector<std::string> places =
      places_using_field(document_.accessory, document_.engine().definitions(), before_->name);
  if (places.empty()) return "";
  return "重要提醒：在"_gbk + join(places, ",") + "," +
         "中发现含该字段，在更改本字段后请注意在必要时检查并及时修改相关定义."_gbk;
}

void FieldProperties::set_type(FieldType type) {
  type_ = type;
  if (type == FieldType::Number && before_ && is_moment(before_->type)) decimals_ = kDecimalsOfFormerDate;
  // Needs the new type_, on which max_width depends. Text of width 20 turned into Logical and back
  // is 20 again, but by way of Date it becomes 8.
  set_width(is_moment(type) ? kDateWidth : width_);
}

void FieldProperties::set_width(int width) {
  width_ = std::clamp(width, 1, max_width());
  // A narrower field may hold fewer decimals: at width 3, 4 decimals become 2 at most.
  set_decimals(decimals_);
}

void FieldProperties::set_decimals(int decimals) { decimals_ = std::clamp(decimals, 0, max_decimals()); }

void FieldProperties::copy_from(const Field& field) {
  const Field standard = field.standard();
  name = standard.name;
  set_type(standard.type);
  if (!is_moment(type_)) set_width(std::max(standard.width, minfldlen_));
  // Comes last, because the width just set limits the decimals.
  set_decimals(standard.decimals);
}

bool FieldProperties::confirm() {
  Host& host = document_.context().host;
  const std::string new_name = defined().name;
  const bool keeps_name = before_ && before_->name == new_name;
  // A name that the field already had is accepted without this test.
  if (!keeps_name && !is_field_name(new_name)) {
    host.message("请输入字段名"_gbk);
    return false;
  }
  // A name that no column has falls back to column_ and passes, as the column's own name does.
  if (document_.gridexistfieldnumber(new_name).value_or(column_) != column_) {
    host.message("该字段名已存在，请使用其它字段名"_gbk);
    return false;
  }
  set_write_protected(document_, new_name, write_protected);
  return true;
}

std::optional<Field> FieldProperties::result() const {
  // A new column has no before_, so it gives a field even if the user changed nothing.
  if (defined() == before_) return std::nullopt;
  return defined();
}

Field FieldProperties::defined() const {
  const std::string_view own_name = cut(trim(name), kMaxFieldNameSize);
  if (type_ == FieldType::Memo) return Field::memo(own_name);
  return {upper(own_name), type_, has_width() ? width_ : fixed_width(type_), has_decimals() ? decimals_ : 0};
}

}  // namespace quarn

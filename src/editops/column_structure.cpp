#include "editops/column_structure.h"

#include "core/text/date_forms.h"
#include "editops/bulk_edits.h"
#include "editops/field_renaming.h"
#include "editor/dialogs/field_properties.h"
#include "editor/formulas/auto_formulas.h"
#include "editor/input/protection.h"
#include "platform/table/conversion.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

// A text such as 2024-03 or 2024/03/15 is to become the number 2024.03, not 2024.
Value with_date_dots(const Value& text) {
  const std::string dotted = replace_all(replace_all(trim(text.text()), "-", "."), "/", ".");
  return date_from_any_form(dotted).empty() ? text : Value(dotted);
}

Value converted_value(const Value& value, ValueType type) {
  if (type == ValueType::Date) return date_from_any_form(value);
  if (value.is_date() && type != ValueType::DateTime) return convert_value(value.date().text(), type);
  if (value.is_text() && type == ValueType::Number) return convert_value(with_date_dots(value), type);
  return convert_value(value, type);
}

Column converted_values(const Column& old, const Field& field) {
  if (old.field().value_type() == field.value_type()) return old.converted(field);
  Column values(field, old.size());
  for (Row record = 0; record < old.size(); ++record) {
    const Value value = old.value(record);
    if (!value.empty()) values.set(record, converted_value(value, field.value_type()));
  }
  return values;
}

}  // namespace

bool has_room_for_column(const Document& document) { return document.columns().size() < kMaxFields; }

void insertcolumn(Document& document, std::optional<std::size_t> after) {
  if (!has_room_for_column(document)) return;
  insert_bound_column(document, after ? *after + 1 : 0,
                      Column(new_column_field(document), document.table().row_count()));
  rebuild_formula_plan(document);
}

void editcolumn(Document& document, std::size_t column, const Field& field) {
  const GridColumn before = document.column(column);
  if (before.bound()) {
    document.bind_column(column, converted_values(document.table().column(before.field), field));
    if (before.name != field.name) {
      rename_field_in_settings(document, before.name, field.name);
      set_write_protected(document, before.name, false);
    }
  } else {
    document.bind_column(column, Column(field, document.table().row_count()));
  }
  rebuild_formula_plan(document);
}

void add_missing_columns(Document& document, const Table& source) {
  for (const Field& field : source.fields()) {
    if (document.gridexistfieldnumber(field.name) || !has_room_for_column(document)) continue;
    const std::size_t position = document.columns().size();
    document.insert_column(position);
    document.bind_column(position, Column(field.standard(), document.table().row_count()));
  }
  rebuild_formula_plan(document);
}

}  // namespace quarn

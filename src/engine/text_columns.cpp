/*
 * Rewrites a table column by column as text, measuring the trimmed values of most types first and
 * then copying them into a field of just that width, while dates get a fixed width and memos stay
 * as they are.
 */
#include "engine/text_columns.h"

#include <algorithm>

#include "engine/extended_fields.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

constexpr int kDateAsTextWidth = 12;
constexpr int kDateTimeAsTextWidth = 24;

Column trimmed_text(const Column& column) {
  const Column text = altertablefieldc(column);
  // The width starts at 1, so that a column without rows or with blank cells still gets a valid
  // field. The cells " 7" and "120 " give width 3.
  std::size_t width = 1;
  for (Row row = 0; row < text.size(); ++row) width = std::max(width, trim(text.cell(row)).size());
  Column trimmed(Field::text(text.field().name, static_cast<int>(width)), text.size());
  for (Row row = 0; row < text.size(); ++row) trimmed.set_cell(row, trim(text.cell(row)));
  return trimmed;
}

}  // namespace

Table alterdbftochar(Table table) {
  for (std::size_t index = 0; index < table.column_count(); ++index) {
    // column and field refer into table, so neither may be used once the column has been replaced.
    const Column& column = table.column(index);
    const Field& field = column.field();
    if (field.type == FieldType::Date || field.type == FieldType::DateTime) {
      const int width = field.type == FieldType::Date ? kDateAsTextWidth : kDateTimeAsTextWidth;
      table.replace_column(index, column.converted(Field::text(field.name, width)));
    } else if (!field.is_memo()) {
      table.replace_column(index, trimmed_text(column));
    }
  }
  return table;
}

}  // namespace quarn

#include "editops/fill/column_text.h"

#include <functional>
#include <string>

#include "editops/bulk_edits.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// edit is given each text with its padding. A column of another type is left alone.
void edit_texts(Document& document, std::size_t position, const std::function<std::string(std::string_view)>& edit) {
  const GridColumn& column = document.column(position);
  if (!column.bound() || document.table().field(column.field).value_type() != ValueType::Text) return;
  Rows records = marked_shown_records(document);
  if (records.empty()) records = document.view().shown();
  // Aligning leaves every name as it is; only a replacement can give one that must be looked up.
  const auto written = write_all_or_none(document, [&](Table& table) {
    for (const Row record : records)
      table.set_cell(record, column.field, edit(table.column(column.field).cell(record)));
  }, "替换"_gbk);
  if (written) document.edit.xmdmneedreindex = true;
}

}  // namespace

void align_column_right(Document& document, std::size_t column) {
  edit_texts(document, column, [](std::string_view text) { return pad_left(trim(text), text.size()); });
}

void align_column_left(Document& document, std::size_t column) {
  edit_texts(document, column, [](std::string_view text) { return std::string(trim_left(text)); });
}

void replace_in_column(Document& document, std::size_t column, std::string_view from, std::string_view to) {
  edit_texts(document, column, [&](std::string_view text) { return replace_all(text, from, to); });
}

void overwrite_in_column(Document& document, std::size_t column, std::size_t start, std::size_t length,
                         std::string_view text) {
  edit_texts(document, column, [&](std::string_view old) {
    return std::string(cut(old, start)).append(text).append(old.substr(cut(old, start + length).size()));
  });
}

}  // namespace quarn

/*
 * Cuts the shown texts of one column into two parts and inserts the parts as new columns directly
 * behind it. The public functions differ only in the boundary rule they hand to split_column,
 * which does the checks, the cutting and the inserting. The parts are built completely before the
 * document gets its first new column.
 */
#include "editops/fill/column_split.h"

#include <algorithm>
#include <functional>

#include "core/host.h"
#include "editops/bulk_edits.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// As wide as its longest text, unless all are empty.
Column narrowed(const Column& texts) {
  std::size_t width = 0;
  // Trailing blanks do not count: a text of "ab" and two blanks asks for a width of 2.
  for (Row record = 0; record < texts.size(); ++record) width = std::max(width, trim_right(texts.cell(record)).size());
  // With nothing but empty texts the old width stays, so no field of width 0 is asked for.
  return width == 0 ? texts : texts.converted(Field::text(texts.field().name, static_cast<int>(width)));
}

// boundary gives the size of a text's first part.
void split_column(Document& document, std::size_t position,
                  const std::function<std::size_t(std::string_view)>& boundary) {
  const GridColumn& column = document.column(position);
  if (!column.bound() || document.table().field(column.field).type != FieldType::Text) return;
  // A split that ends with exactly kMaxFields columns still goes ahead.
  if (document.columns().size() + 2 > kMaxFields) {
    document.context().host.message("分列后将超过255列，不能分列"_gbk);
    return;
  }
  const Column whole = document.table().column(column.field);
  Column first(whole.field(), whole.size());
  Column second = first;
  for (const Row record : document.view().shown()) {
    const std::string_view text = whole.cell(record);
    // The size must not exceed that of the text, or the second substr throws std::out_of_range.
    const std::size_t size = boundary(text);
    first.set_cell(record, text.substr(0, size));
    second.set_cell(record, text.substr(size));
  }
  for (const Column* part : {&first, &second}) {
    // The second name is asked for once the first part is in the document. From position 3 the
    // parts go to 4 and 5.
    const std::string name = numbered_column_name(document, whole.field().name);
    insert_bound_column(document, ++position, narrowed(part->renamed(name)));
  }
}

// Where char is signed, bytes from 0x80 up are negative and would pass the comparison without the
// cast.
bool is_ascii(char byte) { return static_cast<unsigned char>(byte) < 0x80; }

}  // namespace

void split_column_after(Document& document, std::size_t column, std::string_view separator) {
  split_column(document, column, [&](std::string_view text) {
    // The separator stays with the first part: "a-b" at "-" has found 1 and size 2, giving "a-"
    // and "b". Without a match the second part is empty.
    const std::size_t found = find_text(text, separator);
    return found == kNotFound ? text.size() : found + separator.size();
  });
}

void split_column_at(Document& document, std::size_t column, std::size_t position) {
  split_column(document, column, [&](std::string_view text) { return cut(text, position).size(); });
}

void split_column_by_script(Document& document, std::size_t column) {
  split_column(document, column, [](std::string_view text) {
    // Steps by whole characters, because the second byte of a GBK character can be below 0x80 and
    // would pass for ASCII. An empty text gives 0 without front() being called.
    std::size_t at = 0;
    while (at < text.size() && is_ascii(text[at]) == is_ascii(text.front())) at += char_size(text, at);
    return at;
  });
}

}  // namespace quarn

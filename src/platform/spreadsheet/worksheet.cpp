/*
 * Writes a sheet as one run of records: the revision, the used range, the column widths, the cells
 * and the end. Texts become labels; other cells become numbers whose format byte comes from their
 * column's field.
 */
#include "platform/spreadsheet/worksheet.h"

#include <algorithm>

#include "platform/spreadsheet/record_stream.h"

namespace quarn {
namespace {

enum RecordType : std::uint16_t { kBegin = 0, kEnd = 1, kRange = 6, kColumnWidth = 8, kNumber = 14, kLabel = 15 };

constexpr std::size_t kLongestLabel = 239;
constexpr int kDefaultFormat = 0xFF;

int revision(WorksheetFormat format) {
  if (format == WorksheetFormat::Wks) return 0x0404;
  return format == WorksheetFormat::Wrk ? 0x0405 : 0x0406;
}

int format_byte(const Field& field) {
  constexpr int kFixedDecimals = 0x80, kMostDecimals = 15, kDayMonthYear = 0xF2;
  switch (field.value_type()) {
    case ValueType::Number:
      // The decimals fill the low four bits, hence at most 15: 2 decimals give 0x82, and 20 give
      // 0x8F.
      return kFixedDecimals | std::min(field.decimals, kMostDecimals);
    case ValueType::Date:
    case ValueType::DateTime:
      return kDayMonthYear;
    default:
      return kDefaultFormat;
  }
}

}  // namespace

std::string worksheet_bytes(const Sheet& sheet, WorksheetFormat format) {
  check_limits(sheet, {.rows = format == WorksheetFormat::Wks ? 2048u : 8192u, .columns = 256});
  RecordStream out;
  out.record(kBegin).u16(revision(format));
  // The range names its last column and row, so 5 columns and 10 rows give 4 and 9. A sheet
  // without columns counts as one, or the subtraction would wrap around.
  out.record(kRange).u16(0).u16(0).u16(std::max<std::size_t>(sheet.width(), 1) - 1).u16(sheet.height() - 1);
  for (std::size_t column = 0; column < sheet.width(); ++column) {
    out.record(kColumnWidth).u16(column).u8(column_width(sheet, column));
  }
  for_each_cell(sheet, [&](std::size_t row, std::size_t column, const SheetCell& cell) {
    if (cell.kind == SheetCell::Kind::Text) {
      check_text_length(cell.text.size(), kLongestLabel);
      // The apostrophe aligns a label to the left.
      out.record(kLabel).u8(kDefaultFormat).u16(column).u16(row).raw("'").raw(cell.text).u8(0);
    } else {
      // The column comes before the row here, the reverse of the BIFF records.
      out.record(kNumber).u8(format_byte(sheet.records.field(column))).u16(column).u16(row).real(cell.number);
    }
  });
  return out.record(kEnd).take();
}

}  // namespace quarn

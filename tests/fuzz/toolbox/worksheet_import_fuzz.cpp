// The input is what the spreadsheet helper reads of a worksheet, its texts each followed by NUL, made into a table with
// the fields proposed for it and with each field tried as every type.
#include "fuzz/fuzz_target.h"
#include "platform/files/little_endian.h"
#include "platform/spreadsheet/helper_messages.h"
#include "platform/text/error.h"
#include "toolbox/worksheet_import.h"

namespace quarn {
namespace {

constexpr FieldType kTypes[] = {FieldType::Text, FieldType::Number, FieldType::Date, FieldType::DateTime,
                                FieldType::Logical};

void import(const SheetTexts& sheet, std::span<const ImportField> fields) {
  try {
    const ImportedTable imported = import_records(sheet, fields);
    fuzz_check(imported.table.row_count() + 1 == std::max<std::size_t>(sheet.rows.size(), 1),
               "every row but the first is a record");
  } catch (const Error& error) {
    fuzz_check(!error.text().empty(), "a refusal says why");
  }
}

}  // namespace

void fuzz_one_input(std::string_view texts) {
  SheetTexts sheet;
  try {
    sheet = sheet_texts_of(helper_message_texts(to_little_endian(texts.size(), kHelperSizeBytes) + std::string(texts)));
  } catch (const Error&) {
    return;
  }
  std::vector<ImportField> fields = propose_fields(sheet);
  replace_illegal_names(fields);
  if (repeated_name(fields)) return;
  import(sheet, fields);
  for (std::size_t field = 0; field < fields.size(); ++field) {
    fields[field].field_type = kTypes[field % std::size(kTypes)];
    fields[field].field_len = 20;
    fields[field].field_dec = 2;
    fields[field].fit_to_type();
  }
  import(sheet, fields);
}

}  // namespace quarn

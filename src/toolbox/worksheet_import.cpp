#include "toolbox/worksheet_import.h"

#include <algorithm>

#include "core/tables/unfit_cells.h"
#include "core/text/identifiers.h"
#include "platform/files/path.h"
#include "platform/table/conversion.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr std::size_t kHeaderWidth = 64;
constexpr std::size_t kNumberedNameStem = 6;
constexpr int kFirstFourDigitYear = 1000;

// Spreadsheets are full of no-break spaces, which GBK lacks.
std::string with_plain_blanks(std::string utf8) {
  const std::string_view no_break_space = "\u00A0";
  for (std::size_t at = 0; (at = utf8.find(no_break_space, at)) != kNotFound;)
    utf8.replace(at, no_break_space.size(), " ");
  return utf8;
}

// A header is only shown and made into a name, so it may spell what GBK lacks as file names do.
std::string header_text(const std::string& utf8) {
  const std::string plain = with_plain_blanks(utf8);
  return std::string(trim_right(try_to_gbk(plain).value_or(Path::from_native(plain).text())));
}

std::string name_candidate(std::string_view header) {
  header = header.substr(0, std::min(find_text(header, "("), find_text(header, "（"_gbk)));
  const std::string one_line = replace_all(replace_all(header, "\r", ""), "\n", "");
  return std::string(cut(trim(one_line), kMaxFieldNameSize));
}

std::string proposed_name(std::string_view header, std::span<const ImportField> earlier) {
  std::string name = name_candidate(header);
  if (!isvariable(name)) return "字段"_gbk + std::to_string(earlier.size() + 1);
  if (char_count(name) == name.size()) name = cut("项"_gbk + name, kMaxFieldNameSize);
  int clashes = 0;
  for (const ImportField& field : earlier) {
    if (!begins_with(field.field_name, name, Case::Ignore)) continue;
    name = std::string(cut(name, kNumberedNameStem)) + std::to_string(++clashes);
  }
  return name;
}

Field field_of(const ImportField& field) {
  const std::string_view name = trim_right(field.field_name);
  switch (field.field_type) {
    case FieldType::Number:
      return Field::number(name, field.field_len, field.field_dec);
    case FieldType::Date:
      return Field::date(name);
    case FieldType::DateTime:
      return Field::date_time(name);
    case FieldType::Logical:
      return Field::logical(name);
    default:
      return Field::text(name, field.field_len);
  }
}

// Undoes the usual number formats: "¥1,200.50", "(3.00)", "12%".
std::optional<Value> displayed_number(std::string text) {
  for (const std::string& ornament : {","_gbk, " "_gbk, "$"_gbk, "￥"_gbk}) text = replace_all(text, ornament, "");
  if (text.starts_with('(') && text.ends_with(')')) text = "-" + text.substr(1, text.size() - 2);
  const bool percent = text.ends_with('%');
  if (percent) text.pop_back();
  const std::optional<Decimal> number = Decimal::parse(text);
  if (!number) return std::nullopt;
  return percent ? *number / 100 : *number;
}

std::optional<Value> displayed_time(std::string text, ValueType type) {
  text = replace_all(replace_all(replace_all(text, "年"_gbk, "."), "月"_gbk, "."), "日"_gbk, " ");
  const Value time = convert_value(text, ValueType::DateTime);
  // Without its century, "1/2/20" does not even say which part is the year.
  if (time.date_time().date().year() < kFirstFourDigitYear) return std::nullopt;
  return convert_value(time, type);
}

std::optional<Value> displayed_logical(std::string_view text) {
  const std::string word = "," + upper(trim(text)) + ",";
  if (contains(",TRUE,T,.T.,Y,YES,1,是,真,"_gbk, word)) return true;
  if (contains(",FALSE,F,.F.,N,NO,0,否,假,"_gbk, word)) return false;
  return std::nullopt;
}

// Nothing when the text has no meaning in that type.
std::optional<Value> displayed_value(const std::string& text, ValueType type) {
  switch (type) {
    case ValueType::Text:
      return with_crlf(trim_right(text));
    case ValueType::Number:
      return displayed_number(text);
    case ValueType::Logical:
      return displayed_logical(text);
    default:
      return displayed_time(text, type);
  }
}

bool holds_whole(const Field& field, const Value& value) {
  if (value.is_number()) return value.number().rounded(field.decimals) == value.number();
  return !value.is_text() || std::ssize(value.text()) <= field.width;
}

// Whether all of the cell's text has gone into the table.
bool import_cell(Table& table, Row record, std::size_t column, std::string utf8) {
  const Field& field = table.field(column);
  // The currency sign of number formats is not the one that GBK has.
  if (const std::size_t sign = utf8.find("¥"); sign != kNotFound) utf8.replace(sign, std::size("¥") - 1, "￥");
  const std::string text = to_gbk(with_plain_blanks(std::move(utf8)));
  if (is_blank(text)) return true;
  const std::optional<Value> value = displayed_value(text, field.value_type());
  if (!value) return false;
  table.set(record, column, *value);
  return holds_whole(field, *value);
}

std::string cell_name(std::size_t sheet_row, const ImportField& field) {
  return "第"_gbk + std::to_string(sheet_row + 1) + "行“"_gbk + field.header + "”"_gbk;
}

}  // namespace

int ImportField::highest_dec() const { return field_type == FieldType::Number ? std::max(field_len - 2, 0) : 0; }

void ImportField::fit_to_type() {
  field_len = std::clamp(field_len, 1, highest_len());
  field_dec = std::clamp(field_dec, 0, highest_dec());
}

std::vector<ImportField> propose_fields(const SheetTexts& sheet) {
  std::vector<ImportField> fields;
  if (sheet.rows.empty()) return fields;
  for (std::size_t column = 0; column < std::min(sheet.column_widths.size(), sheet.rows.front().size()); ++column) {
    const std::string header = header_text(sheet.rows.front()[column]);
    if (header.empty()) break;
    const bool hidden = sheet.column_widths[column] == 0;
    ImportField field{.header = std::string(cut(header, kHeaderWidth)),
                      .field_name = proposed_name(header, fields),
                      .field_len = hidden ? static_cast<int>(header.size()) : sheet.column_widths[column]};
    field.fit_to_type();
    fields.push_back(std::move(field));
  }
  return fields;
}

void replace_illegal_names(std::span<ImportField> fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (!isvariable(trim_right(fields[i].field_name))) fields[i].field_name = "______" + std::to_string(i + 1);
  }
}

std::optional<std::size_t> repeated_name(std::span<const ImportField> fields) {
  for (std::size_t i = fields.size(); i-- > 1;) {
    const auto same_name = [&](const ImportField& earlier) {
      return equal_ignoring_case(trim_right(earlier.field_name), trim_right(fields[i].field_name));
    };
    if (std::ranges::any_of(fields.first(i), same_name)) return i;
  }
  return std::nullopt;
}

ImportedTable import_records(const SheetTexts& sheet, std::span<const ImportField> fields) {
  ImportedTable imported;
  for (const ImportField& field : fields) imported.table.add_column(field_of(field));

  UnfitCells losses;
  for (std::size_t row = 1; row < sheet.rows.size(); ++row) {
    const Row record = imported.table.append_blank();
    for (std::size_t column = 0; column < std::min(fields.size(), sheet.rows[row].size()); ++column) {
      try {
        const bool whole = import_cell(imported.table, record, column, sheet.rows[row][column]);
        if (!whole) losses.add(row + 1, column, fields[column].header);
      } catch (const Error& error) {
        throw Error(error.code(), cell_name(row, fields[column]) + "无法导入:"_gbk + error.text());
      }
    }
  }
  if (losses.count() > 0) imported.losses = losses.report("完整导入"_gbk) + kCrLf;
  return imported;
}

}  // namespace quarn

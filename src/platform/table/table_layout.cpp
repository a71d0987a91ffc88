/*
 * Translates between the header bytes of a table file and a TableLayout. For reading, read_layout
 * decodes the entry about the table, field_entries splits up the rest, and add_fields gives each
 * field its place. For writing, fields first go through field_in_version, then plan_layout
 * computes places and sizes, and encode_header turns the result into bytes. In both directions
 * offsets are running sums of the stored widths, starting at 1 because the deletion mark fills the
 * first byte of a record.
 */
#include "platform/table/table_layout.h"

#include <algorithm>

#include "platform/files/little_endian.h"
#include "platform/files/stream.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// The header is one entry about the table and one for each field, then a closing byte.
constexpr std::size_t kEntrySize = 32;
constexpr char kEndOfFields = '\r';
// In the standard version there follows room for the name of a database.
constexpr std::size_t kDatabaseNameSize = 263;
// The header's size is kept in two bytes, and this is the largest number they hold.
constexpr std::size_t kMaxHeaderSize = 65535;

// A number's place within one entry, in bytes.
struct Item {
  std::size_t offset;
  std::size_t size;
};

constexpr Item kVersion{0, 1}, kYear{1, 1}, kMonth{2, 1}, kDay{3, 1}, kRowCount{4, 4}, kHeaderSize{8, 2},
    kRecordSize{10, 2}, kTableFlags{28, 1}, kCodePage{29, 1};
// kLongWidth covers the bytes of kWidth and kDecimals together, so an entry holds either a long
// width or a short one with decimals.
constexpr Item kType{11, 1}, kOffset{12, 4}, kWidth{16, 1}, kDecimals{17, 1}, kLongWidth{16, 2}, kFieldFlags{18, 1};

constexpr int kHasMemoFile = 0x02;
constexpr int kChineseCodePage = 0x7A;
constexpr int kNullable = 0x02;
constexpr int kDateTimeTextWidth = 19;
// The width of a memo cell outside the standard version. stored_type also uses it to tell an old
// binary object from other B fields.
constexpr int kDigitPointerWidth = 10;

std::size_t get(std::string_view entry, Item item) { return from_little_endian(entry.substr(item.offset, item.size)); }

void put(std::string& entry, Item item, std::size_t number) {
  entry.replace(item.offset, item.size, to_little_endian(number, item.size));
}

[[noreturn]] void throw_not_a_table() { throw Error(ErrorCode::NotATable, "不是数据表文件"_gbk); }

// Stops at the closing byte, at a zero byte or when less than a whole entry is left. The views
// point into the caller's bytes, which must outlive them.
std::vector<std::string_view> field_entries(std::string_view bytes) {
  std::vector<std::string_view> entries;
  for (; bytes.size() >= kEntrySize && bytes[0] != kEndOfFields && bytes[0] != '\0'; bytes.remove_prefix(kEntrySize)) {
    entries.push_back(bytes.substr(0, kEntrySize));
  }
  return entries;
}

// An over-long text field keeps the high byte of its width where a number keeps its decimals.
std::size_t stored_width(std::string_view entry, bool long_texts) {
  // The bytes 44 and 1 mean a width of 300 in a long C field, and 44 otherwise.
  return get(entry, long_texts && get(entry, kType) == 'C' ? kLongWidth : kWidth);
}

std::size_t record_size_of(const std::vector<std::string_view>& entries, bool long_texts) {
  std::size_t size = 1;
  for (const std::string_view entry : entries) size += stored_width(entry, long_texts);
  return size;
}

FieldType stored_type(char letter, int width) {
  // Lower-case letters are refused too. The hidden column's type 0 does not get here, because
  // add_fields takes it out first.
  if ((letter < '@' || letter > 'Z') && letter != '+') throw_not_a_table();
  // The field becomes plain text; the length bit noted in its place lets the reader blank out what
  // follows the text.
  if (letter == 'V') return FieldType::Text;
  // Older versions use B for binary objects in the memo file.
  if (letter == 'B' && width == kDigitPointerWidth) return static_cast<FieldType>('G');
  return static_cast<FieldType>(letter);
}

Field decode_field(std::string_view entry, int width) {
  const std::string_view name = entry.substr(0, kType.offset);
  // The name ends at the first zero byte, or fills all the bytes before the type if there is none.
  Field field{upper(trim(cut(name.substr(0, name.find('\0')), kMaxFieldNameSize))),
              stored_type(entry[kType.offset], width), width};
  if (field.name.empty() || width == 0) throw_not_a_table();

  const int fixed = fixed_width(field.type);
  // A fixed width of 0 means that the type leaves the width open. A memo field takes its type's
  // own width here, while the width in the file remains in its CellPlace.
  if (field.is_memo()) {
    field.width = fixed;
  } else if (fixed != 0 && fixed != width) {
    // A width that the type cannot have does not spoil the whole file: the cell's bytes are kept
    // as text.
    field.type = FieldType::Text;
  } else if (field.type == FieldType::Currency) {
    field.decimals = 4;
  } else if (field.value_type() == ValueType::Number && field.type != FieldType::Integer) {
    // Decimals written as digits must leave at least one place free, so a width of 5 allows at
    // most 4, whatever the entry says.
    const int limit = fixed ? kMaxFieldDecimals : std::min(kMaxFieldDecimals, width - 1);
    field.decimals = std::min(static_cast<int>(get(entry, kDecimals)), limit);
  }
  return field;
}

void add_fields(TableLayout& layout, const std::vector<std::string_view>& entries) {
  // Two-byte widths are believed only if they add up exactly to the record size. A single C field
  // with bytes 10 and 2 would need 523 bytes; if the header says 11, its width is 10.
  const bool long_texts = record_size_of(entries, true) == layout.header.record_size;
  // The fields may fall short of the record size but not exceed it, so each place lies inside the
  // record and the reader can copy without further checks.
  if (record_size_of(entries, long_texts) > layout.header.record_size) throw_not_a_table();
  const bool has_flags = has_field_flags(layout.header.version_byte);
  std::size_t offset = 1;
  std::size_t next_bit = 0;
  for (const std::string_view entry : entries) {
    CellPlace place{offset, stored_width(entry, long_texts)};
    offset += place.width;
    const char letter = entry[kType.offset];
    // The flags column takes up room in the record, so offset has already moved past it, but it is
    // not shown as a field.
    if (letter == '0') {
      layout.flags = place;
      continue;
    }
    // Bits are dealt out in field order, the length bit before the null bit. A nullable V field
    // followed by a nullable C field uses bits 0 and 1, then 2. A Q field's length bit is counted
    // but not noted, which keeps the later bits in step.
    if (has_flags && letter == 'V') place.length_bit = next_bit;
    if (has_flags && (letter == 'V' || letter == 'Q')) ++next_bit;
    if (has_flags && (get(entry, kFieldFlags) & kNullable)) place.null_bit = next_bit++;
    layout.header.fields.push_back(decode_field(entry, static_cast<int>(place.width)));
    layout.places.push_back(place);
  }
  if (layout.places.empty()) throw_not_a_table();
}

std::string encode_field(const Field& field, const CellPlace& place, TableVersion version) {
  std::string entry = field.name;
  // Pads the name with zero bytes to a full entry, so that put can replace bytes in the middle of
  // it.
  entry.resize(kEntrySize);
  put(entry, kType, static_cast<unsigned char>(field.type));
  if (version != TableVersion::Dbase3) put(entry, kOffset, place.offset);
  put(entry, kLongWidth, place.width);
  // Must follow the width, whose high byte it overwrites: width 10 with 2 decimals goes from 10, 0
  // to 10, 2.
  if (field.value_type() == ValueType::Number) put(entry, kDecimals, field.decimals);
  return entry;
}

}  // namespace

bool TableHeader::has_memos() const { return std::ranges::any_of(fields, &Field::is_memo); }

TableLayout read_layout(Reader& file) {
  file.seek(0);
  const std::string start = file.read(kEntrySize);
  if (start.size() < kEntrySize) throw_not_a_table();
  TableLayout layout;
  TableHeader& header = layout.header;
  header.version_byte = static_cast<std::uint8_t>(get(start, kVersion));
  header.row_count = static_cast<Row>(get(start, kRowCount));
  header.header_size = get(start, kHeaderSize);
  header.record_size = get(start, kRecordSize);
  // A smaller header has no room for a field, and the subtraction below would wrap round if it
  // were less than one entry.
  if (!is_version_byte(header.version_byte) || header.header_size < 2 * kEntrySize) throw_not_a_table();

  const std::string entries = file.read(header.header_size - kEntrySize);
  add_fields(layout, field_entries(entries));
  // records_end multiplies in 64 bits, so a large count cannot wrap round and pass. A file that
  // stops right after its last record is accepted, even without an end mark.
  if (header.row_count == kNoRow || header.records_end() > file.size()) throw_incomplete_table();
  return layout;
}

void throw_incomplete_table() { throw Error(ErrorCode::DamagedFile, "数据表文件不完整"_gbk); }

Field field_in_version(const Field& field, TableVersion version) {
  if (version == TableVersion::Standard) return field;
  if (field.type == FieldType::DateTime) return Field::text(field.name, kDateTimeTextWidth);
  // Among the number types, a fixed width marks the binary ones.
  const bool binary_number = field.value_type() == ValueType::Number && fixed_width(field.type) != 0;
  return binary_number ? field.standard() : field;
}

TableLayout plan_layout(const std::vector<Field>& fields, Row rows, TableVersion version) {
  if (fields.empty()) throw Error(ErrorCode::BadStructure, "数据表至少要有一个字段"_gbk);
  const bool standard = version == TableVersion::Standard;
  TableLayout layout{.header = {.row_count = rows, .record_size = 1, .fields = fields}};
  TableHeader& header = layout.header;
  header.version_byte = version_byte(version, header.has_memos());
  // Three fields take 32 * 4 + 1 = 129 bytes, or 392 in the standard version.
  header.header_size = kEntrySize * (1 + fields.size()) + 1 + (standard ? kDatabaseNameSize : 0);
  for (const Field& field : fields) {
    check_field(field);
    // An older memo cell is wider than its field says, so writers must go by the place's width and
    // not the field's.
    const auto width = static_cast<std::size_t>(field.is_memo() && !standard ? kDigitPointerWidth : field.width);
    // The size so far is the next offset: widths 10 and 5 lie at 1 and 11, in a record of 16.
    layout.places.push_back({header.record_size, width});
    header.record_size += width;
  }
  if (header.record_size > kMaxRecordSize || header.header_size > kMaxHeaderSize) {
    throw Error(ErrorCode::BadStructure, "记录太长"_gbk);
  }
  return layout;
}

std::string encode_header(const TableLayout& layout, Date today) {
  const TableHeader& header = layout.header;
  const bool standard = header.version() == TableVersion::Standard;
  std::string bytes(kEntrySize, '\0');
  put(bytes, kVersion, header.version_byte);
  // 2024 is stored as 24 in the standard version and as 124 in the others.
  put(bytes, kYear, standard ? today.year() % 100 : today.year() - 1900);
  put(bytes, kMonth, today.month());
  put(bytes, kDay, today.day());
  put(bytes, kRowCount, header.row_count);
  put(bytes, kHeaderSize, header.header_size);
  put(bytes, kRecordSize, header.record_size);
  if (standard && header.has_memos()) put(bytes, kTableFlags, kHasMemoFile);
  put(bytes, kCodePage, kChineseCodePage);
  for (std::size_t index = 0; index < header.fields.size(); ++index) {
    bytes += encode_field(header.fields[index], layout.places[index], header.version());
  }
  bytes += kEndOfFields;
  // Comes after the closing byte, so that only the room for the database name is filled with
  // zeros. header_size must be the one plan_layout computed, or entries could be cut off.
  bytes.resize(header.header_size);
  return bytes;
}

}  // namespace quarn

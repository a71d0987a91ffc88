/*
 * Makes the bytes of a new workbook, handing Xlsx to its own writer and building the older formats
 * from records in a RecordStream. BIFF2 is written in one pass. BookWriter makes the sheet part
 * first, which fills the shared texts, and then the book part that lists them, and joins the two
 * the other way round in a compound file. Cells refer to styles and shared texts by number alone,
 * so the order in which those are written must match the numbers handed out by Styles and
 * SharedTexts.
 */
#include "platform/spreadsheet/workbook.h"

#include <algorithm>
#include <unordered_map>

#include "platform/spreadsheet/compound_file.h"
#include "platform/spreadsheet/record_stream.h"
#include "platform/spreadsheet/xlsx_workbook.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// A name ending in 2 is the BIFF2 form of a record, whose layout differs from the later one.
enum RecordType : std::uint16_t {
  kDimensions2 = 0x0000,
  kNumber2 = 0x0003,
  kLabel2 = 0x0004,
  kLogical2 = 0x0005,
  kBegin2 = 0x0009,
  kEnd = 0x000A,
  kFormat2 = 0x001E,
  kColumnWidth2 = 0x0024,
  kFont = 0x0031,
  kContinue = 0x003C,
  kBookWindow = 0x003D,
  kCodePage = 0x0042,
  kCellStyle2 = 0x0043,
  kColumnInfo = 0x007D,
  kSheetEntry = 0x0085,
  kCellStyle = 0x00E0,
  kSharedTexts = 0x00FC,
  kSharedLabel = 0x00FD,
  kDimensions = 0x0200,
  kNumber = 0x0203,
  kLabel = 0x0204,
  kLogical = 0x0205,
  kSheetWindow = 0x023E,
  kNamedStyle = 0x0293,
  kFormat = 0x041E,
  kBegin = 0x0809,
};

constexpr SheetLimits kBiff8Limits{.rows = 65536, .columns = 256};
constexpr SheetLimits kOlderLimits{.rows = 16384, .columns = 256};
// Counted in UTF-16 units, whereas the older limit below is in GBK bytes, so 255 holds only 127
// Chinese characters.
constexpr std::size_t kLongestBiff8Text = 32767;
constexpr std::size_t kLongestOlderText = 255;
constexpr std::size_t kLongestSheetName = 31;
constexpr std::size_t kLongestRecord = 8224;
constexpr int kGbkCodePage = 936;
constexpr int kFontHeight = 200;  // twentieths of a point
constexpr int kWidthUnit = 256;   // per character

// Low byte first, two bytes for each character, since all of GBK lies below U+10000; callers rely
// on that when they halve the size to count characters. The bytes D6 D0 make the code 0xD6D0,
// which is U+4E2D and is written as 2D 4E.
std::string utf16(std::string_view gbk) {
  std::string bytes;
  for (std::size_t at = 0; at < gbk.size();) {
    unsigned code = 0;
    for (const std::size_t end = at + char_size(gbk, at); at < end; ++at) {
      code = code << 8 | static_cast<unsigned char>(gbk[at]);
    }
    const char32_t character = unicode_character(code);
    bytes += static_cast<char>(character);
    bytes += static_cast<char>(character >> 8);
  }
  return bytes;
}

// The distinct number formats of a sheet. A cell's style is the index of its format, or one more for a wrapped header.
class Styles {
 public:
  // Formats "0.00", "0", "0.00" give the columns styles 1, 2, 1 and make the wrapped style 3.
  // Index 0 is "General", which headers use.
  explicit Styles(const Table& records) {
    for (const Field& field : records.fields()) {
      const std::string format = number_format(field);
      const auto known = std::ranges::find(formats_, format);
      // Taken before the push_back, which may move the elements and leave the iterator dangling.
      // For a new format, the distance to the end is the index it is about to get.
      of_column_.push_back(known - formats_.begin());
      if (known == formats_.end()) formats_.push_back(format);
    }
  }

  const std::vector<std::string>& formats() const { return formats_; }
  std::size_t of_column(std::size_t column) const { return of_column_[column]; }
  std::size_t wrapped() const { return formats_.size(); }

 private:
  std::vector<std::string> formats_{"General"};
  std::vector<std::size_t> of_column_;
};

// The texts of a BIFF8 workbook, each stored once.
class SharedTexts {
 public:
  // Adding A, B, A returns 0, 1, 0 and leaves 3 uses of 2 texts; the file states both counts. The
  // key is the GBK text, while the stored one is already UTF-16.
  std::size_t add(const std::string& text) {
    ++uses_;
    const auto [entry, added] = indexes_.try_emplace(text, texts_.size());
    if (added) {
      texts_.push_back(utf16(text));
      check_text_length(texts_.back().size() / 2, kLongestBiff8Text);
    }
    return entry->second;
  }

  void write(RecordStream& out) const {
    constexpr int kWideCharacters = 1;
    constexpr std::size_t kHeadAndOneCharacter = 5;
    out.record(kSharedTexts).u32(uses_).u32(texts_.size());
    for (std::string_view text : texts_) {
      // A text's length and flag may not be parted from each other or from its first character,
      // which makes 2 + 1 + 2 bytes. At 8220 bytes the next text therefore starts a new record, at
      // 8219 it still fits.
      if (out.body_size() + kHeadAndOneCharacter > kLongestRecord) out.record(kContinue);
      out.u16(text.size() / 2).u8(kWideCharacters);
      while (true) {
        // Rounded down to whole characters: with 3 bytes left, 2 are used. An empty text writes an
        // empty piece and leaves the loop at once.
        const std::string_view piece = text.substr(0, (kLongestRecord - out.body_size()) / 2 * 2);
        out.raw(piece);
        text.remove_prefix(piece.size());
        if (text.empty()) break;
        // The flag is repeated because a reader expects it again wherever a text runs on into
        // another record.
        out.record(kContinue).u8(kWideCharacters);
      }
    }
  }

 private:
  std::unordered_map<std::string, std::size_t> indexes_;
  std::vector<std::string> texts_;
  std::size_t uses_ = 0;
};

// BIFF2 is one flat run of records.
std::string biff2_worksheet(const Sheet& sheet) {
  check_limits(sheet, kOlderLimits);
  const Styles styles(sheet.records);
  RecordStream out;
  out.record(kBegin2).u16(2).u16(0x10);
  out.record(kCodePage).u16(kGbkCodePage);
  out.record(kFont).u16(kFontHeight).u16(0).short_text("宋体"_gbk);
  for (const std::string& format : styles.formats()) out.record(kFormat2).short_text(format);
  // Style n shows format n, so the formats must be listed in this same order.
  for (std::size_t style = 0; style < styles.formats().size(); ++style) {
    out.record(kCellStyle2).u16(0).u8(style).u8(0);
  }
  for (std::size_t column = 0; column < sheet.width(); ++column) {
    // Both bytes name the same column; the limit of 256 columns keeps them within 255. A width of
    // 10 characters is stored as 2560.
    out.record(kColumnWidth2).u8(column).u8(column).u16(column_width(sheet, column) * kWidthUnit);
  }
  out.record(kDimensions2).u16(0).u16(sheet.height()).u16(0).u16(sheet.width());

  for_each_cell(sheet, [&](std::size_t row, std::size_t column, const SheetCell& cell) {
    // Headers take the plain style even when wrap_headers is set.
    const std::size_t style = row == sheet.header_row ? 0 : styles.of_column(column);
    const auto begin = [&](RecordType type) -> RecordStream& {
      return out.record(type).u16(row).u16(column).u8(style).u8(style).u8(0);
    };
    if (cell.kind == SheetCell::Kind::Number) {
      begin(kNumber2).real(cell.number);
    } else if (cell.kind == SheetCell::Kind::Logical) {
      begin(kLogical2).u8(cell.number != 0).u8(0);
    } else {
      check_text_length(cell.text.size(), kLongestOlderText);
      begin(kLabel2).short_text(cell.text);
    }
  });
  return out.record(kEnd).take();
}

// BIFF5 and BIFF8 have a part for the book, then one for the sheet. They differ mostly in how they store text.
class BookWriter {
 public:
  BookWriter(const Sheet& sheet, WorkbookFormat format)
      : sheet_(sheet), styles_(sheet.records), biff8_(format == WorkbookFormat::Biff8) {}

  std::string write() {
    check_limits(sheet_, biff8_ ? kBiff8Limits : kOlderLimits);
    // The sheet comes second in the file, but it collects the shared texts.
    const std::string sheet = sheet_part();
    return compound_file(biff8_ ? "Workbook" : "Book", book_part() + sheet);
  }

 private:
  // Every workbook starts with this many styles that no cell uses.
  static constexpr std::size_t kReservedStyles = 15;
  // Lower numbers belong to the built-in formats. The sheet's formats are numbered from here by
  // their index, so the first one after "General" is 165.
  static constexpr std::size_t kFirstOwnFormat = 164;

  void begin_part(RecordStream& out, int kind) const {
    out.record(kBegin).u16(biff8_ ? 0x0600 : 0x0500).u16(kind).u16(0x0DBB).u16(0x07CC);
    if (biff8_) out.u32(0).u32(6);
  }

  void add_name(RecordStream& out, std::string_view name) const {
    if (biff8_) {
      out.u8(char_count(name)).u8(1).raw(utf16(name));
    } else {
      // legal_sheet_name() allows 31 characters, which can be 62 bytes in GBK, so the name is cut
      // again by bytes here.
      out.short_text(cut(name, kLongestSheetName));
    }
  }

  void write_style(RecordStream& out, int kind, std::size_t format, int alignment) const {
    constexpr int kOwnAttributes = 0xFC;
    constexpr int kDefaultColours = 0x20C0;
    out.record(kCellStyle).u16(0).u16(format).u16(kind).u8(alignment);
    // The two versions keep the same kind of attributes in a different order and size: 20 bytes in
    // all for BIFF8, 16 for BIFF5.
    if (biff8_) {
      out.u16(0).u8(kOwnAttributes).u32(0).u32(0).u16(kDefaultColours);
    } else {
      out.u8(kOwnAttributes).u32(kDefaultColours).u32(0);
    }
  }

  void write_styles(RecordStream& out) const {
    constexpr int kForStyles = 0xFFF5, kForCells = 0x0001, kBottom = 0x20, kWrap = 0x08;
    const std::vector<std::string>& formats = styles_.formats();
    // Skips "General", which is built in as format 0 and needs no record.
    for (std::size_t i = 1; i < formats.size(); ++i) {
      out.record(kFormat).u16(kFirstOwnFormat + i).u8(formats[i].size());
      // The first byte completes a 16-bit length, the second says that each character takes one
      // byte.
      if (biff8_) out.u8(0).u8(0);
      out.raw(formats[i]);
    }
    // Styles are numbered by their place: 15 reserved ones, one for each format, then the wrapped
    // one. With 3 formats the cells' styles are 15 to 17 and the wrapped one is 18, just as
    // write_cell() counts them.
    for (std::size_t i = 0; i < kReservedStyles; ++i) write_style(out, kForStyles, 0, kBottom);
    for (std::size_t i = 0; i < formats.size(); ++i) write_style(out, kForCells, i ? kFirstOwnFormat + i : 0, kBottom);
    write_style(out, kForCells, 0, kBottom | kWrap);
    out.record(kNamedStyle).u16(0x8000).u8(0).u8(0xFF);
  }

  std::string book_part() const {
    constexpr int kUtf16CodePage = 1200, kChineseCharset = 134, kRequiredFonts = 4;
    RecordStream out;
    begin_part(out, 0x0005);
    out.record(kCodePage).u16(biff8_ ? kUtf16CodePage : kGbkCodePage);
    out.record(kBookWindow).u16(0).u16(0).u16(0x4000).u16(0x2000).u16(0x38).u16(0).u16(0).u16(1).u16(600);
    for (int i = 0; i < kRequiredFonts; ++i) {
      out.record(kFont).u16(kFontHeight).u16(0).u16(0x7FFF).u16(400).u32(0).u8(kChineseCharset).u8(0);
      add_name(out, "宋体"_gbk);
    }
    write_styles(out);
    // The entry has to say where the sheet part begins, which is unknown until this part is
    // finished. Its position is kept and a 0 holds the place.
    const std::size_t sheet_position = out.record(kSheetEntry).size();
    add_name(out.u32(0).u16(0), legal_sheet_name(sheet_.name));
    if (biff8_) texts_.write(out);
    // The end record is added before the size is taken, so the size is the offset at which write()
    // appends the sheet part.
    out.record(kEnd).patch_u32(sheet_position, out.size());
    return out.take();
  }

  void write_cell(RecordStream& out, std::size_t row, std::size_t column, const SheetCell& cell) {
    const std::size_t header_style = sheet_.wrap_headers ? styles_.wrapped() : 0;
    const std::size_t style = row == sheet_.header_row ? header_style : styles_.of_column(column);
    const auto begin = [&](RecordType type) -> RecordStream& {
      return out.record(type).u16(row).u16(column).u16(kReservedStyles + style);
    };
    if (cell.kind == SheetCell::Kind::Number) {
      begin(kNumber).real(cell.number);
    } else if (cell.kind == SheetCell::Kind::Logical) {
      begin(kLogical).u8(cell.number != 0).u8(0);
    } else if (biff8_) {
      // The cell holds only the text's index; add() checks the length.
      begin(kSharedLabel).u32(texts_.add(cell.text));
    } else {
      check_text_length(cell.text.size(), kLongestOlderText);
      begin(kLabel).u16(cell.text.size()).raw(cell.text);
    }
  }

  std::string sheet_part() {
    RecordStream out;
    begin_part(out, 0x0010);
    for (std::size_t column = 0; column < sheet_.width(); ++column) {
      const int width = column_width(sheet_, column) * kWidthUnit;
      // Blank cells of the column take the first style meant for cells, which is "General".
      out.record(kColumnInfo).u16(column).u16(column).u16(width).u16(kReservedStyles).u32(0);
    }
    out.record(kDimensions);
    (biff8_ ? out.u32(0).u32(sheet_.height()) : out.u16(0).u16(sheet_.height())).u16(0).u16(sheet_.width()).u16(0);
    for_each_cell(sheet_, [&](auto row, auto column, const SheetCell& cell) { write_cell(out, row, column, cell); });
    out.record(kSheetWindow).u16(0x06B6).u16(0).u16(0).u32(64);
    if (biff8_) out.u32(0).u32(0);
    return out.record(kEnd).take();
  }

  const Sheet& sheet_;
  const Styles styles_;
  const bool biff8_;
  SharedTexts texts_;
};

}  // namespace

std::string workbook_bytes(const Sheet& sheet, WorkbookFormat format) {
  if (format == WorkbookFormat::Xlsx) return xlsx_bytes(sheet);
  return format == WorkbookFormat::Biff2 ? biff2_worksheet(sheet) : BookWriter(sheet, format).write();
}

// The cut comes before the apostrophe checks, since it can bring an inner apostrophe to the end.
// Apostrophes elsewhere may stay: 'Q1/Q2' becomes _Q1_Q2_, while O'Neil is unchanged. An empty
// name becomes Sheet1.
std::string legal_sheet_name(std::string_view name) {
  std::vector<std::string_view> letters = characters(name);
  letters.resize(std::min(letters.size(), kLongestSheetName));
  std::string legal;
  for (const std::string_view letter : letters) legal += find_any(letter, "[]:*?/\\") == kNotFound ? letter : "_";
  if (legal.starts_with('\'')) legal.front() = '_';
  if (legal.ends_with('\'')) legal.back() = '_';
  return legal.empty() ? "Sheet1" : legal;
}

}  // namespace quarn

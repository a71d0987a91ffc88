/*
 * Converts GBK bytes to Qt's UTF-16 text and back, and positions in the one to positions in the
 * other. unit_at cuts the bytes into units, each a character, a line end or a stray byte with its
 * one or two Qt characters. to_qt, qt_position and byte_position all walk by it, so positions fit
 * the text only if the same LineEnds is passed throughout. append_bytes is the way back, and has
 * to know every spelling that unit_at can produce.
 */
#include "ui/widgets/text_adapter.h"

#include <QFile>

#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// A block of private-use characters that GBK itself does not map.
constexpr char16_t kFirstRawByte = 0xF700;
constexpr char16_t kLineSeparator = QChar::LineSeparator;
// Invisible; before a line separator it says that the break was a CR, not an LF.
constexpr char16_t kLoneCrMark = 0x200B;

// The bytes of one character or line end, and their spelling in Qt.
struct Unit {
  std::size_t bytes;
  char16_t first;
  char16_t second = 0;

  int length() const { return second == 0 ? 1 : 2; }
};

// The byte 0xFF becomes U+F7FF, for example. The cast keeps a signed char from giving a negative
// offset.
char16_t raw_byte(char byte) { return kFirstRawByte + static_cast<unsigned char>(byte); }

Unit line_end_at(std::string_view gbk, std::size_t at, LineEnds line_ends) {
  if (gbk.substr(at, 2) == kCrLf) return {2, u'\n'};
  if (line_ends == LineEnds::Plain) return {1, u'\n'};
  return gbk[at] == '\r' ? Unit{1, kLoneCrMark, kLineSeparator} : Unit{1, kLineSeparator};
}

Unit unit_at(std::string_view gbk, std::size_t at, LineEnds line_ends) {
  const auto lead = static_cast<unsigned char>(gbk[at]);
  if ((lead == '\r' || lead == '\n') && line_ends != LineEnds::Verbatim) return line_end_at(gbk, at, line_ends);
  if (lead < 0x80) return {1, lead};

  const std::size_t size = char_size(gbk, at);
  const unsigned code = size == 1 ? lead : lead << 8 | static_cast<unsigned char>(gbk[at + 1]);
  const char32_t character = unicode_character(code);
  // A character is used only if it maps back to the same code: 0xC4E3 gives U+4F60, which gives
  // 0xC4E3 again. Otherwise the raw bytes are spelled out, so that append_bytes can restore them.
  if (gbk_code(character) == code) return {size, static_cast<char16_t>(character)};
  return size == 1 ? Unit{1, raw_byte(gbk[at])} : Unit{2, raw_byte(gbk[at]), raw_byte(gbk[at + 1])};
}

// Appends the bytes of text[at]; false when GBK lacks it.
bool append_bytes(std::string& gbk, QStringView text, qsizetype at, LineEnds line_ends) {
  const char16_t character = text[at].unicode();
  // The raw text of a QTextDocument has a paragraph separator where to_qt wrote a newline, so both
  // give CR LF.
  if (character == QChar::ParagraphSeparator || (character == u'\n' && line_ends != LineEnds::Verbatim)) {
    gbk += kCrLf;
  } else if (character < 0x80) {
    gbk += static_cast<char>(character);
  } else if (character == kLineSeparator) {
    gbk += at > 0 && text[at - 1] == kLoneCrMark ? '\r' : '\n';
  } else if (character >= kFirstRawByte && character <= kFirstRawByte + 0xFF) {
    gbk += static_cast<char>(character - kFirstRawByte);
  } else if (const auto code = gbk_code(character)) {
    if (*code > 0xFF) gbk += static_cast<char>(*code >> 8);
    gbk += static_cast<char>(*code & 0xFF);
  } else {
    // The mark yields no byte but is no refusal either: the separator after it looks back and
    // writes the CR.
    return character == kLoneCrMark;
  }
  return true;
}

}  // namespace

QString to_qt(std::string_view gbk, LineEnds line_ends) {
  QString text;
  text.reserve(static_cast<qsizetype>(gbk.size()));
  for (std::size_t at = 0; at < gbk.size();) {
    const Unit unit = unit_at(gbk, at, line_ends);
    text += QChar(unit.first);
    if (unit.second != 0) text += QChar(unit.second);
    at += unit.bytes;
  }
  return text;
}

std::optional<std::string> try_from_qt(QStringView text, LineEnds line_ends) {
  std::string gbk;
  gbk.reserve(text.size());
  for (qsizetype at = 0; at < text.size(); ++at) {
    if (!append_bytes(gbk, text, at, line_ends)) return std::nullopt;
  }
  return gbk;
}

std::string from_qt(QStringView text, LineEnds line_ends) {
  if (auto gbk = try_from_qt(text, line_ends)) return std::move(*gbk);
  throw Error(ErrorCode::NotGbk, "文本中含有GBK编码不能表示的字符"_gbk);
}

std::optional<QString> gbk_refusal(QStringView text) {
  std::string ignored;
  for (qsizetype at = 0; at < text.size(); ++at) {
    if (append_bytes(ignored, text, at, LineEnds::Verbatim)) continue;
    // A character outside the basic plane takes two code units; both go into the message, which
    // would otherwise show half a pair.
    const QStringView character = text.mid(at, text[at].isHighSurrogate() ? 2 : 1);
    return QStringLiteral("不能录入字符“%1”：GBK编码中没有此字符").arg(character);
  }
  return std::nullopt;
}

int qt_position(std::string_view gbk, std::size_t byte_position, LineEnds line_ends) {
  int position = 0;
  for (std::size_t at = 0; at < gbk.size();) {
    const Unit unit = unit_at(gbk, at, line_ends);
    at += unit.bytes;
    // A unit that reaches past the byte position is not counted. With the bytes a, CR, LF, b,
    // position 2 lies inside the line end, so the result is 1.
    if (at > byte_position) break;
    position += unit.length();
  }
  return position;
}

std::size_t byte_position(std::string_view gbk, int qt_position, LineEnds line_ends) {
  std::size_t at = 0;
  for (int position = 0; at < gbk.size();) {
    const Unit unit = unit_at(gbk, at, line_ends);
    position += unit.length();
    // Under Exact a lone CR is two Qt characters long; a position between them stops here, before
    // the CR.
    if (position > qt_position) break;
    at += unit.bytes;
  }
  return at;
}

// The order matters: ampersands are doubled before the access mark becomes one, or the mark would
// be doubled too. "A&B(\<C)" becomes "A&&B(&C)".
QString to_qt_caption(std::string_view gbk) { return to_qt(gbk).replace("&", "&&").replace("\\<", "&"); }

QString path_to_qt(const Path& path) { return QFile::decodeName(path.native().c_str()); }

Path path_from_qt(const QString& path) { return Path::from_native(QFile::encodeName(path).toStdString()); }

}  // namespace quarn

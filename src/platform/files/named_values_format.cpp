// The bytes of a named-value file. Numbers are four bytes, lowest first.
//
//   file   entry ... 0x1A
//   entry  head of 32 bytes, the whole name as a text, then a value or an array
//   head   the first 10 bytes of the name; at 11 "A" for an array, else "V"; at 24 a mark; at 25 "z"; the rest zero
//   array  number of elements, number of columns, value ...
//   value  "L" 0 or 1 | "C" text | "N" decimals shown, all digits as a text | "D" day | "T" day, second
//   text   length, bytes
#include "platform/files/little_endian.h"
#include "platform/files/named_values.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr std::string_view kEndMark = "\x1A";
constexpr std::size_t kNumberSize = 4;
constexpr std::size_t kHeadNameSize = 10;
constexpr std::size_t kKindOffset = 11;
constexpr std::size_t kMarkOffset = 24;
constexpr std::size_t kSignatureOffset = 25;
constexpr char kArrayKind = 'A';
constexpr char kValueKind = 'V';
constexpr std::uint32_t kMostDecimals = 255;
constexpr std::uint32_t kSecondsPerDay = 24 * 60 * 60;

std::string entry_head(std::string_view name, char kind) {
  std::string head(kNamedValueHeadSize, '\0');
  name.copy(head.data(), kHeadNameSize);
  head[kKindOffset] = kind;
  head[kMarkOffset] = name == "CX_VAR";  // part of the signature of a query file
  head[kSignatureOffset] = 'z';
  return head;
}

std::string encode_number(std::uint64_t number) {
  if (number > UINT32_MAX) throw Error(ErrorCode::TooLarge, "内容太长，无法保存"_gbk);
  return to_little_endian(number, kNumberSize);
}

std::string encode_text(std::string_view text) { return encode_number(text.size()).append(text); }

std::string encode_value(const Value& value) {
  const char letter = type_letter(value.type());
  if (value.is_logical()) return letter + encode_number(value.logical());
  if (value.is_text()) return letter + encode_text(value.text());
  if (value.is_date()) return letter + encode_number(value.date().julian_day());
  if (value.is_date_time()) {
    const DateTime time = value.date_time();
    return letter + encode_number(time.date().julian_day()) + encode_number(time.second_of_day());
  }
  const Decimal& number = value.number();
  return letter + encode_number(number.shown()) + encode_text(number.finite() ? number.text(number.scale()) : "");
}

class NamedValueDecoder {
 public:
  explicit NamedValueDecoder(std::string_view bytes) : rest_(bytes) {}

  NamedValues file() {
    std::vector<NamedValues::Entry> entries;
    while (!rest_.starts_with(kEndMark)) entries.push_back(entry());
    return NamedValues(std::move(entries));
  }

 private:
  [[noreturn]] static void reject() { throw Error(ErrorCode::DamagedFile, "变量文件已损坏"_gbk); }
  static void require(bool condition) {
    if (!condition) reject();
  }

  std::string_view take(std::size_t count) {
    require(count <= rest_.size());
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }
  std::uint32_t number() { return static_cast<std::uint32_t>(from_little_endian(take(kNumberSize))); }
  std::string_view text() { return take(number()); }

  NamedValues::Entry entry() {
    const std::string_view head = take(kNamedValueHeadSize);
    const std::string name(text());
    if (head == entry_head(name, kArrayKind)) return {name, array()};
    require(head == entry_head(name, kValueKind));
    return {name, value()};
  }

  // Grows with the elements that are really there, whatever number the file claims.
  Array array() {
    const std::uint32_t count = number();
    Array result{.columns = number()};
    require(result.columns == 0 || count % result.columns == 0);
    while (result.elements.size() < count) result.elements.push_back(value());
    return result;
  }

  Value value() {
    switch (take(1).front()) {
      case 'L':
        return number() != 0;
      case 'C':
        return text();
      case 'N':
        return decimal();
      case 'D':
        return Date::from_julian_day(number());
      case 'T':
        return date_time();
      default:
        reject();
    }
  }

  Decimal decimal() {
    const std::uint32_t shown = number();
    require(shown <= kMostDecimals);
    const std::string_view digits = text();
    // A number that is not finite is saved without digits, and so is one that they make too large.
    const std::optional<Decimal> parsed = digits.empty() ? Decimal::not_finite() : Decimal::parse(digits);
    require(parsed.has_value());
    return parsed->showing(static_cast<int>(shown));
  }

  DateTime date_time() {
    const Date date = Date::from_julian_day(number());
    const std::uint32_t second = number();
    require(second < kSecondsPerDay);
    return DateTime(date).plus_seconds(second);
  }

  std::string_view rest_;
};

}  // namespace

std::string named_array_head(std::string_view name) { return entry_head(upper(name), kArrayKind); }

std::string encode_named_values(const NamedValues& values) {
  std::string bytes;
  for (const auto& [name, content] : values.entries()) {
    const Array* array = std::get_if<Array>(&content);
    bytes += entry_head(name, array ? kArrayKind : kValueKind) + encode_text(name);
    if (array) {
      bytes += encode_number(array->elements.size()) + encode_number(array->columns);
      for (const Value& element : array->elements) bytes += encode_value(element);
    } else {
      bytes += encode_value(std::get<Value>(content));
    }
  }
  return bytes.append(kEndMark);
}

NamedValues decode_named_values(std::string_view bytes) { return NamedValueDecoder(bytes).file(); }

}  // namespace quarn

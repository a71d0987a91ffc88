/*
 * Packs texts into a message led by its size, and unpacks messages, throwing the read Error for
 * whatever does not add up. A receiver asks helper_message_size until it has an answer, gathers
 * that many bytes and passes them to helper_message_texts. sheet_texts_of then sorts the texts of
 * a sheet into widths and rows.
 */
#include "platform/spreadsheet/helper_messages.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "platform/files/little_endian.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// More than the spreadsheet program has.
constexpr int kMostColumns = 1 << 16;

[[noreturn]] void throw_damaged() { throw Error(ErrorCode::ReadFailed, "电子表格程序的回复无法识别"_gbk); }

int count_in(std::string_view text, int most) {
  int count = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), count);
  // from_chars stops at the first foreign character without failing, so "12x" is caught by
  // comparing end with the end of the text.
  if (failure != std::errc() || end != text.data() + text.size() || count < 0 || count > most) throw_damaged();
  return count;
}

}  // namespace

std::string helper_message(std::vector<std::string> texts) {
  std::string message;
  for (std::string& text : texts) {
    // NUL marks the end of a text, so one inside would split it and shift all that follow.
    std::ranges::replace(text, '\0', ' ');
    message.append(text).push_back('\0');
  }
  // The size leaves itself out: "ab" and "" make a body of 4 bytes and a message of 12.
  return to_little_endian(message.size(), kHelperSizeBytes) + message;
}

std::optional<std::size_t> helper_message_size(std::string_view received) {
  if (received.size() < kHelperSizeBytes) return std::nullopt;
  const std::uint64_t size = from_little_endian(received.substr(0, kHelperSizeBytes));
  // Checked before the addition below, which a huge size would overflow.
  if (size > kLargestHelperMessage) throw_damaged();
  return kHelperSizeBytes + size;
}

std::vector<std::string> helper_message_texts(std::string_view message) {
  // A message too short to hold its size gives nullopt, which equals no size and is refused as
  // well.
  if (helper_message_size(message) != message.size()) throw_damaged();
  std::string_view body = message.substr(kHelperSizeBytes);
  // With a NUL at the very end, each find below succeeds.
  if (!body.empty() && !body.ends_with('\0')) throw_damaged();
  std::vector<std::string> texts;
  while (!body.empty()) {
    const std::size_t end = body.find('\0');
    texts.emplace_back(body.substr(0, end));
    body.remove_prefix(end + 1);
  }
  return texts;
}

SheetTexts sheet_texts_of(const std::vector<std::string>& reply) {
  if (reply.empty()) throw_damaged();
  const std::size_t width = count_in(reply[0], kMostColumns);
  const std::size_t cells = reply.size() - 1;
  // With width 3, nine texts after the count are 3 widths and two rows of 3. Width 0 is handled
  // apart, as the remainder would divide by zero.
  if (cells < width || (width == 0 ? cells != 0 : (cells - width) % width != 0)) throw_damaged();

  SheetTexts sheet;
  for (std::size_t column = 1; column <= width; ++column) {
    sheet.column_widths.push_back(count_in(reply[column], std::numeric_limits<int>::max()));
  }
  // For width 0 the check above has left nothing to visit; otherwise start would never advance.
  for (std::size_t start = 1 + width; start < reply.size(); start += width) {
    sheet.rows.emplace_back(reply.begin() + start, reply.begin() + start + width);
  }
  return sheet;
}

}  // namespace quarn

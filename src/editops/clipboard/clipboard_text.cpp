#include "editops/clipboard/clipboard_text.h"

#include <algorithm>

#include "platform/text/chars.h"

// Quotes and control characters are never the second byte of a Chinese character, so this file may go byte by byte.

namespace quarn {
namespace {

constexpr char kQuote = '"';
constexpr std::size_t kRowsThatSetTheWidth = 8;
constexpr unsigned char kLastControlCode = 30;

// Just behind the closing quote of the cell that begins at start; start itself when that cell is not quoted.
std::size_t end_of_quoted_cell(std::string_view text, std::size_t start) {
  if (text[start] != kQuote) return start;
  for (std::size_t at = text.find(kQuote, start + 1); at != kNotFound; at = text.find(kQuote, at + 2)) {
    const char next = at + 1 < text.size() ? text[at + 1] : '\n';
    if (next == '\t' || next == '\n') return at + 1;
    if (next != kQuote) break;
  }
  return start;
}

std::string with_rows_ending_in_cr(std::string_view text) {
  const bool lf_ends_rows = text.find('\r') == kNotFound;
  std::string rows;
  rows.reserve(text.size() + 1);
  std::size_t quoted_until = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const bool starts_cell = at == 0 || text[at - 1] == '\t' || text[at - 1] == '\n';
    if (lf_ends_rows && starts_cell && at >= quoted_until) quoted_until = end_of_quoted_cell(text, at);
    if (text[at] != '\n') {
      rows += text[at];
    } else if (lf_ends_rows && at >= quoted_until) {
      rows += '\r';
    }
  }
  if (!rows.ends_with('\r')) rows += '\r';
  return rows;
}

// Drops the control characters that stand right before the closing quote of a cell. text ends in CR.
std::string without_quoted_tails(std::string_view text) {
  const auto separates = [&](std::size_t at) { return text[at] == '\r' || text[at] == '\t'; };
  std::string kept;
  kept.reserve(text.size());
  bool inside = false;
  bool in_tail = false;
  for (std::size_t at = text.size(); at-- > 0;) {
    if (text[at] == kQuote) {
      if (inside ? at > 0 && separates(at - 1) : separates(at + 1)) in_tail = inside = !inside;
    } else if (in_tail) {
      if (static_cast<unsigned char>(text[at]) <= kLastControlCode) continue;
      in_tail = false;
    }
    kept += text[at];
  }
  std::ranges::reverse(kept);
  return kept;
}

std::string_view unquoted(std::string_view cell) {
  const bool quoted = cell.size() >= 2 && cell.front() == kQuote && cell.back() == kQuote;
  return quoted ? cell.substr(1, cell.size() - 2) : cell;
}

}  // namespace

ClipboardText::ClipboardText(std::string_view text)
    : text_(without_quoted_tails(with_rows_ending_in_cr(text))), row_starts_{0} {
  for (std::size_t at = 0; at < text_.size(); ++at) {
    if (text_[at] == '\r') row_starts_.push_back(at + 1);
  }
  for (std::size_t row = 0; row < std::min(row_count(), kRowsThatSetTheWidth); ++row) {
    column_count_ = std::max(column_count_, count_occurrences(line(row), "\t") + 1);
  }
}

std::vector<std::string_view> ClipboardText::cells(std::size_t row) const {
  std::vector<std::string_view> cells = split(line(row), "\t");
  cells.resize(column_count_);
  std::ranges::transform(cells, cells.begin(), unquoted);
  return cells;
}

std::string_view ClipboardText::line(std::size_t row) const {
  return std::string_view(text_).substr(row_starts_[row], row_starts_[row + 1] - row_starts_[row] - 1);
}

}  // namespace quarn

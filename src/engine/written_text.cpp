/*
 * Keeps track of how a resolved text was put together, so that a part of it can be traced back to
 * what it was made from. A piece stores just its end, its start being the end of the piece before,
 * and the ends rise strictly because empty pieces are not stored. WrittenTexts asks its texts from
 * the newest to the oldest and passes the source it finds through as_written.
 */
#include "engine/written_text.h"

#include <algorithm>

#include "engine/sets/set_text.h"
#include "platform/text/chars.h"

namespace quarn {

void ResolvedText::add(std::string_view piece, std::string_view source) {
  if (piece.empty()) return;
  const bool same = piece == source;
  text_ += piece;
  // Unchanged neighbours are merged into one piece, which is its own source and may be cut at any
  // byte.
  if (same && !pieces_.empty() && !pieces_.back().replaces) {
    pieces_.back().end = text_.size();
    return;
  }
  pieces_.push_back({text_.size(), !same, same ? std::string() : std::string(source)});
}

std::optional<std::string> ResolvedText::source_of(std::string_view text, std::size_t from) const {
  for (std::size_t at = find_text(text_, text); at != kNotFound;
       at = find_text(text_, text, at + char_size(text_, at))) {
    // An occurrence that starts or ends inside a replaced piece does not count, and the search
    // goes on one whole character further.
    if (bounds(at, at + text.size())) return source(at + from, at + text.size());
  }
  // Such as a resolved expression in parentheses.
  const std::size_t at = find_text(text, text_);
  // Here text holds all of text_: if text_ is "x" made from "y", "(x)" gives "(y)". A start beyond
  // the beginning of text_ gives nothing.
  if (at == kNotFound || from > at) return std::nullopt;
  return std::string(text.substr(from, at - from)) + source(0, text_.size()) +
         std::string(text.substr(at + text_.size()));
}

std::vector<ResolvedText::Piece>::const_iterator ResolvedText::piece_at(std::size_t at) const {
  // The search finds the first end beyond at: with the ends 3 and 7, byte 3 lies in the second
  // piece.
  return std::ranges::upper_bound(pieces_, at, {}, &Piece::end);
}

bool ResolvedText::bounds(std::size_t from, std::size_t to) const {
  const auto start_of = [&](std::vector<Piece>::const_iterator piece) {
    return piece == pieces_.begin() ? 0 : (piece - 1)->end;
  };
  const auto from_piece = piece_at(from);
  if (from_piece != pieces_.end() && from_piece->replaces && from != start_of(from_piece)) return false;
  if (to == 0) return true;
  // to is exclusive, so the last byte of the part is to - 1, and the part may end where that
  // byte's piece ends.
  const auto to_piece = piece_at(to - 1);
  return to_piece == pieces_.end() || !to_piece->replaces || to == to_piece->end;
}

std::string ResolvedText::source(std::size_t from, std::size_t to) const {
  std::string source;
  std::size_t begin = 0;
  for (const Piece& piece : pieces_) {
    const std::size_t start = std::max(begin, from);
    const std::size_t end = std::min(piece.end, to);
    begin = piece.end;
    if (start >= end) continue;
    // For "ab" unchanged followed by "12" made from "x+y", the part [1, 3) gives "b" and then the
    // whole "x+y".
    source += piece.replaces ? piece.source : text_.substr(start, end - start);
  }
  return source;
}

std::string WrittenTexts::written(std::string_view text, std::size_t from) const {
  for (auto resolved = texts_.rbegin(); resolved != texts_.rend(); ++resolved) {
    if (const std::optional<std::string> source = resolved->source_of(text, from)) return as_written(*source);
  }
  // A start beyond the end gives an empty text, where substr alone would throw.
  return as_written(text.substr(std::min(from, text.size())));
}

}  // namespace quarn

// What the user wrote, for the texts that the engine or a caller has made of it, so that a message can show that.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarn {

// A text made piece by piece, each piece with the text that it was made of.
class ResolvedText {
 public:
  void add(std::string_view piece, std::string_view source);
  const std::string& text() const { return text_; }

  // text, or its part from byte from on, as it was before: its source where text is a part of this text or holds it
  // whole, and nothing otherwise. A piece made of another text is shown whole when the part reaches into it.
  std::optional<std::string> source_of(std::string_view text, std::size_t from = 0) const;

 private:
  struct Piece {
    std::size_t end;  // in text_
    bool replaces;    // another text, which source holds
    std::string source;
  };
  // The piece in which the byte at lies.
  std::vector<Piece>::const_iterator piece_at(std::size_t at) const;
  // Whether from and to are no place inside a piece made of another text.
  bool bounds(std::size_t from, std::size_t to) const;
  // The part [from, to) of the text as it was before.
  std::string source(std::size_t from, std::size_t to) const;

  std::string text_;
  std::vector<Piece> pieces_;
};

// The texts that a scope has resolved, whose sources are prepared texts.
class WrittenTexts {
 public:
  ResolvedText& add() { return texts_.emplace_back(); }
  // text, or its part from byte from on, as the user wrote it. A text that none of them holds is shown without the
  // masks of a prepared text.
  std::string written(std::string_view text, std::size_t from = 0) const;

 private:
  std::deque<ResolvedText> texts_;  // a text being resolved stays where it is
};

}  // namespace quarn

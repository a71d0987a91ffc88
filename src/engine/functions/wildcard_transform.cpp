/*
 * Matches a name against a wildcard pattern and pours the matched parts into a target.
 * wildcard_texts cuts the pattern at its stars and records which part of the name each wildcard
 * took; pieces_of cuts the target into literals and places, which fill_places then fills, once for
 * each kind of wildcard. The recorded parts are views into the name, so the string they were taken
 * from must live until the places are filled.
 */
#include "engine/functions/wildcard_transform.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace quarn {
namespace {

// The second replacement also sees the results of the first, so new_question_mark must differ from
// star.
std::string with_replaced(std::string_view text, char question_mark, char star, char new_question_mark, char new_star) {
  std::string changed(text);
  std::ranges::replace(changed, question_mark, new_question_mark);
  std::ranges::replace(changed, star, new_star);
  return changed;
}

// When segment, which holds no star, matches name at `at`: the end of the match, and the characters of its question
// marks added to taken.
std::optional<std::size_t> questionmarkreplace(std::string_view name, std::size_t at, std::string_view segment,
                                               Case letters, std::vector<std::string_view>& taken) {
  for (std::size_t i = 0; i < segment.size(); i += char_size(segment, i)) {
    // Even a question mark needs a character, so a name that ends before the segment does is no
    // match. An empty segment never gets here and matches anywhere.
    if (at == name.size()) return std::nullopt;
    const std::string_view character = name.substr(at, char_size(name, at));
    if (segment[i] == '?') {
      // Stays in taken even if a later character fails; the caller has to cut the list back.
      taken.push_back(character);
    } else if (!begins_with(character, segment.substr(i, char_size(segment, i)), letters)) {
      return std::nullopt;
    }
    at += character.size();
  }
  return at;
}

// A piece of a target: literal text, or a place for the text of a wildcard.
struct TargetPiece {
  // The piece as it stands in the target. pieces_of moves on by its size, so it must not be empty.
  std::string_view written;
  char wildcard = '\0';
  std::size_t number = 0;  // from 1; 0 for the plain forms
  std::string text;
};

// {$2*$} or {$2?$} at the start of text.
std::optional<TargetPiece> numbered_place(std::string_view text) {
  if (!text.starts_with("{$")) return std::nullopt;
  std::size_t number = 0;
  // Without digits, or with a number too large for size_t, from_chars leaves number at 0, and the
  // test below rejects the place just as it does {$0*$}.
  const char* const digits_end = std::from_chars(text.data() + 2, text.data() + text.size(), number).ptr;
  const std::size_t size = digits_end - text.data();
  if (number == 0 || (text.substr(size, 3) != "*$}" && text.substr(size, 3) != "?$}")) return std::nullopt;
  // The text starts as the fallback, "{$2" and "$}" for {$2*$}; fill_places overwrites it only if
  // there is a second text.
  return TargetPiece{text.substr(0, size + 3), text[size], number, std::string(text.substr(0, size)) + "$}"};
}

TargetPiece first_piece(std::string_view target) {
  if (std::optional<TargetPiece> place = numbered_place(target)) return std::move(*place);
  if (target.starts_with("!!*") || target.starts_with("!!?")) return {target.substr(0, 3), target[2]};
  if (target.starts_with('*') || target.starts_with('?')) return {target.substr(0, 1), target[0]};
  // The search starts behind the first character, so a "{" or "!" that opens no place becomes
  // literal text and the piece is never empty: "a!b*" gives "a", "!b" and "*".
  const std::string_view literal = target.substr(0, find_any(target, "{!*?", char_size(target, 0)));
  return {.written = literal, .text = std::string(literal)};
}

std::vector<TargetPiece> pieces_of(std::string_view target) {
  std::vector<TargetPiece> pieces;
  for (; !target.empty(); target.remove_prefix(pieces.back().written.size())) pieces.push_back(first_piece(target));
  return pieces;
}

// A star that directly follows another matches nothing, so the plain place of the same rank takes no text either.
void drop_places_of_repeated_stars(std::vector<TargetPiece>& pieces, std::string_view pattern) {
  std::size_t star = pattern.find('*');
  for (TargetPiece& piece : pieces) {
    if (star == kNotFound) return;
    if (piece.wildcard != '*' || piece.number != 0) continue;
    // With the pattern "a**b" and the target "*-*", the second place turns into an empty literal.
    // Otherwise it would use up a text that belongs to a later star.
    if (star > 0 && pattern[star - 1] == '*') piece.wildcard = '\0';
    star = pattern.find('*', star + 1);
  }
}

// Numbered places go first and mark their texts as placed; the plain ones then share out the rest
// in order. With the texts "x" and "y", "{$2*$}-*" gives "y-x".
void fill_places(std::vector<TargetPiece>& pieces, char wildcard, const std::vector<std::string_view>& texts) {
  std::vector<bool> placed(texts.size());
  for (TargetPiece& piece : pieces) {
    if (piece.wildcard != wildcard || piece.number == 0 || piece.number > texts.size()) continue;
    piece.text = texts[piece.number - 1];
    placed[piece.number - 1] = true;
  }
  std::size_t next = 0;
  for (TargetPiece& piece : pieces) {
    if (piece.wildcard != wildcard || piece.number != 0) continue;
    while (next < texts.size() && placed[next]) ++next;
    if (next == texts.size()) return;
    if (!piece.written.starts_with("!!")) piece.text = texts[next];
    ++next;
  }
}

}  // namespace

std::string protect_wildcards(std::string_view text) {
  return with_replaced(text, '?', '*', kLiteralQuestionMark, kLiteralStar);
}
std::string restore_wildcards(std::string_view text) {
  return with_replaced(text, kLiteralQuestionMark, kLiteralStar, '?', '*');
}

WildcardTexts wildcard_texts(std::string_view name, std::string_view pattern, Case letters) {
  WildcardTexts texts;
  const std::vector<std::string_view> segments = split(pattern, "*");
  std::size_t done = 0;
  for (const std::string_view& segment : segments) {
    // Compared by address, since segments can have equal texts; the loop variable must therefore
    // stay a reference.
    const bool first = &segment == &segments.front();
    const bool last = &segment == &segments.back();
    // An empty segment comes from a star at the start or from repeated stars. The last one is
    // still tried: it fits only at the end of name, so a closing star takes all that is left.
    if (segment.empty() && !last) continue;
    const std::size_t marks_before = texts.question_marks.size();
    // Tries the segment at each character from done on. For "r12.txt" and "r*.txt", "r" ends at 1
    // and ".txt" first fits at 3, so the star gets "12".
    for (std::size_t at = done;; at += char_size(name, at)) {
      const std::optional<std::size_t> end = questionmarkreplace(name, at, segment, letters, texts.question_marks);
      // The last segment must also reach the end of name: for "abab" and "a*b", the "b" at 1 is
      // passed over for the one at 3, and the star gets "ba".
      if (end && (!last || end == name.size())) {
        if (!first) texts.stars.push_back(name.substr(done, at - done));
        done = *end;
        break;
      }
      texts.question_marks.resize(marks_before);
      if (at == name.size()) return texts;
    }
  }
  return texts;
}

std::string transtringwildcardto(std::string_view name, std::string_view pattern, std::string_view target,
                                 Case letters) {
  const std::string protected_name = protect_wildcards(name);
  const WildcardTexts texts = wildcard_texts(protected_name, pattern, letters);
  std::vector<TargetPiece> pieces = pieces_of(target);
  // Must come before the stars are filled, because it takes the wildcard away from places that
  // fill_places would otherwise serve.
  drop_places_of_repeated_stars(pieces, pattern);
  fill_places(pieces, '*', texts.stars);
  fill_places(pieces, '?', texts.question_marks);
  std::string filled;
  for (const TargetPiece& piece : pieces) filled += piece.text;
  return restore_wildcards(filled);
}

}  // namespace quarn

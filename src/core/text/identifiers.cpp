/*
 * Recognises, finds and renames names in expressions whose characters take one or two bytes.
 * is_ora_zor1_9 decides by a first byte what belongs to a name, and the whole-word test behind the
 * searches rests on it. A second byte can look like an ASCII sign, so texts are walked forwards by
 * whole characters. Renaming searches a copy with masked literals, but tests and copies from the
 * expression itself.
 */
#include "core/text/identifiers.h"

#include <algorithm>

#include "core/text/literals.h"
#include "core/text/set_references.h"
#include "platform/text/chars.h"
#include "platform/value/decimal.h"

namespace quarn {
namespace {

// Writing the number back must give the same text, which turns away forms such as 01 or 1.0.
bool is_plain_whole_number(std::string_view text) {
  const std::optional<Decimal> number = Decimal::parse(text);
  return number && number->text(0) == text;
}

bool is_whole_word(std::string_view text, std::size_t start, std::size_t size) {
  return !name_character_before(text, start) && !name_character_at(text, start + size);
}

// Whether a name that follows this text is a field of the table itself, and not of some other table.
bool leads_to_own_field(std::string_view before, std::string_view table) {
  if (!before.ends_with('.')) return true;
  const auto behind_operator = [&](std::string_view word) { return ends_with(before, word, Case::Ignore); };
  const auto behind_set = [&](std::string_view name) { return before.ends_with("<<" + std::string(name) + ">>."); };
  // These operators end in a dot as well, but what follows .AND. is a new operand and not a field
  // of some table. An empty table name is skipped, or "<<>>." would count as a match.
  return behind_operator(".AND.") || behind_operator(".OR.") || behind_operator(".NOT.") ||
         behind_set(visible_records_set_name()) || behind_set(current_record_set_name()) ||
         (!table.empty() && behind_set(table));
}

}  // namespace

bool is_ora_zor1_9(char first_byte, NamePosition position) {
  const auto byte = static_cast<unsigned char>(first_byte);
  if (byte >= '0' && byte <= '9') return position == NamePosition::Inside;
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || byte == '_' || byte >= 127;
}

bool name_character_before(std::string_view text, std::size_t at) {
  // The byte before may be the second half of a double-byte character and look like a sign such as
  // "[", so char_start is asked too.
  return at > 0 && (is_ora_zor1_9(text[at - 1]) || char_start(text, at - 1) != at - 1);
}

bool name_character_at(std::string_view text, std::size_t at) { return at < text.size() && is_ora_zor1_9(text[at]); }

bool isvariable(std::string_view text) {
  return !text.empty() && is_ora_zor1_9(text.front(), NamePosition::First) && ratednotzd(text) == 0;
}

bool isvariabledim(std::string_view text) {
  const std::size_t open = find_text(text, "(");
  if (open == kNotFound || !isvariable(text.substr(0, open)) || !text.ends_with(')')) return false;
  // As text ends with a ")" that lies behind the "(", its size is at least open + 2 and the length
  // cannot wrap.
  return std::ranges::all_of(split(text.substr(open + 1, text.size() - open - 2), ","), [](std::string_view subscript) {
    return isvariable(subscript) || is_plain_whole_number(trim(subscript));
  });
}

std::size_t ratednotzd(std::string_view text) {
  // Characters can only be told apart going forwards: start behind the last sign that cannot be a second byte.
  std::size_t at = text.size();
  while (at > 0 && (static_cast<unsigned char>(text[at - 1]) >= 0x40 || is_ora_zor1_9(text[at - 1]))) --at;
  // In a+b[c the walk back stops behind the "+", so the first guess is 2; going forwards, "["
  // raises it to 4.
  std::size_t length = at;
  for (; at < text.size(); at += char_size(text, at)) {
    if (!is_ora_zor1_9(text[at])) length = at + 1;
  }
  return length;
}

bool findzdminsss(std::string_view name, std::string_view expression) {
  // Each step is one character and not the length of the name, so overlapping occurrences are
  // tried too.
  for (std::size_t at = find_text(expression, name); at != kNotFound;
       at = find_text(expression, name, at + char_size(expression, at))) {
    if (is_whole_word(expression, at, name.size())) return true;
  }
  return false;
}

std::string written_name(std::string_view name, std::string_view expression) {
  for (std::size_t at = find_text(expression, name, 0, Case::Ignore); at != kNotFound;
       at = find_text(expression, name, at + char_size(expression, at), Case::Ignore)) {
    if (is_whole_word(expression, at, name.size())) return std::string(expression.substr(at, name.size()));
  }
  return std::string(name);
}

std::string repl_myzdminss(std::string_view expression, std::string_view old_name, std::string_view new_name,
                           std::string_view table) {
  // Each literal is masked at its full length, so a position found in masked holds for expression
  // too. Renaming a to b turns a+"a"+x.a into b+"a"+x.a.
  const std::string masked = transtringto0(expression, " ");
  std::string result;
  std::size_t copied = 0;
  for (std::size_t at = find_text(masked, old_name); at != kNotFound;
       at = find_text(masked, old_name, at + old_name.size())) {
    if (!is_whole_word(expression, at, old_name.size()) || !leads_to_own_field(expression.substr(0, at), table)) {
      continue;
    }
    result.append(expression, copied, at - copied).append(new_name);
    copied = at + old_name.size();
  }
  return result.append(expression, copied);
}

std::string replzdminss(std::string_view expression, std::string_view old_name, std::string_view new_name,
                        std::string_view table) {
  const std::vector<std::string_view> pieces = split(expression, "{{");
  std::string templates_done(pieces.front());
  for (const std::string_view piece : std::span(pieces).subspan(1)) {
    // A piece starts behind the quote that opened the literal, so the mask does not hide the names
    // in its template: renaming a to b turns "x{{a}}" into "x{{b}}". A piece without "}}" is left
    // alone in this pass.
    const std::size_t close = find_last_text(piece, "}}");
    const std::size_t inside = close == kNotFound ? 0 : close;
    templates_done += "{{" + repl_myzdminss(piece.substr(0, inside), old_name, new_name, table);
    templates_done += piece.substr(inside);
  }
  return repl_myzdminss(templates_done, old_name, new_name, table);
}

}  // namespace quarn

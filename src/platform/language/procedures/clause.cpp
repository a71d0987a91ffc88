/*
 * Reads a statement's text one token at a time and hands out keywords, names, operands and comma
 * lists as views of that text. A Clause holds one token of lookahead: accept takes it on a match,
 * and the readers that need a certain token throw a syntax error with the text from there on.
 * Words are compared through spells, so options can be cut just like the leading keyword.
 * Parentheses are counted, so that commas and option words inside them divide nothing.
 */
#include "platform/language/procedures/clause.h"

#include <algorithm>
#include <array>

#include "platform/language/evaluation/failures.h"
#include "platform/text/chars.h"

namespace quarn::language {
namespace {

constexpr std::size_t kShortestCut = 4;

struct Spelling {
  std::string_view word;
  Keyword keyword;
};

// Of two words that can be cut to the same letters, the earlier is meant, unless what follows tells them apart.
constexpr auto kKeywords = std::to_array<Spelling>({
    {"if", Keyword::If},
    {"else", Keyword::Else},
    {"endif", Keyword::EndIf},
    {"case", Keyword::Case},
    {"otherwise", Keyword::Otherwise},
    {"endcase", Keyword::EndCase},
    {"do", Keyword::Do},
    {"enddo", Keyword::EndDo},
    {"for", Keyword::For},
    {"endfor", Keyword::EndFor},
    {"next", Keyword::EndFor},
    {"scan", Keyword::Scan},
    {"endscan", Keyword::EndScan},
    {"exit", Keyword::Exit},
    {"loop", Keyword::Loop},
    {"function", Keyword::Function},
    {"procedure", Keyword::Function},
    {"endfunc", Keyword::EndFunction},
    {"endproc", Keyword::EndFunction},
    {"parameters", Keyword::Parameters},
    {"lparameters", Keyword::LocalParameters},
    {"return", Keyword::Return},
    {"locate", Keyword::Locate},
    {"local", Keyword::Local},
    {"private", Keyword::Private},
    {"public", Keyword::Public},
    {"dimension", Keyword::Dimension},
    {"store", Keyword::Store},
    {"release", Keyword::Release},
    {"display", Keyword::Display},
    {"list", Keyword::List},
    {"use", Keyword::Use},
    {"select", Keyword::Select},
    {"go", Keyword::Go},
    {"goto", Keyword::Go},
    {"skip", Keyword::Skip},
});

// A name of four or more letters is compared with as many letters of the word: "endi" passes for
// "endif", while "end" is compared with the whole word and fails.
bool spells(const Token& token, std::string_view word) {
  const bool may_be_cut = token.kind == TokenKind::Name && token.text.size() >= kShortestCut;
  return token.is(may_be_cut ? word.substr(0, token.text.size()) : word);
}

// Whether "=" follows the name, or one of its elements.
bool is_assigned_to(std::string_view text, const Token& name) {
  const Token next = next_token(text, name.end());
  if (next.is("=")) return true;
  // These may well be followed by "(a)=b".
  if (spells(name, "if") || spells(name, "case") || spells(name, "return")) return false;
  // For "list(2)=5" the search for "=" goes on after the ")", so the line is an assignment and not
  // a listing.
  const std::size_t end = group_end(text, next);
  return end != kNotFound && next_token(text, end).is("=");
}

// Whether a cut "locate" is followed by what only "local" takes.
bool declares_locals(const Token& keyword, const Token& next) {
  const auto spelled = [&](std::string_view option) { return spells(next, option); };
  // "loca x" finds "locate" first in the table and becomes local here, but "loca for x=1" stays a
  // locate, and so does "loca" alone.
  return spells(keyword, "local") && next.kind == TokenKind::Name &&
         std::ranges::none_of(std::array{"for", "while", "all", "rest"}, spelled);
}

}  // namespace

bool Clause::accept(std::string_view word) {
  if (!spells(token_, word)) return false;
  move_to(token_.end());
  return true;
}

void Clause::expect(std::string_view word) {
  if (!accept(word)) throw syntax_error(text_.substr(token_.position));
}

void Clause::expect_end() const {
  if (!at_end()) throw syntax_error(text_.substr(token_.position));
}

std::string_view Clause::name() {
  if (token_.kind != TokenKind::Name) throw syntax_error(text_.substr(token_.position));
  const std::string_view name = token_.text;
  move_to(token_.end());
  return name;
}

Keyword Clause::keyword() {
  const auto found = std::ranges::find_if(kKeywords, [&](const Spelling& entry) { return spells(token_, entry.word); });
  // Nothing has been taken yet when this gives None, so the clause still stands at the start of
  // the statement.
  if (found == kKeywords.end() || is_assigned_to(text_, token_)) return Keyword::None;
  // move_to replaces token_, and declares_locals needs both this word and the one after it.
  const Token word = token_;
  move_to(word.end());
  if (found->keyword == Keyword::Locate && declares_locals(word, token_)) return Keyword::Local;
  if (found->keyword == Keyword::Do && accept("case")) return Keyword::DoCase;
  if (found->keyword == Keyword::Do && accept("while")) return Keyword::DoWhile;
  return found->keyword;
}

std::string_view Clause::until(std::initializer_list<std::string_view> words) {
  const std::size_t begin = token_.position;
  std::size_t end = begin;
  // The end moves only with tokens that are taken, so blanks before the stop word are left out: "a
  // , b" up to "," gives "a".
  for (int depth = 0; !at_end(); move_to(end)) {
    if (depth == 0 && std::ranges::any_of(words, [&](std::string_view word) { return spells(token_, word); })) break;
    depth += token_.is("(") - token_.is(")");
    end = token_.end();
  }
  return text_.substr(begin, end - begin);
}

std::string_view Clause::operand() {
  const std::size_t begin = token_.position;
  std::size_t end = token_.kind == TokenKind::Text ? token_.end() : group_end(text_, token_);
  // Bare text such as data\x.dbf runs to the next blank, whatever tokens it is made of. So does a
  // parenthesis that is never closed.
  if (end == kNotFound) end = std::min(find_any(text_, " \t", begin), text_.size());
  move_to(end);
  return text_.substr(begin, end - begin);
}

Keyword leading_keyword(std::string_view statement) { return Clause(statement).keyword(); }

std::vector<std::string_view> comma_items(std::string_view text) {
  Clause clause(text);
  std::vector<std::string_view> items;
  if (clause.at_end()) return items;
  do {
    // Empty pieces are kept: "a,,b" gives three, the middle one empty.
    items.push_back(clause.until({","}));
  } while (clause.accept(","));
  return items;
}

std::size_t group_end(std::string_view text, const Token& opening) {
  // A bracketed group arrives as a single Text token, so its end is the token's end. A text in
  // other quotes opens no group.
  if (opening.kind == TokenKind::Text && opening.text.starts_with('[')) return opening.end();
  if (!opening.is("(")) return kNotFound;
  int depth = 0;
  for (Token token = opening; token.kind != TokenKind::End; token = next_token(text, token.end())) {
    depth += token.is("(") - token.is(")");
    if (depth == 0) return token.end();
  }
  return kNotFound;
}

}  // namespace quarn::language

#include "platform/language/procedures/source_lines.h"

#include <unordered_map>

#include "platform/language/procedures/clause.h"
#include "platform/text/chars.h"

namespace quarn::language {
namespace {

// Names that are defined by each other can double a line again and again; beyond this growth they stay as they are.
constexpr std::size_t kMaxGrowth = 1 << 16;

class Defines {
 public:
  // Whether the line is a well-formed #define, which is then remembered.
  bool take(std::string_view line) {
    Clause clause(line);
    if (!clause.accept("#") || !clause.accept("define") || clause.peek().kind != TokenKind::Name) return false;
    const std::string name = lower(clause.name());
    replacements_[name] = applied_to(clause.rest());
    return true;
  }

  std::string applied_to(std::string_view line) const {
    if (replacements_.empty()) return std::string(line);
    std::string result;
    std::size_t done = 0;
    for (const Token& token : tokenize(line)) {
      if (token.kind != TokenKind::Name || result.size() > done + kMaxGrowth) continue;
      const auto found = replacements_.find(lower(token.text));
      if (found == replacements_.end()) continue;
      result.append(line.substr(done, token.position - done)).append(found->second);
      done = token.end();
    }
    return result.append(line.substr(done));
  }

 private:
  std::unordered_map<std::string, std::string> replacements_;
};

// Cuts off a comment and trailing blanks. from is the start of a token; so is the result, that of the last token.
std::size_t drop_comment(std::string& text, std::size_t from) {
  Token token = next_token(text, from);
  for (; token.kind != TokenKind::End; token = next_token(text, token.end())) {
    if (text.compare(token.position, 2, "&&") == 0) break;
    from = token.position;
  }
  text.resize(token.position);
  text.resize(text.find_last_not_of(" \t") + 1);
  return from;
}

// What follows the ")" of a function's head is its help text, which need not obey any rule.
std::string_view without_help_text(std::string_view line) {
  const Keyword keyword = leading_keyword(line);
  const std::size_t closing = keyword == Keyword::Function ? find_any(line, ")") : kNotFound;
  return closing == kNotFound ? line : line.substr(0, closing + 1);
}

// The statement that begins on lines[index]; moves index to its last line.
std::string joined_statement(const std::vector<std::string_view>& lines, std::size_t& index) {
  const Token first = next_token(lines[index], 0);
  if (first.text.starts_with('*')) return {};
  std::string text(without_help_text(lines[index].substr(first.position)));
  std::size_t last_token = drop_comment(text, 0);
  while (text.ends_with(';') && index + 1 < lines.size()) {
    text.back() = ' ';
    text += lines[++index];
    last_token = drop_comment(text, last_token);
  }
  return text;
}

}  // namespace

std::vector<SourceLine> source_lines(std::string_view source) {
  const std::vector<std::string_view> lines = split_lines(source);
  std::vector<SourceLine> statements;
  Defines defines;
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const std::size_t number = index + 1;
    const std::string written = joined_statement(lines, index);
    if (defines.take(written)) continue;
    std::string text = defines.applied_to(written);
    if (!is_blank(text)) statements.push_back({number, std::move(text)});
  }
  return statements;
}

}  // namespace quarn::language

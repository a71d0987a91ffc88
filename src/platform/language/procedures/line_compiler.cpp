/*
 * Builds the Action for one line, or for the head of a loop together with its body. compile_line
 * looks for a substitution first, then for a keyword, and passes the text to with_keyword or
 * without_keyword. The readers for single statements share one Clause, and each takes its own part
 * of it. Expressions become Operands, which are parsed on the spot unless they hold a
 * substitution, so a malformed one throws while the line is compiled.
 */
#include "platform/language/procedures/line_compiler.h"

#include "platform/language/evaluation/failures.h"
#include "platform/language/procedures/substitution.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn::language {
namespace {

Error unknown_statement() { return {ErrorCode::UnknownStatement, "不能识别的语句"_gbk}; }

Error misplaced_statement() { return {ErrorCode::Syntax, "语法错误:该语句不在与之配对的结构中"_gbk}; }

Target target(std::string_view text) {
  Clause clause(text);
  Target result{std::string(clause.name())};
  // "m.total" names the variable total; an "m" with no point after it is a variable of that name.
  if (equal_ignoring_case(result.name, "m") && clause.accept(".")) result.name = clause.name();
  if (const std::size_t end = group_end(text, clause.peek()); end != kNotFound) {
    const std::string_view group = clause.operand();
    // Cuts off the brackets: "(2,3)" leaves "2,3", which makes two subscripts.
    result.subscripts = operands(group.substr(1, group.size() - 2));
    if (result.subscripts.empty()) throw syntax_error(group);
  }
  clause.expect_end();
  return result;
}

std::vector<Target> targets(std::string_view list) {
  std::vector<Target> result;
  for (const std::string_view item : comma_items(list)) result.push_back(target(item));
  if (result.empty()) throw syntax_error(list);
  return result;
}

std::optional<Operand> optional_operand(std::string_view text) {
  return text.empty() ? std::nullopt : std::optional(Operand(text));
}

bool is_call(std::string_view text) {
  const Token name = next_token(text, 0);
  const Token opening = next_token(text, name.end());
  if (name.kind != TokenKind::Name || !opening.is("(")) return false;
  const std::size_t end = group_end(text, opening);
  // In "a(1)=2" text follows the group, so it is no call. A group that is never closed counts as
  // one, so that it is reported as a syntax error and not as an unknown statement.
  return end == kNotFound || is_blank(text.substr(end));
}

Action without_keyword(std::string_view text) {
  Clause clause(text);
  if (clause.accept("?")) {
    const bool ends_line = !clause.accept("?");
    return Print{operands(clause.rest()), ends_line};
  }
  if (clause.accept("=")) return Evaluation{Operand(clause.rest())};
  if (is_call(text)) return Evaluation{Operand(text)};
  // The first "=" outside parentheses divides the line, so "a(b=1)=c=d" assigns the value of c=d
  // to a(b=1).
  const std::string_view left = clause.until({"="});
  if (!clause.accept("=")) throw unknown_statement();
  return Assignment{{target(left)}, Operand(clause.rest())};
}

// "do f with a,b+1" is the call f(@a,b+1).
Action procedure_call(Clause& clause) {
  const std::string name(clause.name());
  std::vector<std::string> arguments;
  if (clause.accept("with")) {
    for (const std::string_view item : comma_items(clause.rest())) {
      arguments.push_back((is_name(item) ? "@" : "") + std::string(item));
    }
  }
  return Evaluation{Operand(name + "(" + join(arguments, ",") + ")")};
}

Action store(Clause& clause) {
  Operand value(clause.until({"to"}));
  clause.expect("to");
  return Assignment{targets(clause.rest()), std::move(value)};
}

Action declaration(Clause& clause, std::optional<Visibility> visibility) {
  Clause after_word = clause;
  // Tried on a copy, because "array" may itself be the variable: "local array a(3)" declares a,
  // but "local array(3)" declares array.
  if (after_word.accept("array") && after_word.peek().kind == TokenKind::Name) clause = after_word;
  return Declaration{visibility, targets(clause.rest())};
}

std::string_view until_next_option(Clause& clause) { return clause.until({"all", "rest", "for", "while", "off"}); }

// Takes one of the options that choose records; false when the next word is none of them.
bool take_range_option(Clause& clause, Range& range) {
  if (clause.accept("for")) {
    range.for_condition.emplace(until_next_option(clause));
  } else if (clause.accept("while")) {
    range.while_condition.emplace(until_next_option(clause));
    // A while condition starts at the current record, just as rest does, even if "all" is written
    // too.
    range.from_top = false;
  } else if (clause.accept("rest")) {
    range.from_top = false;
  } else {
    // "all" is taken without setting anything, so it doesn't undo a rest or while before it.
    return clause.accept("all");
  }
  return true;
}

Range record_range(Clause& clause) {
  Range range;
  while (take_range_option(clause, range)) continue;
  return range;
}

Action listing(Clause& clause, bool has_range) {
  Listing result;
  Range range;
  while (!clause.at_end()) {
    if (take_range_option(clause, range)) {
      has_range = true;
    } else if (clause.accept("off")) {
      result.record_numbers = false;
    } else {
      clause.accept("fields");
      // Each pass must take something. A word that until_next_option stops at has to be accepted
      // by one of the branches above, or this one would take nothing and the loop would never end.
      result.columns = operands(until_next_option(clause));
    }
  }
  // Display without any range option leaves the range unset; list sets it even then, as its
  // has_range comes in true.
  if (has_range) result.range = std::move(range);
  return result;
}

// A file name or an alias: written bare, in quotes, or as an expression in parentheses.
Operand name_operand(Clause& clause) {
  const bool bare = clause.peek().kind != TokenKind::Text && !clause.peek().is("(");
  const std::string_view written = clause.operand();
  if (written.empty()) throw syntax_error(written);
  // A bare word must become a string literal, or orders would be read as a variable. The other
  // forms are expressions already.
  return Operand(bare ? to_literal(written) : std::string(written));
}

Action use(Clause& clause) {
  Use result;
  Clause after_word = clause;
  // "use" and "use in 2" name no file and only close, but in "use in.dbf" the point shows that
  // "in" begins the file name.
  const bool only_closes = clause.at_end() || (after_word.accept("in") && !after_word.peek().is("."));
  if (!only_closes) result.file = name_operand(clause);
  // Options come in any order. The first word that is none of them ends the loop and is left for
  // compile_line to refuse.
  for (;;) {
    if (clause.accept("alias")) {
      result.alias = name_operand(clause);
    } else if (clause.accept("in")) {
      result.work_area = name_operand(clause);
    } else if (!clause.accept("shared") && !clause.accept("exclusive") && !clause.accept("again")) {
      // No statement writes to a table, so the way of opening makes no difference.
      return result;
    }
  }
}

Action go(Clause& clause) {
  if (clause.accept("top")) return Go{Go::Place::Top};
  if (clause.accept("bottom")) return Go{Go::Place::Bottom};
  return Go{Go::Place::Record, Operand(clause.rest())};
}

Action loop_jump(Flow flow, bool in_loop) {
  if (!in_loop) throw misplaced_statement();
  return Jump{flow};
}

Action with_keyword(Keyword keyword, Clause& clause, bool in_loop) {
  switch (keyword) {
    case Keyword::Do:
      return procedure_call(clause);
    case Keyword::Exit:
      return loop_jump(Flow::Exit, in_loop);
    case Keyword::Loop:
      return loop_jump(Flow::Loop, in_loop);
    case Keyword::Return:
      return Jump{Flow::Return, optional_operand(clause.rest())};
    case Keyword::Parameters:
      return Parameters{Visibility::Private, compile_names(clause.rest())};
    case Keyword::LocalParameters:
      return Parameters{Visibility::Local, compile_names(clause.rest())};
    case Keyword::Local:
      return declaration(clause, Visibility::Local);
    case Keyword::Private:
      return declaration(clause, Visibility::Private);
    case Keyword::Public:
      return declaration(clause, Visibility::Public);
    case Keyword::Dimension:
      return declaration(clause, std::nullopt);
    case Keyword::Store:
      return store(clause);
    case Keyword::Release:
      return Release{compile_names(clause.rest())};
    case Keyword::Display:
      return listing(clause, false);
    case Keyword::List:
      return listing(clause, true);
    case Keyword::Use:
      return use(clause);
    case Keyword::Select:
      return Select{name_operand(clause)};
    case Keyword::Go:
      return go(clause);
    case Keyword::Skip:
      return Go{Go::Place::Relative, Operand(clause.at_end() ? "1" : clause.rest())};
    case Keyword::Locate:
      return Locate{record_range(clause)};
    default:
      // Reached by words that belong to a block, such as a lone "endif" or "else".
      throw misplaced_statement();
  }
}

Action for_loop(Clause& clause, Block body) {
  std::string counter(clause.name());
  clause.expect("=");
  Operand first(clause.until({"to"}));
  clause.expect("to");
  Operand last(clause.until({"step"}));
  Operand step(clause.accept("step") ? clause.rest() : "1");
  return ForLoop{std::move(counter), std::move(first), std::move(last), std::move(step), std::move(body)};
}

}  // namespace

Action compile_line(std::string_view text, bool in_loop) {
  // Comes before the keyword is read, since the substitution may supply that very word. in_loop is
  // kept because the text alone can't tell it later.
  if (has_substitution(text)) return Deferred{in_loop};
  Clause clause(text);
  const Keyword keyword = clause.keyword();
  if (keyword == Keyword::None) return without_keyword(text);
  Action action = with_keyword(keyword, clause, in_loop);
  // Refuses what the keyword's reader left over, as in "exit now".
  clause.expect_end();
  return action;
}

Action compile_loop(std::string_view head, Block body) {
  Clause clause(head);
  const Keyword keyword = clause.keyword();
  if (keyword == Keyword::DoWhile) return WhileLoop{Operand(clause.rest()), std::move(body)};
  if (keyword == Keyword::For) return for_loop(clause, std::move(body));
  Range range = record_range(clause);
  clause.expect_end();
  return ScanLoop{std::move(range), std::move(body)};
}

// An empty list is no error here, unlike in targets, so that "function f()" can have no
// parameters.
std::vector<std::string> compile_names(std::string_view list) {
  std::vector<std::string> names;
  for (const std::string_view item : comma_items(list)) {
    if (!is_name(item)) throw syntax_error(item);
    names.emplace_back(item);
  }
  return names;
}

}  // namespace quarn::language

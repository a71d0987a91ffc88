/*
 * Turns source lines into a tree of statements in one pass, moving next_ forward over lines_. The
 * main body is read first, then one routine after another; statement picks the reader for a block
 * or hands a single line to compile_line. Blocks call statement again for their bodies and stop
 * before the line that ends them, which closed then takes. An Error doesn't stop the pass: it is
 * listed in code_.errors and a Failure takes the statement's place.
 */
#include "platform/language/procedures/compiler.h"

#include <algorithm>

#include "platform/language/evaluation/failures.h"
#include "platform/language/procedures/line_compiler.h"
#include "platform/language/procedures/source_lines.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn::language {
namespace {

Error missing_end(std::string_view word) {
  return {ErrorCode::Syntax, "语法错误:缺少与之配对的"_gbk + std::string(word)};
}

class Compiler {
 public:
  explicit Compiler(std::string_view source) : lines_(source_lines(source)) {}

  CompiledCode compile() && {
    code_.main.body = routine_body();
    while (!at_end()) {
      if (next_keyword() == Keyword::Function) {
        add_routine();
      } else {
        // An "endfunc" ends even the main body, so lines between it and the next function line end
        // up here.
        list_error(take(), {ErrorCode::Syntax, "语法错误:该语句不属于任何函数或过程"_gbk});
      }
    }
    std::ranges::stable_sort(code_.errors, {}, &CompileError::line);
    return std::move(code_);
  }

 private:
  // Where a block stands.
  struct Nesting {
    int depth = 0;
    bool in_loop = false;
  };

  // The first of two routines of one name is the one that is called.
  void add_routine() {
    const SourceLine& head = take();
    Routine routine;
    // The name is set before the parameters are read, so "function f(a" still stores f, with a
    // Failure as its first statement.
    Statement entry = guarded(head, [&] { return routine_head(head.text, routine); });
    routine.body = routine_body();
    // The parameters must come first, so that they are set up before the body uses them.
    routine.body.insert(routine.body.begin(), std::move(entry));
    code_.routines.try_emplace(lower(routine.name), std::move(routine));
  }

  static Action routine_head(std::string_view text, Routine& routine) {
    Clause clause(text);
    clause.keyword();
    routine.name = clause.name();
    if (clause.at_end()) return Parameters{};
    clause.expect("(");
    Parameters parameters{Visibility::Local, compile_names(clause.until({")"}))};
    clause.expect(")");
    return parameters;
  }

  Block routine_body() {
    // Outside a for loop, "endf" is short for endfunc.
    const auto at_short_end = [this] { return equal_ignoring_case(lines_[next_].text, "endf"); };
    Block body;
    while (!at_routine_end() && !at_short_end()) body.push_back(statement({}));
    // The ender belongs to this routine, but a function line is the head of the next one and is
    // left for compile.
    if (!at_end() && next_keyword() != Keyword::Function) take();
    return body;
  }

  Block block(std::initializer_list<Keyword> enders, Nesting outer) {
    const Nesting inner{outer.depth + 1, outer.in_loop};
    Block body;
    // Giving up the rest of the routine makes all the enclosing blocks fail.
    if (inner.depth > kMaxNesting) {
      while (!at_routine_end()) take();
    }
    while (!at_routine_end() && std::ranges::count(enders, next_keyword()) == 0) body.push_back(statement(inner));
    // The ender is still the next line, since the caller has to see which one it was.
    return body;
  }

  Statement statement(Nesting nesting) {
    // Must be read before take, which moves on to the next line.
    const Keyword keyword = next_keyword();
    const SourceLine& line = take();
    switch (keyword) {
      case Keyword::If:
        return if_statement(line, nesting);
      case Keyword::DoCase:
        return case_statement(line, nesting);
      case Keyword::DoWhile:
        return loop(line, Keyword::EndDo, "enddo", nesting);
      case Keyword::For:
        return loop(line, Keyword::EndFor, "endfor", nesting);
      case Keyword::Scan:
        return loop(line, Keyword::EndScan, "endscan", nesting);
      default:
        return guarded(line, [&] { return compile_line(line.text, nesting.in_loop); });
    }
  }

  Statement if_statement(const SourceLine& head, Nesting nesting) {
    Choice choice;
    choice.branches.push_back(branch(head, {Keyword::Else, Keyword::EndIf}, nesting));
    // Only endif can end this branch, so a second else is compiled as a statement in it and listed
    // as misplaced.
    if (next_keyword() == Keyword::Else) choice.branches.push_back(branch(take(), {Keyword::EndIf}, nesting));
    return closed(head, Keyword::EndIf, "endif", [&] { return std::move(choice); });
  }

  Statement case_statement(const SourceLine& head, Nesting nesting) {
    const auto enders = {Keyword::Case, Keyword::Otherwise, Keyword::EndCase};
    // Lines before the first case are compiled for their own errors, and then make the whole
    // statement fail below.
    const bool stray_statements = !block(enders, nesting).empty();
    Choice choice;
    while (next_keyword() == Keyword::Case) choice.branches.push_back(branch(take(), enders, nesting));
    if (next_keyword() == Keyword::Otherwise) choice.branches.push_back(branch(take(), {Keyword::EndCase}, nesting));
    return closed(head, Keyword::EndCase, "endcase", [&] {
      if (stray_statements) throw missing_end("case");
      return std::move(choice);
    });
  }

  // A branch with a bad condition is always taken, and raises that error in place of its body.
  Branch branch(const SourceLine& head, std::initializer_list<Keyword> enders, Nesting nesting) {
    Branch result{.text = head.text, .line = head.number, .body = block(enders, nesting)};
    Clause clause(head.text);
    const Keyword keyword = clause.keyword();
    try {
      if (keyword == Keyword::If || keyword == Keyword::Case) result.condition.emplace(clause.rest());
      // "else if" must not pass for a plain else.
      if (clause.peek().is("if")) clause.expect_end();
    } catch (const Error& error) {
      // The condition stays unset, which is what makes the branch taken. Errors found in the lost
      // body remain listed.
      result.body = {failure(head, error)};
    }
    return result;
  }

  Statement loop(const SourceLine& head, Keyword ender, std::string_view ender_word, Nesting nesting) {
    // The depth is passed on unchanged because block adds the one level. in_loop is inherited by
    // nested blocks, so exit may stand in an if inside the loop.
    Block body = block({ender}, {nesting.depth, true});
    return closed(head, ender, ender_word, [&] { return compile_loop(head.text, std::move(body)); });
  }

  // Takes the line that ends a block, ignoring any text after its keyword.
  template <typename Make>
  Statement closed(const SourceLine& head, Keyword ender, std::string_view ender_word, Make make) {
    // Blocks run on to an ender or to the end of the routine, so another line here means that the
    // routine has ended. It isn't taken, and the enclosing blocks meet it too.
    if (next_keyword() != ender) return failure(head, missing_end(ender_word));
    take();
    return guarded(head, make);
  }

  template <typename Make>
  Statement guarded(const SourceLine& line, Make make) {
    try {
      Action action = make();
      return {line.text, std::move(action), line.number};
    } catch (const Error& error) {
      return failure(line, error);
    }
  }

  Statement failure(const SourceLine& line, const Error& error) {
    list_error(line, error);
    return {line.text, Failure{error}, line.number};
  }

  void list_error(const SourceLine& line, const Error& error) {
    code_.errors.push_back({line.number, line.text, error.text()});
  }

  bool at_end() const { return next_ == lines_.size(); }
  Keyword next_keyword() const { return at_end() ? Keyword::None : leading_keyword(lines_[next_].text); }
  bool at_routine_end() const {
    const Keyword keyword = next_keyword();
    return at_end() || keyword == Keyword::Function || keyword == Keyword::EndFunction;
  }
  // Needs a line to be left. The reference stays valid because lines_ never changes.
  const SourceLine& take() { return lines_[next_++]; }

  const std::vector<SourceLine> lines_;
  std::size_t next_ = 0;
  CompiledCode code_;
};

}  // namespace

CompiledCode compile(std::string_view source) { return Compiler(source).compile(); }

}  // namespace quarn::language

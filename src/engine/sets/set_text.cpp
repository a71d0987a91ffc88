/*
 * Turns the text of an expression into a prepared form, in which record-set brackets are single
 * mask bytes, and takes that form apart again. Preparing has a fixed order: definitions and
 * references are replaced first, brackets are masked next, and conditions are joined last, because
 * the joining tells table names by their masks. operand_at, parenthesis_end and innermost_operands
 * then work on prepared text by position. The views they hand out point into that text, so it must
 * outlive them.
 */
#include "engine/sets/set_text.h"

#include "core/text/scanning.h"
#include "core/text/set_references.h"
#include "engine/library/expansion.h"
#include "engine/sets/operand.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// Evaluating takes a few stack frames for each level of brackets.
constexpr int kMaxSetDepth = 250;

[[noreturn]] void throw_unbalanced(std::string_view text) {
  throw Error(ErrorCode::Syntax, "记录集表达式非法：括号不配对:"_gbk + unmask_set_brackets(text));
}

void check_depth(std::string_view masked) {
  int depth = 0;
  for (const char byte : masked) {
    // The 250th level still passes and the 251st throws. A bracket left open raises no error here;
    // operand_at reports it.
    depth += (byte == kSetOpenMask) - (byte == kSetCloseMask);
    if (depth > kMaxSetDepth) throw Error(ErrorCode::TooDeep, "记录集表达式非法：嵌套层次太多"_gbk);
  }
}

// The record number of the editor's current record is its row number in the editor, which it carries in a field.
std::string with_current_row_number(std::string_view text) {
  const std::string current_record = "<<" + current_record_set_name() + ">>.";
  return replace_all(text, current_record + record_number_field(), current_record + "_____r_e_c");
}

// The position behind the operand at `at` when that is a table's name, in which parentheses mean nothing.
std::size_t table_name_end(std::string_view masked, std::size_t at) {
  if (masked[at] != kSetOpenMask) return kNotFound;
  // The next mask of either kind decides: a closing one means that nothing is nested here, so this
  // is a name, while an opening one means an expression, whose parentheses count.
  const std::size_t next = find_any(masked, std::string{kSetOpenMask, kSetCloseMask}, at + 1);
  return next != kNotFound && masked[next] == kSetCloseMask ? next + 1 : kNotFound;
}

// (a)(b)(c) becomes ((a) AND (b) AND (c)).
std::string join_conditions(std::string_view masked) {
  struct Group {
    std::size_t start;  // in the result
    bool joined = false;
  };
  std::vector<Group> open;
  std::string result;
  SpanScanner scanner(masked);
  for (std::size_t at = 0, next = 0; at < masked.size(); at = next) {
    // Table names and literals are copied in one step, so that parentheses inside them neither
    // open a group nor get an AND.
    next = table_name_end(masked, at);
    if (next == kNotFound) next = scanner.skip_literal(at);
    if (masked[at] == '(') open.push_back({result.size()});
    result += masked.substr(at, next - at);
    if (masked[at] != ')' || open.empty()) continue;
    // In (a)(b), the first ")" appends " AND (" and steps over the "(" behind it, so both share
    // one group. The second has no "(" behind it and wraps the marked group as ((a) AND (b)). A
    // blank between the two conditions keeps them apart.
    if (masked.substr(next).starts_with('(')) {
      open.back().joined = true;
      result += " AND (";
      ++next;
      continue;
    }
    // The insertion does not move the starts of groups that are still open, since those lie
    // further left.
    if (open.back().joined) result.insert(open.back().start, "(").append(")");
    open.pop_back();
  }
  return result;
}

}  // namespace

std::string with_main_folder(std::string_view text, const Path& folder) {
  return replace_all(text, "_主文件所在路径\\"_gbk, folder.text() + "/");
}

std::string prepare_set_text(Engine& engine, std::string_view text) {
  std::string prepared = with_current_row_number(jljreferreplace(text));
  if (contains(prepared, "[条件."_gbk) || contains(prepared, "<<记录集."_gbk)) {
    // An expanded definition may bring in references of its own, so they are replaced once more in
    // the result.
    prepared = jljreferreplace(extendcondi(engine.definitions(), engine.host(), prepared, editor_set_names(engine)));
  }
  if (const CurrentEditor* editor = engine.current_editor()) {
    prepared = with_main_folder(prepared, editor->edited_file().parent());
  }
  prepared = mask_set_brackets(prepared);
  // Evaluated operands get the masks of record sets, so the depth check and the joining need to
  // know one pair only.
  prepared = sstrtran(prepared, std::string{kEvaluatedOpen}, std::string{kSetOpenMask});
  prepared = sstrtran(prepared, std::string{kEvaluatedClose}, std::string{kSetCloseMask});
  check_depth(prepared);
  return join_conditions(prepared);
}

std::string prepare_set_text(Engine& engine, std::string_view text, const Linking& linking) {
  const CurrentEditor* editor = linking.current_row ? engine.current_editor() : nullptr;
  return prepare_set_text(engine, editor ? editor->at_current_row(text) : std::string(text));
}

OperandText operand_at(std::string_view text, std::size_t at) {
  std::size_t close = at;
  // Depth starts at 1 for the mask at `at`, which must be an opening one. With [ and ] for the
  // masks, [a[b]](c) read from 0 gives close 5, the inside a[b], the condition (c) and the end 9.
  for (int depth = 1; depth > 0;) {
    if (++close == text.size()) throw_unbalanced(text);
    depth += (text[close] == kSetOpenMask) - (text[close] == kSetCloseMask);
  }
  const std::size_t behind = close + 1;
  const std::size_t end = text.substr(behind).starts_with('(') ? parenthesis_end(text, behind) : behind;
  return {text.substr(at + 1, close - at - 1), text.substr(behind, end - behind), end};
}

std::size_t parenthesis_end(std::string_view text, std::size_t at) {
  SpanScanner scanner(text);
  int depth = 0;
  for (std::size_t next = at; at < text.size(); at = next) {
    next = table_name_end(text, at);
    if (next == kNotFound) next = scanner.skip_literal(at);
    // The parenthesis at `at` raises depth to 1, so the first return to 0 is at its partner.
    depth += (text[at] == '(') - (text[at] == ')');
    if (depth == 0) return next;
  }
  throw_unbalanced(text);
}

std::string stand_in_table(std::size_t n) { return "<<" + std::string(n, ' ') + ">>"; }

bool holds_stand_in_table(std::string_view text) {
  const std::string unmasked = unmask_set_brackets(text);
  for (std::size_t at = unmasked.find("<<"); at != kNotFound; at = unmasked.find("<<", at + 2)) {
    const std::size_t close = unmasked.find_first_not_of(' ', at + 2);
    if (close != kNotFound && unmasked.compare(close, 2, ">>") == 0) return true;
  }
  return false;
}

std::string written_set(std::string_view inside) { return "<<" + unmask_set_brackets(inside) + ">>"; }

std::string as_written(std::string_view text) {
  std::string written;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char byte = text[at];
    if (byte == kSetOpenMask || byte == kEvaluatedOpen) {
      written += "<<";
      if (byte == kEvaluatedOpen && stands_at(text, at + 1, {&kSingleRecordMark, 1})) ++at;
    } else if (byte == kSetCloseMask || byte == kEvaluatedClose) {
      written += ">>";
    } else {
      written += byte;
    }
  }
  return written;
}

std::vector<std::string_view> innermost_operands(std::string_view text) {
  std::vector<std::string_view> operands;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const std::size_t end = table_name_end(text, at);
    if (end != kNotFound) operands.push_back(text.substr(at + 1, end - at - 2));
  }
  return operands;
}

}  // namespace quarn

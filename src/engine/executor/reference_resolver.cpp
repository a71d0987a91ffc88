/*
 * Rewrites a prepared text from left to right: resolve points rest_ at it, and next_piece takes
 * one construct off the front and returns what replaces it. Record sets are opened by related and
 * lead the set chained behind them, while extended fields, templates and computed expressions
 * become one-column tables attached to their owner. opened_ and checked_sets_ outlast a call of
 * resolve, so later texts reuse cursors opened for earlier ones. rest_, keys_ and prepared_ are
 * views of the caller's text, which must live through the call.
 */
#include "engine/executor/reference_resolver.h"

#include "core/context.h"
#include "core/text/identifiers.h"
#include "core/text/scanning.h"
#include "core/text/set_references.h"
#include "engine/evaluation.h"
#include "engine/executor/selection.h"
#include "engine/executor/template_string.h"
#include "engine/expression_list.h"
#include "engine/extended_fields.h"
#include "engine/failure.h"
#include "engine/sets/evaluator.h"
#include "engine/sets/set_text.h"
#include "engine/string_lists.h"
#include "engine/table_union.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

const std::string kComputedField = "_lszd0";
const std::string kExtendedField = "_fzzd";
const std::string kTemplateField = "_exp0318";
const std::string kChainedSet{'.', kSetOpenMask};
const std::string kRowNumberField = "_ROWNUMBER";
// The editor's row number, and the mark that may stand before it.
constexpr std::string_view kRowNumber = "positiondbf2.position";
constexpr std::string_view kPositionMark = "\x07";

const std::string& extended_field_start() { return "[字段."_gbk; }

std::size_t name_size(std::string_view text) {
  std::size_t size = 0;
  while (size < text.size() && name_character_at(text, size)) size += char_size(text, size);
  return size;
}

// The list's items are computed into columns beside the records' fields. A table too full for them keeps only the
// fields that the list names.
Table with_room_for_items(Table records, std::string_view list) {
  // An item may bring an appearance column besides its own, and template_texts may add the row
  // numbers, so three items ask for 2 * 3 + 2 = 8 free fields.
  const std::size_t needed = 2 * split_top_level(list).size() + 2;
  if (records.column_count() + needed <= kMaxFields) return records;
  // Runs from the last field down, because dropping one shifts those behind it. The test is for a
  // substring, so a field whose name is part of a longer word in the list stays too.
  for (std::size_t field = records.column_count(); field-- > 0;) {
    if (!contains(list, records.field(field).name, Case::Ignore)) records.drop_column(field);
  }
  return records;
}

// A list is computed in a scope of its own, so the editor's row numbers go with it as a field. A text with a part
// that cannot be computed would be another text, so it fails as a whole.
std::optional<ListTable> template_texts(const RelatedScope& scope, std::string list) {
  Table records = with_room_for_items(scope.table(), list);
  const Table* row_numbers = scope.linking().positiondbf2;
  if (row_numbers && contains(list, kRowNumber)) {
    put_column(records, row_numbers->column(0).renamed(kRowNumberField));
    list = replace_all(list, kRowNumber, kRowNumberField);
  }
  return strtosjk(scope.engine(), records, list,
                  {.columns = ListColumns::PackedMemo, .joined_name = kTemplateField, .every_item = true});
}

}  // namespace

std::string ReferenceResolver::resolve_condition(std::string_view prepared, std::string_view keys,
                                                 std::string_view statement) {
  // template_string reads statement_ when a template fails, so it must be set before resolve
  // starts.
  statement_ = statement;
  std::string resolved = resolve(prepared, keys);
  statement_ = {};
  return resolved;
}

std::string ReferenceResolver::resolve(std::string_view prepared, std::string_view keys, KeyCheck check) {
  prepared_ = prepared;
  rest_ = prepared;
  keys_ = keys;
  check_ = check;
  ResolvedText& resolved = scope_.resolving();
  while (!rest_.empty()) {
    const std::string_view from = rest_;
    const std::string piece = next_piece();
    // What rest_ has lost is the source of the piece; the pairs let RelatedScope::written lead a
    // resolved text back to what it came from.
    resolved.add(piece, from.substr(0, from.size() - rest_.size()));
  }
  return resolved.text();
}

// The order matters: skip_literal would take an extended field whole as well, so that is tested
// first. A template that is not complete consumes nothing and falls through to the last line,
// which copies it as an ordinary literal.
std::string ReferenceResolver::next_piece() {
  if (skip(kPositionMark)) return "";
  if (rest_.front() == kSetOpenMask) return set_reference();
  if (rest_.starts_with(extended_field_start())) return extended_field(scope_.own());
  if (name_character_at(rest_, 0)) return name_or_call();
  if (std::optional<std::string> field = template_string()) return *field;
  return std::string(take(SpanScanner(rest_).skip_literal(0)));
}

std::string ReferenceResolver::name_or_call() {
  const std::string_view name = take(name_size(rest_));
  if (name == "IN" && trim_left(rest_).starts_with(kSetOpenMask)) return membership();
  if (name == record_number_field()) return "recno()";
  if (name == "字符串列表"_gbk && rest_.starts_with('(')) return string_list();
  if (name == "记录集记录个数"_gbk && rest_.starts_with('(') && !trim_left(rest_.substr(1)).starts_with(')')) {
    return record_count();
  }
  if (rest_.starts_with("." + extended_field_start()) && scope_.table().find(name)) {
    skip(".");
    return extended_field(scope_.own(), name);
  }
  return std::string(name);
}

// Walks a chain of sets, where the first follows the own table and the second follows the first.
// If they open as ad1 and ad2, the result is !EOF("ad2"), which holds where the chain reaches a
// record. An empty set yields .f. at once, without being opened.
std::string ReferenceResolver::membership() {
  rest_ = trim_left(rest_);
  const Cursor* set = &scope_.own();
  do {
    const OperandText operand = operand_at(rest_, 0);
    take(operand.end);
    if (operand.inside.empty()) return ".f.";
    set = &related(*set, {operand.inside, operand.condition});
  } while (rest_.starts_with(kChainedSet) && skip("."));
  return "!EOF(\"" + set->alias() + "\")";
}

std::string ReferenceResolver::set_reference() {
  const Cursor* set = &scope_.own();
  do {
    const OperandText operand = operand_at(rest_, 0);
    take(operand.end);
    // Taken before the set is opened, because it is part of the key in opened_ and its values are
    // computed while opening. It also ends the chain.
    const std::string_view computed = take_computed_expression();
    set = &related(*set, {operand.inside, operand.condition, computed});
    if (!computed.empty()) return set->alias() + "." + kComputedField;
  } while (rest_.starts_with(kChainedSet) && skip("."));
  return field_of(*set);
}

std::string ReferenceResolver::field_of(const Cursor& set) {
  if (skip("." + record_number_field())) return "recno(\"" + set.alias() + "\")";
  if (!skip(".")) return set.alias();
  if (rest_.starts_with(extended_field_start())) return extended_field(set);
  return set.alias() + "." + std::string(take(name_size(rest_)));
}

std::string ReferenceResolver::extended_field(const Cursor& owner, std::string_view values_from) {
  std::string reference(take(SpanScanner(rest_).skip_literal(0)));
  // The search starts behind the opening, which has a dot of its own. With values from f, [字段.a.b]
  // becomes [字段.a(f).b], and the changed text also keeps it apart in opened_ from the reference
  // without f.
  const std::size_t field_end = reference.find('.', extended_field_start().size());
  if (!values_from.empty() && field_end != kNotFound) reference.insert(field_end, "(" + std::string(values_from) + ")");
  const Cursor*& cursor = opened_[{&owner, reference, ""}];
  if (!cursor) {
    const std::string owner_name = scope_.name_of(owner);
    const bool current_row = &owner == &scope_.own() && scope_.linking().current_row;
    cursor =
        &scope_.attach(owner, or_fail(extended_field_column(engine_, owner.table(), reference, owner_name, current_row))
                                  .renamed(kExtendedField));
  }
  return cursor->alias() + "." + kExtendedField;
}

std::string ReferenceResolver::string_list() {
  const Operand items{.table = string_list_table(engine_, take_parenthesised())};
  return "trim(" + scope_.relate(scope_.own(), items, keys_).alias() + "." + items.table->field(0).name + ")";
}

std::string ReferenceResolver::record_count() {
  // The argument is wrapped as a set and prepared again, since operand_at expects the masked form.
  // The count goes into the text as digits and includes records of the set that have no partner in
  // the table.
  const std::string set = prepare_set_text(engine_, "<<" + unmask_set_brackets(trim(take_parenthesised())) + ">>");
  return std::to_string(related(scope_.own(), {operand_at(set, 0).inside}).table().row_count());
}

std::optional<std::string> ReferenceResolver::template_string() {
  const TemplateString found = template_string_at(rest_);
  if (found.kind == TemplateString::Kind::Unclosed && contains(prepared_, "}}")) {
    engine_.report("注意:在“"_gbk + std::string(rest_.substr(0, found.size)) +
                   "”中找不到与之对称的}}，请观察是否引号对称"_gbk);
  }
  if (found.kind != TemplateString::Kind::Complete) return std::nullopt;
  take(found.size);
  const std::string list = unmask_set_brackets(found.list);
  const auto texts = template_texts(scope_, list);
  if (!texts) {
    // The template is part of a condition, which fails as it does when it cannot be evaluated.
    const std::string problem = "表达式["_gbk + list + "]运行生成出错"_gbk;
    fail(engine_, statement_.empty() ? problem : tjerrhandle(scope_, prepared_, problem, statement_, prepared_));
  }
  return scope_.attach(scope_.own(), texts->table.column(0)).alias() + "." + kTemplateField;
}

// Behind a record set, .(expression) or .function(arguments).
std::string_view ReferenceResolver::take_computed_expression() {
  if (!rest_.starts_with('.')) return {};
  // For .(a+b) opening is 1 and the result is (a+b); for .sum(a) it is 4 and the result is sum(a).
  // For a plain .a nothing is consumed, which leaves the dot for field_of.
  const std::size_t opening = 1 + name_size(rest_.substr(1));
  if (!rest_.substr(opening).starts_with('(')) return {};
  return take(parenthesis_end(rest_, opening)).substr(1);
}

std::string_view ReferenceResolver::take_parenthesised() {
  const std::string_view group = take(parenthesis_end(rest_, 0));
  return group.substr(1, group.size() - 2);
}

std::string_view ReferenceResolver::take(std::size_t size) {
  const std::string_view taken = rest_.substr(0, size);
  // taken may be shorter than size, and remove_prefix beyond the end is undefined.
  rest_.remove_prefix(taken.size());
  return taken;
}

bool ReferenceResolver::skip(std::string_view prefix) {
  if (!rest_.starts_with(prefix)) return false;
  take(prefix.size());
  return true;
}

const Cursor& ReferenceResolver::related(const Cursor& leader, const SetUse& use) {
  const std::string written = written_set(use.inside) + unmask_set_brackets(use.condition);
  // insert comes last, so a set is marked as checked only when a check is due; one first met under
  // KeyCheck::Skip is still marked later.
  const bool checks = check_ == KeyCheck::Log && &leader == &scope_.own() && checked_sets_.insert(written).second;
  // A map keeps its elements in place, so the reference stays valid while the set is opened. If
  // that throws, the null entry remains and the next use tries again.
  const Cursor*& cursor = opened_[{&leader, written + "." + std::string(use.computed), std::string(keys_)}];
  if (cursor) {
    if (checks) scope_.check_keys(*cursor, written);
    return *cursor;
  }

  Operand set = restricted(engine_, evaluate_operand(engine_, use.inside), use.condition);
  std::optional<Column> computed;
  if (!use.computed.empty()) computed = computed_column(set, use.computed);
  if (!set.table && set.lack == Operand::Lack::Unreadable) {
    if (rest_.starts_with("." + extended_field_start())) fail_on_file(engine_, "无法打开数据表[字段.]:"_gbk + set.name);
    fail_on_file(engine_, "不能打开文件:"_gbk + set.name + "\n" + "请关闭相关文件"_gbk);
  }
  table_or_fail(engine_, set, "tj2不存在文件:"_gbk, {});
  cursor = &scope_.relate(leader, set, keys_, checks ? written : "");
  // Beside the set rather than in it, which may have no room for another field.
  if (computed) cursor = &scope_.attach(*cursor, std::move(*computed));
  return *cursor;
}

Column ReferenceResolver::computed_column(Operand& set, std::string_view expression) {
  Context& context = engine_.context();
  if (!completes(engine_, [&] { table_or_fail(engine_, set, "tj0不存在文件:"_gbk, "无法解析数据表:"_gbk); })) {
    // An unreadable table, or one lacking outside a script, counts as an ordinary failure.
    // Otherwise the script is stopped: executeready is cleared and Aborted thrown.
    if (set.lack == Operand::Lack::Unreadable || context.script_run == ScriptRun::None) throw Failed();
    context.executeready = false;
    throw Aborted();
  }
  // .(expression) stands for the expression; .function(arguments) is the expression itself.
  if (expression.starts_with('(')) expression = expression.substr(1, expression.size() - 2);
  const auto values =
      compute_column(engine_, *set.table, expression, {.table_name = set.name, .current_row = set.current_row});
  if (!values) fail(engine_, "表达式["_gbk + unmask_set_brackets(expression) + "]无法形成"_gbk);
  return values->renamed(kComputedField);
}

}  // namespace quarn

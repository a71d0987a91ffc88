/*
 * Runs the checked text through the engine in the way the builder's mode asks, and turns the
 * outcome into a BuilderResult. confirm_expression has the text checked and passes it to try_text,
 * which expands it and picks the trial for the mode. A text that reads formal parameters goes to
 * try_unvalued instead, where the expression is tried without values. The trials report failure by
 * returning false or nothing, while an Error they throw is caught only in confirm_expression; both
 * ways end in the same question to the user.
 */
#include "definitions/builder/confirmation.h"

#include <algorithm>

#include "core/host.h"
#include "core/tables/temp_names.h"
#include "core/text/identifiers.h"
#include "core/text/lists.h"
#include "core/text/scanning.h"
#include "core/text/tabular_text.h"
#include "definitions/builder/text_checks.h"
#include "definitions/unvalued_trial.h"
#include "engine/assignment.h"
#include "engine/engine.h"
#include "engine/evaluation.h"
#include "engine/library/parameters.h"
#include "engine/record_sets.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// The column into which an item without a name is computed.
const std::string kTrialField = "______A";

// "*" marks an item that is not totalled, and either side of a quick-input list.
std::string_view without_star(std::string_view text) {
  text = trim(text);
  return text.starts_with('*') ? text.substr(1) : text;
}

// Brings an item into the form name=expression. Only an identifier before the first "=" counts as
// a name: "a=b+1" stays as it is, while "a>=1" and "a==1" become "______A=a>=1" and
// "______A=a==1".
std::string as_formula(std::string item) {
  for (const std::string_view option : {"[/D]", "[/B]", "[/C]"}) item = replace_all(item, option, "", Case::Ignore);
  const std::string_view bare = without_star(item);
  const std::size_t sign = bare.find('=');
  const bool named = sign != kNotFound && isvariable(bare.substr(0, sign)) && !stands_at(bare, sign, "==");
  return (named ? "" : kTrialField + "=") + std::string(bare);
}

// Each item sees the columns of those before it.
bool try_field_list(Engine& engine, Table table, std::string_view list, const Linking& linking) {
  for (const std::string& item : strtodim(list)) {
    if (is_blank(item)) continue;
    // An earlier unnamed item has left its result in this column, which must not be visible to the
    // items after it.
    if (const auto earlier = table.find(kTrialField)) table.drop_column(*earlier);
    const std::string formula = as_formula(item);
    if (!assign_formulas(engine, table, {.formulas = formula, .linking = linking}).completed) {
      engine.report("表达式:"_gbk + formula + " 无法计算"_gbk);
      return false;
    }
  }
  return true;
}

// The same, for a definition whose parameters have no values: each item is prepared, with its record sets, but
// computed on no record.
bool try_field_list_unvalued(Engine& engine, const Table& table, std::string_view list, std::string_view defined_name,
                             const Linking& linking) {
  std::vector<std::string> columns;  // that earlier items make
  for (const std::string& item : strtodim(list)) {
    if (is_blank(item)) continue;
    const std::string formula = as_formula(item);
    const std::size_t sign = formula.find('=');
    const std::string expression = formula.substr(sign + 1);
    FieldNames lacking = fields_lacking(engine, table, expression, defined_name);
    // The table does not receive the columns of earlier items here, so their names are struck from
    // the lacking ones; otherwise "a=1,b=a+1" would be refused because of a.
    std::erase_if(lacking, [&](const std::string& name) {
      return std::ranges::any_of(columns, [&](const std::string& column) { return equal_ignoring_case(column, name); });
    });
    if (!none_lacking(engine, lacking, expression)) return false;
    if (!evaluate_on_rows(engine, table.pick({}), unvalued_text(engine, expression, defined_name), {}, linking)) {
      engine.report("表达式:"_gbk + formula + " 无法计算"_gbk);
      return false;
    }
    columns.push_back(formula.substr(0, sign));
  }
  return true;
}

// Takes the star off the item and off its value: "*a=*b" becomes "a=b". Without a "=", find gives
// npos, and adding 1 wraps it to 0, so the whole item is handled as the value.
std::string without_quick_input_marks(std::string_view list) {
  std::vector<std::string> formulas = strtodim(list);
  for (std::string& formula : formulas) {
    const std::string_view item = without_star(formula);
    const std::size_t value = item.find('=') + 1;
    // The new text is complete before it is assigned, which matters because item is a view into
    // formula.
    formula = std::string(item.substr(0, value)).append(without_star(item.substr(value)));
  }
  return dimtostr(formulas);
}

// The outermost record sets, each with its condition.
std::vector<std::string_view> set_operands(std::string_view text) {
  // "<<A>>(x>1)+<<B>>" gives "<<A>>(x>1)" and "<<B>>". After a match the scan goes on behind it,
  // so sets nested inside are not listed. The results are views into text and must not outlive it.
  SpanScanner scanner(text);
  std::vector<std::string_view> operands;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = scanner.bracket_end(at, "<<", ">>");
    if (end == kNotFound) {
      at = scanner.skip_literal(at);
      continue;
    }
    if (const std::size_t condition_end = scanner.bracket_end(end, "(", ")"); condition_end != kNotFound) {
      end = condition_end;
    }
    operands.push_back(text.substr(at, end - at));
    at = end;
  }
  return operands;
}

// One operand that evaluates is enough, and a text without record sets passes at once. A success
// does not end the loop: the remaining operands are still tried, from the last to the first.
bool try_set_operands(Engine& engine, std::string_view text) {
  const std::vector<std::string_view> operands = set_operands(text);
  bool passed = operands.empty();
  for (auto operand = operands.rbegin(); operand != operands.rend(); ++operand) {
    if (evaluate_record_set(engine, *operand)) passed = true;
  }
  return passed;
}

// A braced list is evaluated from left to right, so the records are counted before the table is
// moved away.
BuilderResult counted(std::string text, Table table) {
  return {BuilderOutcome::Counted, std::move(text), table.row_count(), std::move(table)};
}

// Whether the text of a definition whose parameters have no values holds up as far as they do not decide. It has no
// records to count.
bool try_unvalued(const BuilderSession& session, const std::string& expression, const std::string& defined_name) {
  Engine& engine = session.engine();
  const BuilderRequest& request = session.request();
  const Table source = request.source.value_or(Table());
  const Linking linking{.table_name = request.source_name};
  // Nothing reads this object; it is there for its lifetime, so it must be created before the
  // trials and stay in scope until they return.
  const TryingWithoutValues trying(engine, defined_name);
  switch (request.mode) {
    case BuilderMode::Condition:
      return try_condition_unvalued(engine, source, expression, defined_name, linking);
    case BuilderMode::FieldList:
      return try_field_list_unvalued(engine, source, expression, defined_name, linking);
    default:
      return evaluate_record_set(engine, unvalued_text(engine, expression, defined_name)).has_value();
  }
}

// Nothing when the text fails.
std::optional<BuilderResult> try_text(const BuilderSession& session, const std::string& text) {
  Engine& engine = session.engine();
  const BuilderRequest& request = session.request();
  // Only the trial uses the expansion. The result keeps the text unexpanded, except that a data
  // list is replaced by a reference to its stored table.
  const std::string expression = session.expanded(text);
  Table source = request.source.value_or(Table());
  const Linking linking{.table_name = request.source_name};
  BuilderResult uncounted{BuilderOutcome::Uncounted, text};
  // A data list takes its own branch below even when it mentions formal parameters.
  if (const std::string defined_name = request.defined_name();
      reads_formal_parameters(expression, defined_name) && !is_data_list(request.mode, text)) {
    return try_unvalued(session, expression, defined_name) ? std::optional(uncounted) : std::nullopt;
  }
  switch (request.mode) {
    case BuilderMode::RecordSet:
      if (is_data_list(request.mode, text)) {
        const Table list = createlssjkfromstr(expression);
        return counted("<<" + store_temp_table(engine.context(), list) + ">>", list);
      }
      if (auto table = evaluate_record_set(engine, expression)) return counted(text, std::move(*table));
      break;
    case BuilderMode::Condition:
      if (const auto rows = select_rows(engine, source, expression, linking)) return counted(text, source.pick(*rows));
      break;
    case BuilderMode::Formulas: {
      const std::string formulas = request.quick_input ? without_quick_input_marks(expression) : expression;
      if (!assign_formulas(engine, source, {.formulas = formulas, .linking = linking, .ask_before_repair = true})
               .completed) {
        break;
      }
      // The table with the assigned formulas goes along with the result, whereas a field list only
      // reports that it passed.
      uncounted.table = std::move(source);
      return uncounted;
    }
    case BuilderMode::FieldList:
      if (try_field_list(engine, source, expression, linking)) return uncounted;
      break;
    case BuilderMode::RecordSetOrField:
      if (try_set_operands(engine, expression)) return uncounted;
      break;
  }
  return std::nullopt;
}

}  // namespace

// An empty text is a result of its own and does not reach a trial. If the user insists after a
// failure, the text is returned as uncounted, without a table.
std::optional<BuilderResult> confirm_expression(const BuilderSession& session, std::string_view box_text) {
  Host& host = session.engine().host();
  const std::optional<std::string> text = checked_text(host, session.request(), box_text);
  if (!text) return std::nullopt;
  if (text->empty()) return BuilderResult{BuilderOutcome::NothingEntered};
  try {
    if (auto result = try_text(session, *text)) return result;
  } catch (const Error& error) {
    host.message(error.text());
  }
  const Question leave{.text =
                           "出错啦,请确定所涉及文件是否存在及是否已被关闭或表达式非法"_gbk + "\n" + "是否强制退出"_gbk};
  if (host.ask(leave) != Answer::Yes) return std::nullopt;
  return BuilderResult{BuilderOutcome::Uncounted, *text};
}

}  // namespace quarn

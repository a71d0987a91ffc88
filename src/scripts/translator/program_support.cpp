/*
 * Supplies functions that a generated program calls while it runs: logging remarks, evaluating
 * assembled source, and filling the arrays of its loops. register_program_support enters them in
 * the interpreter's registry under the names that the translator writes into the code. The fill
 * functions share one path: a parser lays the values out row by row, "=" items are computed where
 * the loop lists them, and hand_over passes the array on and returns the number of runs.
 */
#include "scripts/translator/program_support.h"

#include "core/screen_log.h"
#include "core/text/display_text.h"
#include "core/text/lists.h"
#include "core/text/scanning.h"
#include "engine/evaluation.h"
#include "platform/language/expression.h"
#include "platform/language/interpreter.h"
#include "platform/language/registry.h"
#include "platform/table/table_store.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// The second test catches {{...}} between double quotes, which expand_computed_parts leaves as
// written.
bool needs_engine(std::string_view expression) {
  return find_outside_literals(expression, "<<") != kNotFound || matches_wildcards("*\"*{{*}}*\"*", expression);
}

Array list_values(std::string_view list) {
  Array values{.columns = 1};
  for (const std::string_view item : split_top_level(list)) values.elements.emplace_back(item);
  return values;
}

// Turns the groups, which are written by column, into rows: (x,1,2),(y,3,4) gives x, y, 1, 3, 2, 4
// in 2 columns. The first group's length sets the number of rows.
Array group_values(std::string_view list) {
  const std::vector<std::vector<std::string>> groups = strtodim2(list, ItemBlanks::Keep);
  Array values{.columns = groups.size()};
  for (std::size_t run = 0; !groups.empty() && run < groups.front().size(); ++run) {
    for (const std::vector<std::string>& group : groups) values.elements.emplace_back(group[run]);
  }
  return values;
}

Array record_values(const Table& table) {
  Array values{.columns = table.column_count()};
  for (Row row = 0; row < table.row_count(); ++row) {
    for (const Column& column : table.columns()) values.elements.emplace_back(e_s(column.value(row)));
  }
  return values;
}

std::size_t hand_over(Call& call, Array values) {
  // Six elements in 2 columns make 3 runs. No columns means no run, and the test also avoids
  // dividing by zero. The count must be taken before the array is moved away.
  const std::size_t rows = values.columns == 0 ? 0 : values.elements.size() / values.columns;
  call.array(0) = std::move(values);
  return rows;
}

void register_loop_functions(Engine& engine, Registry& functions) {
  const auto add_for_items = [&](std::string_view name, Array (*parse)(std::string_view)) {
    // The parser is captured by value because the parameter is gone by the time the program calls
    // the function.
    functions.add(name, [&engine, parse](Call& call) {
      Array values = parse(call.text(1));
      makeprogramparseenumexp(engine, values);
      return hand_over(call, std::move(values));
    });
  };
  add_for_items(kListValuesFunction, list_values);
  add_for_items(kGroupValuesFunction, group_values);
  // Values from records are handed over as they are: a text that begins with "=" in a table is not
  // computed.
  functions.add(kRecordValuesFunction, [&tables = engine.context().tables](Call& call) {
    return hand_over(call, record_values(tables.read(tables.locate(call.text(1)))));
  });
  functions.add("makeprogramparseenumexp", [&engine](Array& items) { makeprogramparseenumexp(engine, items); });
}

}  // namespace

std::optional<Value> try_ev_tj(Engine& engine, std::string_view expression) {
  // The expression is computed as a column over a table of one record, so its first value is the
  // result.
  const Table one_record({Field::text("__blank", 1)}, 1);
  const std::optional<Column> column = compute_column(engine, one_record, expression);
  return column ? std::optional(column->value(0)) : std::nullopt;
}

Value ev_tj(Engine& engine, std::string_view expression) {
  std::optional<Value> value = try_ev_tj(engine, expression);
  if (!value) throw uncomputable(expression);
  return std::move(*value);
}

Error uncomputable(std::string_view expression) {
  return {ErrorCode::BadArgument, "无法计算表达式:"_gbk + std::string(expression)};
}

void makeprogramparseenumexp(Engine& engine, Array& items) {
  for (Value& item : items.elements) {
    // Items without a leading "=" keep their value, blanks included.
    if (!item.is_text() || !item.text().starts_with('=')) continue;
    const std::string expression(trim_right(item.text()).substr(1));
    // "=1+2" becomes the text 3. What the interpreter cannot evaluate falls back to its own text,
    // so "=abc" may end as abc, whereas an expression that needs the engine throws instead.
    const Value value = needs_engine(expression)
                            ? ev_tj(engine, expression)
                            : engine.context().interpreter.try_evaluate(expression).value_or(expression);
    item = value.is_text() ? value : e_s(value);
  }
}

// The registered functions keep references to the engine and its context, so they must not be
// called once the engine is gone.
void register_program_support(Engine& engine) {
  Context& context = engine.context();
  Registry& functions = context.interpreter.functions();
  const auto sayremark = [&context](const std::string& text) { screendisp(context, text + kCrLf); };
  // The second argument is .t. when the part stands in a remark, where the result is joined to
  // other texts and so has to be text itself.
  const auto ev_tj_by_name = [&engine](std::string_view expression, bool as_text) {
    const Value value = ev_tj(engine, expression);
    return as_text ? e_s(value) : value;
  };
  functions.add(kRemarkFunction, sayremark).with_side_effects();
  functions.add(kLiteralFunction, to_literal);
  functions.add("ev_tj", ev_tj_by_name).varying().evaluating_texts();
  functions.add("e_v", [](Call& call) { return call.expression(0)->value(); })
      .reading_other_rows()
      .varying()
      .evaluating_texts();
  register_loop_functions(engine, functions);
}

}  // namespace quarn

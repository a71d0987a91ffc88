/*
 * Replaces calls that list strings by references to stored tables. For each call, the argument is
 * evaluated to one text, split at its commas into records and written to the table store, and the
 * call gives way to a trimmed reference to the item field. The store is thus changed while the
 * text is still being rewritten.
 */
#include "engine/string_lists.h"

#include "core/tables/temp_names.h"
#include "core/text/scanning.h"
#include "engine/evaluation.h"
#include "platform/language/interpreter.h"
#include "platform/table/table_store.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

const std::string kItemField = "_zqlitem";

bool may_change_something(Interpreter& interpreter, std::string_view expression) {
  try {
    return interpreter.bind(expression).dependencies().side_effects;
  } catch (const Error&) {
    // What cannot be bound counts as changing nothing, so listed_text tries it plainly and goes on
    // to evaluate_on_rows when that gives no text.
    return false;
  }
}

// An argument that the language alone cannot evaluate may still read record sets. One that may change something goes
// there at once, so that it runs only once.
std::string listed_text(Engine& engine, std::string_view argument) {
  Interpreter& interpreter = engine.context().interpreter;
  const std::optional<Value> plain =
      may_change_something(interpreter, argument) ? std::nullopt : interpreter.try_evaluate(argument);
  if (plain && plain->is_text()) return plain->text();
  // A table with a single row gives the expression one row to be evaluated on.
  const auto values = evaluate_on_rows(engine, Table({Field::memo(kItemField)}, 1), argument, Rows{0});
  return values && values->front().is_text() ? values->front().text() : "";
}

}  // namespace

Table string_list_table(Engine& engine, std::string_view argument) {
  std::string text = listed_text(engine, argument);
  // One leading comma is dropped, and items lose blanks on the right only: ",a, b " gives "a" and
  // " b".
  if (text.starts_with(',')) text.erase(0, 1);
  Table items({Field::memo(kItemField)});
  for (const std::string_view item : split(text, ",")) items.append({trim_right(item)});
  return items;
}

std::string replacestringlist(Engine& engine, std::string_view text, std::string_view table_name) {
  Context& context = engine.context();
  const std::string& call = "字符串列表("_gbk;
  std::string result;
  for (std::size_t at; (at = find_outside_literals(text, call)) != kNotFound;) {
    const std::size_t argument = at + call.size();
    // call ends with its parenthesis, so argument - 1 is where the bracket opens, and end lies
    // behind the closing one. A call that is not closed ends the loop and stays as it is, with the
    // rest of the text.
    const std::size_t end = SpanScanner(text).bracket_end(argument - 1, "(", ")");
    if (end == kNotFound) break;
    const Path file = context.tables.locate(table_name.empty() ? lssjk2015(context) : table_name);
    context.tables.write(file, string_list_table(engine, text.substr(argument, end - 1 - argument)));
    result.append(text.substr(0, at)).append("trim(<<" + TableStore::name_of(file) + ">>." + kItemField + ")");
    text.remove_prefix(end);
  }
  return result.append(text);
}

}  // namespace quarn

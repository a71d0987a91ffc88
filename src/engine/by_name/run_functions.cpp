/*
 * Gives scripts the routines that evaluate texts into table files. Each wrapper reads its
 * arguments by position, strips the control-character marks in a fixed order, fills an options
 * structure and calls the engine routine. Those that work on a table file open it as a RunTable or
 * pass its name on. In the wrappers that use completes or result_of, a failure becomes .F., and a
 * table opened there for change is saved only at the end.
 */
#include "core/accessory/accessory_format.h"
#include "core/tables/temp_names.h"
#include "engine/by_name/arguments.h"
#include "engine/by_name/engine_functions.h"
#include "engine/by_name/tj.h"
#include "engine/expression_list.h"
#include "engine/extended_fields.h"
#include "engine/failure.h"
#include "engine/formula_runs.h"
#include "engine/record_sets.h"
#include "engine/runs/run_table.h"
#include "engine/sets/group_totals.h"
#include "engine/string_lists.h"
#include "platform/files/file_system.h"
#include "platform/language/interpreter.h"
#include "platform/language/registry.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// jljtj(text[, out table]) gives the text with its operands evaluated, and leaves that in a variable passed for it.
std::string jljtj_by_name(Engine& engine, Call& call) {
  // The variable is assigned last, after the output table has been made from the evaluated text.
  // Empty text makes no table.
  std::string prepared = with_evaluated_operands(engine, call.text(0));
  if (!prepared.empty() && !is_blank(text_argument(call, 1))) jljtj(engine, prepared, call.text(1));
  call.assign(0, Value(prepared));
  return prepared;
}

// The marks, in this order: chr(4) items only, chr(2) all fields, chr(0) sort number, chr(1) memo, chr(1) packed; then
// the name of a joined column.
ListMode list_mode_of(std::string_view text) {
  ListMode mode;
  if (take_mark(text, '\x04')) mode.columns = ListColumns::Items;
  if (take_mark(text, '\x02')) mode.columns = ListColumns::AllAndItems;
  mode.sort_number = take_mark(text, '\0');
  // Each test strips its mark from the front, so the order is part of the format. One chr(1)
  // before a name gives a joined memo, and two give a packed one, because the second test sees
  // only what the first left.
  const bool memo = take_mark(text, '\x01');
  const bool packed = take_mark(text, '\x01');
  mode.joined_name = trim(text);
  // This name is a request of its own: whatever the marks chose, it gives all columns and the
  // items.
  if (equal_ignoring_case(mode.joined_name, kSortNumberField))
    return {ListColumns::AllAndItems, mode.joined_name, true};
  if (mode.joined_name.empty()) return mode;
  // A joined column replaces the choice made by chr(4) or chr(2). Without a name, the memo and
  // packed marks have no effect.
  mode.columns = packed ? ListColumns::PackedMemo : memo ? ListColumns::JoinedMemo : ListColumns::JoinedText;
  return mode;
}

// strtosjk(table, list, mode, out table) gives the names of the columns, or .F.
Value strtosjk_by_name(Engine& engine, Call& call) {
  const auto run = [&] {
    const ListMode mode = list_mode_of(text_argument(call, 2));
    RunTable source(engine, call.text(0), RunTable::Use::Read, "不存在文件:"_gbk);
    // The list is finished before the output table is located and written, so a failure here
    // leaves that file untouched.
    const ListTable result = or_fail(strtosjk(engine, source.table(), text_argument(call, 1), mode));
    TableStore& tables = engine.context().tables;
    tables.write(tables.locate(call.text(3)), result.table);
    // The sort number request succeeds with an empty text, which a caller can tell from the .F. of
    // a failure.
    return Value(equal_ignoring_case(mode.joined_name, kSortNumberField) ? "" : join(result.names, ","));
  };
  return result_of(engine, run).value_or(Value(false));
}

// 1 and 2 choose the first and the second; anything else is none.
template <typename Option>
Option option_of(std::int64_t number, Option first, Option second) {
  return number == 1 ? first : number == 2 ? second : Option::None;
}

// tjjs(table, condition, formulas[, keys[, output[, log[, automatic formulas[, accessory]]]]])
bool tjjs_by_name(Engine& engine, Call& call) {
  std::string_view condition = text_argument(call, 1);
  // take_mark shortens condition, so this must run before the condition is copied into the
  // calculation below. A leading chr(17) stands for the first record of each key.
  const bool first_per_key = take_mark(condition, kFirstMark);
  const KeyText keys = parse_key_text(text_argument(call, 3));
  const FieldCalculation calculation{
      .formulas = std::string(text_argument(call, 2)),
      .condition = std::string(condition),
      .repeats = first_per_key ? Repeats::FirstPerKey : Repeats::All,
      .condition_keys = keys.condition_keys,
      .formula_keys = keys.formula_keys,
      .log = option_of(number_argument(call, 5), CalculationLog::WithTableName, CalculationLog::WithoutTableName),
      .automatic = option_of(number_argument(call, 6), AutoFormulas::All, AutoFormulas::Dependent)};
  std::optional<Accessory> accessory;
  // Without a text nothing is loaded, and the accessory stays unset rather than empty.
  if (!text_argument(call, 7).empty()) accessory = loadformula(call.text(7)).accessory;
  return tjjs(engine, call.text(0), calculation, text_argument(call, 4), accessory);
}

// An array with a row for each formula: its text, and the number of its group or 0.
std::vector<FormulaDone> formulas_done(const Array& array) {
  // At least 1, since a step of 0 would keep the loop from advancing.
  const std::size_t columns = std::max<std::size_t>(array.columns, 1);
  std::vector<FormulaDone> done;
  // An incomplete last row is passed over. With two columns, the elements "A=1", 2, "B=2", 0 give
  // A=1 the group 1 and leave the group of B=2 unset.
  for (std::size_t at = 0; at + columns <= array.elements.size(); at += columns) {
    FormulaDone& formula = done.emplace_back(array.elements[at].display_text());
    const Value& group = array.elements[at + columns - 1];
    // Scripts count groups from 1 and the engine from 0. In an array of one column this is the
    // formula's own element, which sets no group when it is text.
    if (group.is_number() && group.number() > 0) formula.group = group.number().to_int() - 1;
  }
  return done;
}

// tjjstosjkautoformula(table, formulas done, condition, way, accessory)
bool automatic_formulas_by_name(Engine& engine, Call& call) {
  return completes(engine, [&] {
    RunTable target(engine, call.text(0), RunTable::Use::Change, "不存在文件:"_gbk);
    // The lock is demanded before rows are chosen or changed; failing here ends the run with .F.
    target.require_lock();
    std::string_view condition = text_argument(call, 2);
    const Repeats repeats = take_mark(condition, kFirstMark) ? Repeats::FirstPerKey : Repeats::All;
    // The rows are chosen once, before the automatic formulas run, and deleted ones are then
    // removed.
    Rows rows = or_fail(select_rows(engine, target.table(), condition, {.table_name = call.text(0)}, repeats));
    std::erase_if(rows, [&](Row row) { return target.table().deleted(row); });
    target.keeping_on_stop([&] {
      tjjstosjkautoformula(engine, target.table(), target.file(), loadformula(text_argument(call, 4)).accessory,
                           option_of(number_argument(call, 3), AutoFormulas::All, AutoFormulas::Dependent),
                           call.is_array(1) ? formulas_done(call.array(1)) : std::vector<FormulaDone>(), rows);
    });
    // Reached only when no step above has thrown.
    target.save();
  });
}

// appdbf(table, [chr(17): total by key] record set [chr(17) fields][, formulas[, merge[, log]]])
bool appdbf_by_name(Engine& engine, Call& call) {
  std::string_view set = call.text(1);
  // The leading mark must go first, because the same character also separates the set from its
  // fields. chr(17), S, chr(17), A,B totals by key over S with the fields A,B; splitting first
  // would take the leading mark for the separator and leave the set empty.
  const bool total_by_key = take_mark(set, kFirstMark);
  const std::string_view fields = take_after_mark(set, kFirstMark).value_or("");
  return appdbf(engine, call.text(0),
                {.record_set = std::string(set),
                 .formulas = std::string(text_argument(call, 2)),
                 .fields = std::string(fields),
                 .merge_fields = call.flag(3),
                 .total_by_key = total_by_key,
                 .log = call.flag(4)});
}

// sjkfz(table, reference, column)
bool sjkfz_by_name(Engine& engine, Call& call) {
  return completes(engine, [&] {
    RunTable target(engine, call.text(0), RunTable::Use::Change, "不存在文件:"_gbk);
    target.require_lock();
    // This routine reports failure by its result, so it is turned into an exception: that skips
    // the save and makes completes give .F.
    if (!target.keeping_on_stop([&] { return sjkfz(engine, target.table(), call.text(1), call.text(2), call.text(0)); }))
      throw Failed();
    target.save();
  });
}

// saveformulareplacejljlist(text, @counter, folder)
std::string stored_sets_by_name(Engine& engine, Call& call) {
  // The counter travels both ways: it is read from the second argument, handed to the routine as a
  // variable, and written back after the call so that the script can pass it on to the next one.
  int counter = static_cast<int>(number_argument(call, 1));
  const Path folder = engine.context().files.locate(Path::from_text(call.text(2)));
  std::string text = saveformulareplacejljlist(engine, call.text(0), counter, folder);
  call.assign(1, Value(counter));
  return text;
}

}  // namespace

void add_run_functions(Engine& engine) {
  Registry& functions = engine.context().interpreter.functions();
  // Adapts a routine that takes the engine and the call to the registry's form, and marks it as
  // having side effects. The routine is copied into the wrapper, but the engine is held by
  // reference.
  const auto add = [&](std::string_view name, auto routine) {
    functions.add(name, [&engine, routine](Call& call) { return routine(engine, call); }).with_side_effects();
  };
  add("tj", tj);
  add("tjjs", tjjs_by_name);
  add("tjjstosjkautoformula", automatic_formulas_by_name);
  add("appdbf", appdbf_by_name);
  add("jljtj", jljtj_by_name);
  add("strtosjk", strtosjk_by_name);
  add("sjkfz", sjkfz_by_name);
  add("saveformulareplacejljlist", stored_sets_by_name);
  add("parsejlj", [](Engine& engine, Call& call) {
    const std::optional<Table> table = parsejlj(engine, call.text(0));
    // Gives the name of the temporary table that holds the result, or an empty text when there is
    // none.
    return table ? store_temp_table(engine.context(), *table) : "";
  });
  add("replacestringlist",
      [](Engine& engine, Call& call) { return replacestringlist(engine, call.text(0), text_argument(call, 1)); });
  add("errtotaljlj", [](Engine& engine, Call& call) { errtotaljlj(engine, call.text(0)); });
  // Registered directly, as it is marked as varying instead of as having side effects.
  functions.add("jljdatetime", [&engine](std::string_view text) { return jljdatetime(engine, text); }).varying();
}

}  // namespace quarn

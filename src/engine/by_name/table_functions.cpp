/*
 * Makes the table-file routines callable by name: add_table_functions registers small adapters
 * that turn the arguments of a call into tables, let another routine compute the result and write
 * it to a table file. The routines that merge two files share change_with_source, which reads the
 * source, then changes the target in memory and saves it under its lock. They end a failure in
 * different ways: those run through completes give a truth value, while retype_as_text reports one
 * message and createtablefrom returns a number. definitions_of supplies the container functions
 * with a way to save and load the library in use.
 */
#include "core/pack/pack_functions.h"
#include "core/tables/table_access.h"
#include "engine/analysis/used_fields.h"
#include "engine/by_name/arguments.h"
#include "engine/by_name/engine_functions.h"
#include "engine/evaluation.h"
#include "engine/executor/join.h"
#include "engine/extended_fields.h"
#include "engine/failure.h"
#include "engine/grouping.h"
#include "engine/library/definitions_file.h"
#include "engine/runs/run_table.h"
#include "engine/table_union.h"
#include "platform/language/interpreter.h"
#include "platform/language/registry.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// Replaces a table file by what change gives for it and the source.
template <typename Change>
bool change_with_source(Engine& engine, std::string_view target_name, std::string_view source_name, Change change) {
  // The source is read in full before the target is opened for change, so the target is not held
  // during that read.
  return completes(engine, [&] {
    const Table source = read_table_or_snapshot(engine.context(), source_name).table;
    RunTable target(engine, target_name, RunTable::Use::Change, "不存在文件:"_gbk);
    // There is no argument here through which the name of a temporary copy could be handed back,
    // as tj does, so the run goes on only with the lock on the file itself.
    target.require_lock();
    target.table() = change(target.table(), source);
    target.save();
  });
}

// Rewrites the file with one field converted by altertablefieldc. An Error from locating, reading,
// converting or rewriting ends in the same message and is not passed on to the caller.
void retype_as_text(Engine& engine, std::string_view table_name, std::string_view field) {
  TableStore& tables = engine.context().tables;
  try {
    const Path file = tables.locate(table_name);
    Table table = tables.read(file);
    // A field that the table lacks is no failure: the file stays as it is and nothing is reported.
    // The name is trimmed here and again for the column, so a padded name finds its field.
    if (!table.find(trim(field))) return;
    put_column(table, altertablefieldc(table.column(trim(field))));
    tables.rewrite(file, table);
  } catch (const Error&) {
    engine.report("不能打开文件"_gbk + std::string(table_name));
  }
}

// The fields that the records of a structure table describe; of any other table, its own.
std::vector<Field> described_fields(const Table& structure) {
  // Having a field_name column is what makes a table a structure table. Without one, the table
  // serves as the pattern for the new table.
  if (!structure.find("field_name")) return structure.fields();
  std::vector<Field> fields;
  for (const Row row : structure.all_rows()) {
    const std::string name = upper(trim(structure.value(row, "field_name").text()));
    const auto number = [&](std::string_view column) {
      return static_cast<int>(structure.value(row, column).number().to_int());
    };
    // Only the first character of field_type counts, in either case. A record with type n,
    // field_len 8 and field_dec 2 gives a field of type N, 8 wide with 2 decimals.
    switch (const auto type = static_cast<FieldType>(upper(structure.value(row, "field_type").text())[0])) {
      case FieldType::Date:
        fields.push_back(Field::date(name));
        break;
      case FieldType::DateTime:
        fields.push_back(Field::date_time(name));
        break;
      case FieldType::Logical:
        fields.push_back(Field::logical(name));
        break;
      case FieldType::Memo:
        fields.push_back(Field::memo(name));
        break;
      default:
        // Only these types take their length and decimals from the record. For the four types
        // above, field_len and field_dec are not read at all.
        fields.push_back({name, type, number("field_len"), number("field_dec")});
    }
  }
  return fields;
}

// Creates an empty table from a structure table; 0 when that was done, else 1.
int createtablefrom(Context& context, std::string_view name, std::string_view structure) {
  try {
    // The new table is complete in memory before anything is written, so a structure that cannot
    // be read leaves the target file alone. An Error is not reported; the returned 1 is the only
    // sign of it.
    const Table table(described_fields(read_table_or_snapshot(context, structure).table));
    context.tables.write(context.tables.locate(name), table);
    return 0;
  } catch (const Error&) {
    return 1;
  }
}

// totals is the list of the fields to sum; chr(0) before it adds those of the group expression; chr(1) stands for all.
std::optional<FieldNames> summed_fields(Engine& engine, std::string_view totals, std::string_view expression) {
  // This test comes before the mark is taken off. A lone chr(0) is therefore not empty totals: it
  // goes on to the names of the group expression.
  if (totals.empty() || totals == "\x01") return std::nullopt;
  FieldNames names;
  // The names of the group expression come first, followed by the listed ones. A name that occurs
  // in both is not filtered out here.
  if (take_mark(totals, '\0')) names = distinguishfield(engine.definitions(), engine.host(), expression);
  std::ranges::copy(field_list_names(totals), std::back_inserter(names));
  return names;
}

// grouptotal(group alias, group expression, [chr(0): first records only] alias, totals, out table, first appearance)
bool grouptotal_by_name(Engine& engine, Call& call) {
  return completes(engine, [&] {
    // The mark must be off the alias before the lookup, which would otherwise search for a name
    // that begins with chr(0).
    std::string_view alias = call.text(2);
    const bool first_only = take_mark(alias, '\0');
    const Table& table = aliased_table(call, alias);
    // The keys are computed on the table of argument 0 but group the records of argument 2,
    // matched by row number. The two may differ in length, so the column is resized to one key for
    // each record. Deleted records of the first table have empty keys.
    Column keys = or_fail(compute_column(engine, aliased_table(call, call.text(0)), call.text(1)));
    keys.resize(table.row_count());
    const std::string_view totals = text_argument(call, 3);
    const GroupOrder order = call.flag(5) ? GroupOrder::FirstAppearance : GroupOrder::Runs;
    Table result;
    // Here records are picked whole and nothing is summed. With keys A, B, A, first_only gives
    // rows 0 and 1, and without it all rows are given group by group, as 0, 2, 1.
    if (order == GroupOrder::FirstAppearance && (totals.empty() || first_only)) {
      const Groups groups = group_rows({&keys, 1}, table.all_rows());
      result = table.pick(first_only ? groups.first_rows : rows_by_group(groups));
    } else {
      result = grouptotal(table, keys, order, summed_fields(engine, totals, call.text(1)));
    }
    engine.context().tables.write(engine.context().tables.locate(call.text(4)), result);
  });
}

// next_num([array of names]); without one, the fields of the selected table are taken.
std::string next_num_by_name(Call& call) {
  // An empty alias stands for the selected table.
  if (!call.is_array(0)) return next_num(aliased_table(call, {}));
  std::vector<std::string> taken;
  // Names are compared without trailing blanks, since array elements may be padded to a field's
  // width.
  for (const Value& name : call.array(0).elements) taken.emplace_back(trim_right(name.display_text()));
  return next_num(taken);
}

// Both functions hold the engine by reference, so the result must not outlive it. They ask for
// definitions() only when called, and so work on whichever library is in use then, including one
// set by a UsingDefinitions.
CurrentDefinitions definitions_of(Engine& engine) {
  const auto save = [&engine](const Path& file) {
    return write_definitions_file(engine.context(), file, engine.definitions());
  };
  const auto load = [&engine](const Path& file) {
    std::optional<DefinitionsLibrary> library = read_definitions_file(engine.context(), file);
    // The library is replaced only after the whole file was read; a failed load leaves the current
    // definitions. The assignment goes into the existing object, so pointers to the library stay
    // valid.
    if (library) engine.definitions() = std::move(*library);
    return library.has_value();
  };
  return {save, load};
}

}  // namespace

void add_table_functions(Engine& engine) {
  Registry& functions = engine.context().interpreter.functions();
  // Routines added through this are marked as having side effects, because they write files.
  const auto add = [&](std::string_view name, auto routine) { functions.add(name, routine).with_side_effects(); };
  add_container_functions(functions, engine.context(), definitions_of(engine));
  add("createemptyfztjjlj",
      [&engine](std::string_view file) { createemptyfztjjlj(engine.context(), Path::from_text(file)); });
  // The script gets an empty text whether or not the union succeeded, unlike uniondbf12zd, which
  // returns the outcome.
  add("app_union", [&engine](std::string_view target, std::string_view source, bool merge) {
    change_with_source(engine, target, source, [&](const Table& table, const Table& other) {
      return app_union(table, other, merge ? Columns::Merge : Columns::KeepTarget);
    });
    return std::string();
  });
  add("uniondbf12zd", [&engine](std::string_view target, std::string_view source) {
    // The partners are worked out inside the change, on the target as it was opened under the
    // lock, so they fit the rows being joined.
    return change_with_source(engine, target, source, [&](const Table& table, const Table& other) {
      return uniondbf12zd(table, other, partners_of(engine, default_join(engine, table, other)));
    });
  });
  add("altertablefieldc",
      [&engine](std::string_view table, std::string_view field) { retype_as_text(engine, table, field); });
  add("createtablefrom", [&engine](std::string_view name, std::string_view structure) {
    return createtablefrom(engine.context(), name, structure);
  });
  add("grouptotal", [&engine](Call& call) { return grouptotal_by_name(engine, call); });
  // Registered without the side-effect mark, since it only works out a name and writes nothing.
  functions.add("next_num", [](Call& call) { return next_num_by_name(call); });
}

}  // namespace quarn

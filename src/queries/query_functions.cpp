/*
 * Makes the output routines callable by name, by turning positional arguments into the structures
 * that the routines take. Functions with long argument lists read them through an ArgumentReader,
 * so the order of the reads is the calling convention that scripts depend on. A QuerySettings is
 * filled from them, output_source supplies the records where a table has to be passed along, and
 * the routine then writes to an OutputFile. The shorter functions are bound directly in
 * register_query_functions, which also marks them as writers or as readers of other rows.
 */
#include "queries/query_functions.h"

#include "core/tables/table_access.h"
#include "engine/by_name/arguments.h"
#include "engine/failure.h"
#include "platform/language/interpreter.h"
#include "platform/language/registry.h"
#include "platform/language/scope.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"
#include "queries/deduction_summary.h"
#include "queries/element_fields.h"
#include "queries/outprint.h"
#include "queries/output/card_listing.h"
#include "queries/output/cross_table.h"
#include "queries/output/output_file.h"
#include "queries/output/report_text.h"
#include "queries/query_options.h"
#include "queries/quick_summary.h"
#include "queries/sorted_totals.h"

namespace quarn {
namespace {

using Text = std::string_view;

// Takes the arguments of a call one after another.
class ArgumentReader {
 public:
  explicit ArgumentReader(const Call& call) : call_(call) {}

  // A read moves on to the next argument, so leaving one out or swapping two shifts the meaning of
  // what follows.
  std::string text() { return std::string(text_argument(call_, next_++)); }
  int number() { return static_cast<int>(number_argument(call_, next_++)); }
  bool flag() { return call_.flag(next_++); }

 private:
  // Held by reference: a reader must not outlive the call it was made for.
  const Call& call_;
  std::size_t next_ = 0;
};

// The settings in their stored order, but with an argument for each of the two flags.
QuerySettings read_query(ArgumentReader& in) {
  // Initializers in braces are evaluated from left to right, so these take arguments 0 to 5 in the
  // order of the fields. Reads passed in the parentheses of a function call would have no such
  // order.
  QuerySettings query{in.text(), in.text(), in.number(), in.text(), in.text(), in.text()};
  // Arguments 6 and 7 add bit 1 and bit 2, so both together add 3.
  if (in.flag()) query.cx_dybym |= kRowsInFirstAppearance;
  if (in.flag()) query.cx_dybym |= kNoCountColumn;
  // Arguments 8 to 10 are texts, 11 to 13 numbers, and 14 is the output name.
  for (std::string* fields : {&query.cx_fzhzzd, &query.cx_sczd, &query.cx_hjzd}) *fields = in.text();
  for (int* number : {&query.cx_mhjls, &query.cx_fzscxpx, &query.cx_dyfs}) *number = in.number();
  query.cx_scwjm = in.text();
  return query;
}

// Takes 18 arguments: the 15 of read_query, then a flag that turns interaction off, the text for
// flk and the text for essfrom.
bool outprint_by_name(Engine& engine, const Call& call, const QueryWindows& windows) {
  ArgumentReader in(call);
  const QuerySettings query = read_query(in);
  OutputRun run{.interactive = !in.flag(), .view_text = windows.view_text};
  // The text is read even when the run is not interactive, because essfrom must come from argument
  // 17 in either case. It is evaluated in an interactive run alone, and run.flk stays as it was
  // when that gives nothing.
  if (const std::string flk = in.text(); run.interactive && !is_blank(flk)) {
    if (const auto evaluated = checkdbfeditform(engine.context(), flk)) run.flk = evaluated->table;
  }
  run.essfrom = in.text();
  return outprint(engine, query, run).has_value();
}

// The evaluated record set that an output lists, named as a table, without its deleted records.
Table output_source(Context& context, std::string_view name) {
  const std::optional<ReadableTable> readable = checkdbfeditform(context, trim(name));
  if (!readable) throw Error(ErrorCode::FileMissing, "不存在文件:"_gbk + std::string(trim(name)));
  const Table& all = readable->table;
  // The row count tells whether a record is marked deleted: with 10 of 10 rows undeleted the table
  // is returned as it is, with 9 of 10 a selection is picked from it.
  const Rows undeleted = all.undeleted_rows();
  return undeleted.size() == all.row_count() ? all : all.pick(undeleted);
}

// make2table(source, row groups, column groups, body totals, first appearance, no count, output[, @accessory[,
// title]]): the accessory information is given to a table that is written, and receives its column notes.
void make2table_by_name(Engine& engine, const Call& call) {
  ArgumentReader in(call);
  const Table source = output_source(engine.context(), in.text());
  // Style 1 is OutputStyle::CrossTable. The settings that the call has no argument for keep their
  // defaults.
  QuerySettings query{.cx_pagenumber = 1};
  query.cx_bjfzzd = in.text();
  query.cx_btfzzd = in.text();
  query.cx_bthjzd = in.text();
  if (in.flag()) query.cx_dybym |= kRowsInFirstAppearance;
  if (in.flag()) query.cx_dybym |= kNoCountColumn;
  OutputFile output(engine.context(), trim(in.text()));
  // The last two arguments may be missing, so they are addressed by position instead of through
  // the reader, which has taken 0 to 6 by now. An accessory that is not a text, or is empty, is
  // not handed to the output.
  const bool has_accessory = call.given(7) && call.value(7).is_text() && !call.text(7).empty();
  if (has_accessory) output.set_accessory(call.text(7));
  if (call.given(8)) query.cx_btm = text_argument(call, 8);
  make2table(engine, source, query, output);
  // This has to follow make2table, which adds the column notes. When that throws, the caller's
  // variable keeps its value.
  if (output.accessory()) call.assign(7, Value(*output.accessory()));
}

// makecard(subject, source, group fields, output fields, total fields, records per line, grouping order, print mode,
// output).
void makecard_by_name(Engine& engine, const Call& call) {
  ArgumentReader in(call);
  // Style 2 is OutputStyle::CardListing. The subject is argument 0 and is read here, before the
  // source; the texts 2 to 4, the numbers 5 to 7 and the output name 8 follow.
  QuerySettings query{.cx_btm = in.text(), .cx_pagenumber = 2};
  const Table source = output_source(engine.context(), in.text());
  for (std::string* fields : {&query.cx_fzhzzd, &query.cx_sczd, &query.cx_hjzd}) *fields = in.text();
  for (int* number : {&query.cx_mhjls, &query.cx_fzscxpx, &query.cx_dyfs}) *number = in.number();
  makecard(engine, source, query, OutputFile(engine.context(), trim(in.text())));
}

// Gives a reference into the selected cursor, to be used within the call and not kept. Throws
// Error when nothing is selected.
const Table& selected_table(const Call& call) {
  const Cursor* cursor = call.scope().selected();
  if (!cursor) throw Error(ErrorCode::NoTable, "没有打开的数据表"_gbk);
  return cursor->table();
}

}  // namespace

// The functions hold references to the engine and its context, which therefore must live as long
// as they can be called.
void register_query_functions(Engine& engine, const QueryWindows& windows) {
  Context& context = engine.context();
  Registry& functions = context.interpreter.functions();
  const auto add_writer = [&](Text name, auto body) { functions.add(name, body).with_side_effects(); };
  // These results depend on more than the current row: gather1fieldvalue, for one, goes through
  // the whole column of the selected table.
  const auto add_reader = [&](Text name, auto body) { functions.add(name, body).reading_other_rows().varying(); };

  // The windows are captured by copy, since the argument may be the temporary of the default
  // value.
  add_writer("outprint", [&engine, windows](Call& call) { return outprint_by_name(engine, call, windows); });
  // Whether the output was written; a failure has been reported.
  add_writer("make2table",
             [&engine](Call& call) { return completes(engine, [&] { make2table_by_name(engine, call); }); });
  add_writer("makecard", [&engine](Call& call) { return completes(engine, [&] { makecard_by_name(engine, call); }); });
  add_writer("sorttotalsjk", [&engine](Call& call) {
    ArgumentReader in(call);
    // Again the braces fix the order: record set, output list, sort list, group list, output.
    return sorttotalsjk(engine, {in.text(), in.text(), in.text(), in.text(), in.text()});
  });
  add_writer("listtocardtxt", [&context](Call& call, Text file) {
    OutputFile(context, trim(file)).write_text(listtocardtxt(selected_table(call)));
  });
  add_writer("fileappendtext",
             [&context](Text file, Text text) { return fileappendtext(context, Path::from_text(trim(file)), text); });

  add_writer("sumtalkdeduct", [&context](Text files) { sumtalkdeduct(context, files); });
  add_reader("sumdeduct0",
             [&context](Call& call) { return sumdeduct0(context, selected_table(call), text_argument(call, 0)); });
  add_reader("gather1fieldvalue",
             [](Call& call, Text field) { return gather1fieldvalue(selected_table(call).column(trim(field))); });
  // No records are needed to list fields, so the table is asked for its structure alone.
  add_reader("addxmjqdjh", [&context](Text table, Text list, bool both_last) {
    return addxmjqdjh(context.settings,
                      read_table_or_snapshot(context, table, {.extent = TableExtent::StructureOnly}).table, list,
                      both_last ? ElementFields::BothLast : ElementFields::NameFirstKeyLast);
  });
  functions.add("legalfilename", legalfilename);
}

}  // namespace quarn

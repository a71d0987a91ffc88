/*
 * Carries out tj in two stages: request_of decodes the marks in the argument texts into a Request,
 * and tj then runs it by mode. Copy writes the selected records to another file and is done.
 * Delete and Assign change the table in memory, save it or store it as a temporary table, and may
 * then give records to an output. The selection can outlive the call in
 * engine.remembered_selection, which a later call reads.
 */
#include "engine/by_name/tj.h"

#include "core/screen_log.h"
#include "core/tables/temp_names.h"
#include "engine/assignment.h"
#include "engine/by_name/arguments.h"
#include "engine/failure.h"
#include "engine/library/expansion.h"
#include "engine/runs/output.h"
#include "engine/runs/run_table.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

enum class Mode { Copy, Delete, Assign };

struct Request {
  std::string table;
  Mode mode = Mode::Copy;
  std::string copy_target;
  bool subtracts = false;
  std::string output;
  bool works_on_copy = false;
  std::int64_t selection_memory = 0;
  Assignment assignment;  // holds the condition in every mode

  // The condition may have a key pair of its own; without one it uses that of the formulas. The
  // table name, the single-record setting and the record offset are the same for both.
  Linking condition_linking() const {
    Linking linking = assignment.linking;
    linking.keys = assignment.condition_keys.value_or(linking.keys);
    return linking;
  }
};

std::int64_t number_in(std::string_view text) { return Decimal::parse_prefix(text).to_int(); }

// take_mark looks only at the start of the text and strips what it finds, so the marks must be
// taken in the order in which they are written. What is left is the table name.
void read_table(std::string_view text, Request& request) {
  request.assignment.linking.single_record = take_mark(text, kSingleRecordMark);
  request.assignment.ask_before_repair = take_mark(text, '\x01');
  request.table = request.assignment.linking.table_name = text;
}

void read_condition(std::string_view text, Request& request) {
  if (take_mark(text, kFirstMark)) request.assignment.repeats = Repeats::FirstPerKey;
  // The leading chr(18) must go first, or the search for the probe below would take it for the
  // mark before the record number. That search also cuts the number off the text, so the condition
  // is stored last.
  request.subtracts = take_mark(text, kSecondMark);
  const std::int64_t probe = number_in(take_after_mark(text, kSecondMark).value_or(""));
  // Records are numbered from 1 in the call and from 0 in a Row, so 5 probes row 4. Zero, negative
  // and too large numbers leave the probe unset.
  if (probe > 0 && probe < kNoRow) request.assignment.probe = static_cast<Row>(probe - 1);
  request.assignment.condition = text;
}

// A positive rule is a fixed width, capped at kMaxTextWidth. A negative one lets existing columns
// grow, and zero keeps them as they are.
TextWidth text_width_of(std::int64_t rule) {
  if (rule > 0) return {TextWidth::Rule::Fixed, static_cast<int>(std::min<std::int64_t>(rule, kMaxTextWidth))};
  return {rule < 0 ? TextWidth::Rule::GrowExisting : TextWidth::Rule::KeepExisting};
}

void read_target(std::string_view text, Request& request) {
  request.assignment.delete_others = take_mark(text, '\x02');
  if (!take_mark(text, kFirstMark)) {
    request.mode = is_blank(text) ? Mode::Delete : Mode::Copy;
    request.copy_target = text;
    return;
  }
  request.mode = Mode::Assign;
  // With a second chr(17), text is cut to the part before it, the width, and the formulas follow.
  // Thus chr(17) 20 chr(17) a=b gives width 20 and the formula a=b; without the second mark the
  // whole text is formulas and the width setting is not touched.
  const std::optional<std::string_view> after_width = take_after_mark(text, kFirstMark);
  if (after_width) request.assignment.text_width = text_width_of(number_in(text));
  request.assignment.formulas = after_width.value_or(text);
}

void read_keys(std::string_view text, Request& request) {
  // The offset is cut off first, so that parse_key_text sees only the key pairs.
  request.assignment.linking.record_offset = number_in(take_after_mark(text, '\x02').value_or(""));
  const KeyText keys = parse_key_text(text);
  request.assignment.condition_keys = keys.condition_keys;
  request.assignment.linking.keys = keys.formula_keys;
}

Request request_of(const Call& call) {
  Request request;
  read_table(call.text(0), request);
  read_condition(text_argument(call, 1), request);
  read_target(text_argument(call, 2), request);
  read_keys(text_argument(call, 3), request);
  std::string_view output = text_argument(call, 4);
  // take_mark stands first because it also strips chr(18) from output, which the next statement
  // stores. A plain name means work on a copy; chr(18) before it, or no output at all, means
  // change the table itself.
  request.works_on_copy = !take_mark(output, kSecondMark) && !is_blank(output);
  request.output = trim(output);
  request.selection_memory = number_argument(call, 5);
  request.assignment.log = call.flag(6);
  return request;
}

Table selected_records(Engine& engine, const Table& table, const Request& request, bool undeleted_only) {
  const Assignment& options = request.assignment;
  Rows rows = or_fail(select_rows(engine, table, options.condition, request.condition_linking(), options.repeats));
  // select_rows also gives deleted records, so they are dropped here when the caller wants only
  // live ones.
  if (undeleted_only) std::erase_if(rows, [&](Row row) { return table.deleted(row); });
  return table.pick(rows);
}

void copy_records(Engine& engine, const Request& request) {
  Context& context = engine.context();
  if (request.assignment.log) {
    screendisp(context, "目标表:"_gbk + request.table + "  拷贝为:"_gbk + request.copy_target + "  " + kCrLf);
  }
  RunTable source(engine, request.table, RunTable::Use::Read, "tj1不存在文件:"_gbk);
  // In a copy, chr(18) before the condition decides whether deleted records are left out; without
  // it they are copied too.
  const Table records = selected_records(engine, source.table(), request, request.subtracts);
  context.tables.write(context.tables.locate(request.copy_target), records);
}

Assigned assign_with_memory(Engine& engine, Table& table, const Request& request) {
  Assignment assignment = request.assignment;
  if (request.selection_memory == 1) assignment.selecting = Selecting::Once;
  // When nothing is remembered, the assignment gets an empty list of rows, not an unset one, which
  // would mean that no selection was given.
  if (request.selection_memory > 1) assignment.rows = engine.remembered_selection.value_or(Rows());
  assignment.selects_after = !request.output.empty();
  Assigned assigned = assign_formulas(engine, table, assignment);
  if (request.selection_memory == 1) engine.remembered_selection = assigned.rows;
  return assigned;
}

// Gives the records for the output, when there is to be one.
std::optional<Table> change_records(Engine& engine, Call& call, const Request& request) {
  const RunTable::Use use = request.works_on_copy ? RunTable::Use::Read : RunTable::Use::Change;
  RunTable source(engine, request.table, use, "tj1不存在文件:"_gbk);
  Table& table = source.table();
  const Assigned assigned = source.keeping_on_stop([&] {
    if (request.mode == Mode::Assign) return assign_with_memory(engine, table, request);
    return Assigned{.completed =
                        delete_other_rows(engine, table, request.assignment.condition, request.condition_linking())};
  });

  // The table is stored before completed is checked, so that changes made before a stop are kept.
  // Without a lock the result goes to a temporary table, whose name replaces argument 0.
  if (source.is_locked()) {
    source.save();
  } else {
    call.assign(0, Value(store_temp_table(engine.context(), table)));
  }
  if (!assigned.completed) throw Failed();
  // In Delete mode the formulas are blank, so this holds. In Assign mode with formulas, at least
  // one item must have been computed, or there is no output.
  const bool computed = assigned.items > 0 || is_blank(request.assignment.formulas);
  if (request.output.empty() || !computed) return std::nullopt;
  if (assigned.selected_after) return table.pick(*assigned.selected_after);
  // Without rows from the assignment, as in Delete mode, the condition is evaluated again on the
  // changed table, and the records just marked deleted are left out.
  return selected_records(engine, table, request, true);
}

}  // namespace

bool tj(Engine& engine, Call& call) {
  const Request request = request_of(call);
  // Whatever becomes of this run, later ones must not use the selection of an earlier one.
  if (request.selection_memory == 1) engine.remembered_selection.reset();
  return completes(engine, [&] {
    if (request.mode == Mode::Copy) return copy_records(engine, request);
    // By the time the output is written, change_records has returned and its RunTable is gone; the
    // records are a table of their own.
    if (const auto records = change_records(engine, call, request)) write_output(engine, *records, request.output);
  });
}

}  // namespace quarn

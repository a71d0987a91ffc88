/*
 * Turns comparison settings into two tables, the tables into report text, and the text into a file
 * or screen output. Where the report goes, and whether an older one may be replaced, is settled
 * before either set is evaluated, so a refusal ends the run early. A set that yields no table
 * stays empty and is handed on to comparison_report all the same. The log entry and the closing
 * message follow a successful write.
 */
#include "queries/comparison/comparison_run.h"

#include "core/files/file_tests.h"
#include "core/host.h"
#include "core/screen_log.h"
#include "core/settings/settings.h"
#include "core/tables/table_access.h"
#include "engine/record_sets.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"
#include "queries/comparison/report_filter.h"
#include "queries/output/output_file.h"
#include "queries/output/run_steps.h"

namespace quarn {
namespace {

// Just the presence of both marks counts, not their order or place, so "a<<b>>" is taken for an
// expression too.
bool is_record_set(std::string_view text) { return contains(text, "<<") && contains(text, ">>"); }

OutputFile report_file(Context& context, std::string_view name) {
  if (names_screen(name)) return OutputFile(context, screen_file_name(context, "~"));
  if (is_blank(name)) return OutputFile(context, desktop_output_file(context, "txt"));
  return OutputFile(context, trim(name), "txt");
}

// A report in use is refused without a question, and a new name needs none. Any answer but Yes
// keeps the old file.
bool may_replace(Context& context, const OutputFile& report) {
  if (report.in_use()) {
    context.host.message("文件"_gbk + report.name() + "可能正在使用，请先关闭"_gbk);
    return false;
  }
  return !report.exists() ||
         context.host.ask({.text = "已存在文件"_gbk + report.name() + "是否重做?"_gbk}) == Answer::Yes;
}

}  // namespace

// Blank text stays empty, since "<<>>" would pass is_record_set and be evaluated. A plain "orders"
// becomes "<<orders>>".
std::string as_record_set(std::string_view text) {
  text = trim(text);
  return text.empty() || is_record_set(text) ? std::string(text) : "<<" + std::string(text) + ">>";
}

// An expression that fails and a name without a file both fall through to the last message. A
// table that exists but cannot be opened gets its own message and returns before that.
std::optional<Table> evaluate_compared_set(Engine& engine, std::string_view text) {
  Context& context = engine.context();
  const std::string written(trim(text));
  if (written.empty()) return std::nullopt;
  if (is_record_set(written)) {
    if (auto table = evaluate_record_set(engine, written)) return table;
  } else if (const Path file = context.tables.locate(written); context.tables.exists(file)) {
    if (auto readable = checkdbfeditform(context, TableStore::name_of(file))) return readable->table;
    context.host.message("文件"_gbk + file.text() + "可能正在使用，请关闭该文件"_gbk);
    return std::nullopt;
  }
  context.host.message(written + "记录集表达式无法被解析"_gbk);
  return std::nullopt;
}

void write_comparison_report(Engine& engine, const ComparisonSettings& settings, const ComparisonRun& run) {
  Context& context = engine.context();
  context.executeready = true;
  const OutputFile report = report_file(context, settings.report_file);
  if (!may_replace(context, report)) return;

  // A copy, because the gaps that dragging left are filled in below while run stays const.
  ComparedTables tables = run.dragged;
  for (std::size_t side = 0; side < tables.size(); ++side) {
    if (!tables[side]) tables[side] = evaluate_compared_set(engine, settings.sets[side].record_set);
  }
  const std::string query = "对比查询"_gbk + run.query_file.text();
  std::string text = kCrLf + "时间:"_gbk + context.host.now().text() + query;
  text += comparison_report(engine, settings, tables, run.chosen_items);
  // The filter is applied after the time and query lines are added, so its patterns can remove
  // those as well, and its own heading ends up on top.
  if (!is_blank(settings.filter)) text = filtered_report(text, settings.filter);
  // Leaving here keeps the log and the message from announcing a file that was not written.
  if (!run_step(context, "command4", [&] { report.write_text(text); })) return;

  log_event(context, query + "对比记录集为:"_gbk + settings.sets[0].record_set + "和"_gbk +
                         settings.sets[1].record_set + kCrLf + report.told("生成文本文件"_gbk));
  // Without a desktop the file lies in the home folder, which its full name shows.
  const bool on_desktop = is_blank(settings.report_file) && context.folders.has_desktop;
  context.host.message(on_desktop ? "已形成文件"_gbk + report.file().name() + "在桌面上"_gbk
                                  : report.told("已形成文件"_gbk));
  present_text(context, report.file(), run.view_text);
  // Every line of a report comes after a line end, so the last one has none, and the screen log goes on after it.
  if (names_screen(settings.report_file) && !ends_with(text, kCrLf)) screendisp(context, kCrLf);
}

}  // namespace quarn

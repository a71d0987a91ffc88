/*
 * Evaluates a record set, sorts it, totals adjacent records if asked to, and writes the result as
 * a table, workbook or text. A SortedTotalsRun lives for a single request: compute makes the table
 * and the headers, and write must come after it because a workbook needs both. Around them, run
 * logs success or failure and decides what the caller gets to see.
 */
#include "queries/sorted_totals.h"

#include "core/files/screen_output.h"
#include "core/host.h"
#include "core/screen_log.h"
#include "core/workbook_export.h"
#include "engine/failure.h"
#include "engine/grouping.h"
#include "engine/lists/list_order.h"
#include "engine/record_sets.h"
#include "platform/files/file_operations.h"
#include "platform/table/totals.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"
#include "queries/output/list_groups.h"
#include "queries/output/output_file.h"
#include "queries/output/report_text.h"

namespace quarn {
namespace {

bool take_suffix(std::string_view& name, std::string_view suffix) {
  if (!ends_with(name, suffix)) return false;
  name.remove_suffix(suffix.size());
  return true;
}

class SortedTotalsRun {
 public:
  SortedTotalsRun(Engine& engine, const SortedTotals& request)
      : engine_(engine),
        context_(engine.context()),
        request_(request),
        to_screen_(names_screen(request.output)),
        name_(to_screen_ ? screen_file_name(context_) : trim(request.output)),
        sort_list_(trim(request.sort_list)),
        by_appearance_(sort_list_.starts_with(',')) {
    // The comma is a mark and not part of the expressions: ",a,b" sorts by "a,b". It is dropped
    // after by_appearance_ has been set from it.
    if (by_appearance_) sort_list_.remove_prefix(1);
  }

  bool run() {
    try {
      // An empty output name is treated like any other failed step: logged, and answered with
      // false.
      if (name_.empty()) throw Failed();
      const OutputFile output = write(compute());
      screendisp(context_, description() + " " + (to_screen_ ? shown_on_screen() : "生成文件:"_gbk + name_) + kCrLf);
      if (output.kind() == OutputKind::Text && output.file().name().starts_with("~_")) {
        textfiletoscreen(context_, output.file());
      }
      return true;
    } catch (const Failed&) {
      log_failure();
      return false;
    } catch (const Error&) {
      // An Error is logged like a failure but passed on, so that the caller learns its cause.
      log_failure();
      throw;
    }
  }

 private:
  void log_failure() const {
    screendisp(context_, description() + (to_screen_ ? not_shown_on_screen() : "无法形成文件:"_gbk + name_) + kCrLf);
  }

  std::string description() const {
    std::string text = "记录集（分组排序)汇总:"_gbk + kCrLf + request_.record_set;
    if (!is_blank(request_.output_list)) text += " 输出字段表达式列表:"_gbk + request_.output_list;
    if (!is_blank(request_.sort_list)) text += " 排序字段表达式:"_gbk + std::string(sort_list_);
    if (by_appearance_) text += "(系压缩式排序)"_gbk;
    if (!is_blank(request_.group_list)) text += "  汇总字段:"_gbk + request_.group_list;
    return text;
  }

  Rows sorted_records(const Table& table) const {
    const ComputedList list = compute_list(engine_, table, sort_list_);
    // Flattening the groups brings equal values together without sorting them: B, A, B gives the
    // rows 0, 2, 1.
    if (by_appearance_) return rows_by_group(groups_by_values(list, GroupingOrder::FirstAppearance));
    return list_order(list);
  }

  // The sort and group lists may use the names that the output list gives.
  Table compute() {
    const Table records = or_fail(evaluate_record_set(engine_, request_.record_set));
    const ComputedList outputs = compute_list(engine_, records, request_.output_list);
    std::vector<std::size_t> columns;
    std::vector<std::size_t> untotalled;
    for (const ListItem& item : outputs.items) {
      // The position among the output columns is noted before the column is added, so "a,*b,c"
      // leaves column 1 without a total.
      if (item.text.starts_with('*')) untotalled.push_back(columns.size());
      columns.push_back(outputs.table.index_of(item.column));
      headers_.push_back(listed_headers(item.text, HeaderItems::NameOnly).front());
    }
    // Without any output items, the fields of the record set are shown.
    const Table shown = columns.empty() ? records : outputs.table.pick_columns(columns);

    // The order is found in outputs.table but applied to shown; this works because both have the
    // same rows.
    Rows order = sorted_records(outputs.table);
    if (is_blank(request_.group_list)) return shown.pick(order);
    const ComputedList group_list = compute_list(engine_, outputs.table, request_.group_list);
    // Groups are runs in the sorted order: A, A, B, A gives three totals. A group list that does
    // not match the sort list therefore repeats groups.
    return total_table(shown, runs_by_text(group_list, std::move(order)).groups, untotalled);
  }

  OutputFile write(const Table& table) const {
    // A view is shortened here, while name_ stays whole for the messages.
    std::string_view name = name_;
    // The suffixes come off from the end: "x.dbf(3)>+" loses ">+" first and "(3)" next, leaving
    // "x.dbf". The other way round, "(3)" would not be found at the end.
    const bool keeps_accessory = sheet_target_start(name) == name.size() && take_suffix(name, ">+");
    const bool dbase3 = ends_with(name, ".dbf(3)", Case::Ignore) && take_suffix(name, "(3)");
    OutputFile output(context_, name, "dbf");
    // Checked before anything is written.
    if (!folder_exists(context_.files, output.file().parent())) {
      fail(engine_, name_ + "的目录不存在,故无法生成本文件"_gbk + kCrLf);
    }

    if (output.kind() == OutputKind::Workbook) {
      output.write_workbook(table, headers_);
    } else if (output.kind() == OutputKind::Text) {
      output.write_text(listing_text(context_, table));
    } else {
      if (keeps_accessory) output.carry_accessory();
      output.write_table(table, dbase3 ? TableVersion::Dbase3 : TableVersion::Standard);
    }
    return output;
  }

  Engine& engine_;
  Context& context_;
  const SortedTotals& request_;
  const bool to_screen_;  // through a file of the program's own, whose name no report gives
  const std::string name_;
  // Views the text of the request, which must outlive the run. The members from to_screen_ to
  // by_appearance_ are initialized in the order of their declaration and build on one another, so
  // that order matters.
  std::string_view sort_list_;
  const bool by_appearance_;
  std::vector<std::string> headers_;
};

}  // namespace

bool sorttotalsjk(Engine& engine, const SortedTotals& request) { return SortedTotalsRun(engine, request).run(); }

}  // namespace quarn

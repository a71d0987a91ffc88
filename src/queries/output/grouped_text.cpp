/*
 * Turns a record set into a text of headings, records and totals, either as one text or as a file
 * for each group. GroupedText computes its expression lists once, in the constructor, and its
 * methods then only read them and build strings. Groups come from list_groups, and GroupMembers
 * gives the rows of one group as a span for the record lines and totals. Whether there are record
 * texts decides between listing records and giving totals alone.
 */
#include "queries/output/grouped_text.h"

#include <fmt/format.h>

#include "core/host.h"
#include "core/long_run.h"
#include "core/text/display_text.h"
#include "core/workbook_export.h"
#include "engine/grouping.h"
#include "engine/lists/joined_column.h"
#include "platform/table/totals.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"
#include "queries/column_summary.h"
#include "queries/output/list_groups.h"
#include "queries/output/report_text.h"

namespace quarn {
namespace {

// One number of each group in the listing of group totals.
struct TotalsColumn {
  // width ends as the size of the longest text: 5 and 120 without decimals give 3, and
  // group_totals pads both to that.
  TotalsColumn(std::size_t position, const std::string& name, const std::vector<Decimal>& numbers, int decimals)
      : label(std::to_string(position) + ":(" + name + ")") {
    for (const Decimal& number : numbers) {
      texts.push_back(number.text(decimals));
      width = std::max(width, texts.back().size());
    }
  }

  std::string label;
  std::vector<std::string> texts;
  std::size_t width = 0;
};

// Keeps references to source and query, which therefore have to outlive it.
class GroupedText {
 public:
  GroupedText(Engine& engine, const Table& source, const QuerySettings& query)
      : source_(source),
        query_(query),
        now_(engine.context().host.now()),
        group_list_(compute_list(engine, source, query.cx_fzhzzd)),
        total_list_(compute_list(engine, source, query.cx_hjzd)) {
    // Without output fields record_texts_ stays empty. record_lines reads it unchecked, so
    // lists_records() has to be true before group_text or outline is called.
    if (is_blank(query.cx_sczd)) return;
    record_texts_ = joined_column(compute_list(engine, source, query.cx_sczd),
                                  {.columns = ListColumns::JoinedMemo, .joined_name = "text"});
  }

  bool lists_records() const { return record_texts_.has_value(); }
  NamedGroups groups() const { return groups_by_text(group_list_, grouping_order(query_)); }

  // With no records to list, the text is the group totals whatever the print mode, or the heading
  // alone if there are no group items either. Outline mode leaves before groups() is called, as
  // outline() groups by values and not by text.
  std::string whole() const {
    if (!lists_records() && !group_list_.items.empty()) return heading(PrintMode::Continuous) + group_totals();
    const PrintMode mode = print_mode(query_);
    std::string text = heading(mode);
    if (!lists_records()) return text;
    if (mode == PrintMode::Outline) return text + outline();

    const NamedGroups named = groups();
    const GroupMembers members(named.groups);
    for (Row group = 0; group < named.groups.count(); ++group) {
      text += group_text(group, named.texts.cell(group), members.of(group));
    }
    return text;
  }

  // In outline mode whole() does not come here, but write_group_texts does, and its files then get
  // the page layout.
  std::string group_text(Row group, std::string_view name, std::span<const Row> records) const {
    const bool is_page = print_mode(query_) != PrintMode::Continuous;
    const std::string count = std::to_string(records.size()) + "个"_gbk;
    std::string text = kCrLf + std::to_string(group + 1) + " " + std::string(trim_right(name));
    text += is_page ? subject_lines() + fields_line() + kCrLf + "(计"_gbk + count + ")" : ":" + count;
    text += record_lines(records, "", "");
    for (const ListItem& item : total_list_.items) add_line(text, " [合计]"_gbk + labelled_total(item, records));
    if (is_page) text += kFormFeed;
    return text;
  }

 private:
  std::string subject_lines() const {
    return kCrLf + "主题:"_gbk + query_.cx_btm + kCrLf + "打印时间:"_gbk + replace_all(now_.text(), " ", "-");
  }

  std::string fields_line() const { return kCrLf + "打印字段:"_gbk + query_.cx_sczd; }

  // With a page per group the heading is a page of its own, closed by a form feed. It leaves out
  // the fields, which group_text puts on each group's page.
  std::string heading(PrintMode mode) const {
    const bool paged = mode == PrintMode::PagePerGroup;
    std::string text = (paged || mode == PrintMode::Outline ? kCrLf : "") + subject_lines();
    if (!paged) text += fields_line();
    text += "(共"_gbk + fmt::format("{:5}", source_.row_count()) + "个)"_gbk;
    for (const ListItem& item : total_list_.items) {
      add_line(text, "汇总:"_gbk + item.text + "= " + total_of(item, source_.all_rows()));
    }
    return paged ? text + kFormFeed : text;
  }

  // Of anything but numbers, the values that are not empty are counted.
  std::string total_of(const ListItem& item, std::span<const Row> records) const {
    const Column& values = total_list_.table.column(item.column);
    return is_numeric(values) ? sum_text(values, records) : std::to_string(count_filled(values, records));
  }

  std::string labelled_total(const ListItem& item, std::span<const Row> records) const {
    return listed_headers(item.text, HeaderItems::NameOnly).front() + ": " + total_of(item, records);
  }

  // Zero or less in cx_mhjls puts all records on one line. With 3, the records at 0, 3 and 6 start
  // a line with indent, and the others follow after gap. Without records per_line may be zero, but
  // the loop that divides by it is then not entered.
  std::string record_lines(std::span<const Row> records, std::string_view indent, std::string_view gap) const {
    const std::size_t per_line = query_.cx_mhjls > 0 ? query_.cx_mhjls : records.size();
    std::string text;
    for (std::size_t at = 0; at < records.size(); ++at) {
      if (at % per_line == 0) {
        add_line(text, indent);
      } else {
        text += gap;
      }
      text += record_texts_->cell(records[at]);
    }
    return text;
  }

  // The first column holds the group sizes. position goes up before an item is passed over for not
  // being numeric, so labels keep the item's place: for a number, a text and a number they begin
  // with 1, 2 and 4.
  std::vector<TotalsColumn> totals_columns(const Groups& groups) const {
    const std::vector<Row> sizes = groups.sizes();
    std::vector<TotalsColumn> columns{{1, next_num(total_list_.table), {sizes.begin(), sizes.end()}, 0}};
    std::size_t position = 1;
    for (const Column& values : item_columns(total_list_)) {
      ++position;
      if (!is_numeric(values)) continue;
      const Field field = values.field().standard();
      columns.emplace_back(position, field.name, group_sums(values, groups), field.decimals);
    }
    return columns;
  }

  std::string group_totals() const {
    const NamedGroups named = groups();
    const std::vector<TotalsColumn> columns = totals_columns(named.groups);
    std::string text = kCrLf + "[分组合计]:"_gbk + kCrLf;
    for (Row group = 0; group < named.groups.count(); ++group) {
      std::vector<std::string> totals;
      for (const TotalsColumn& column : columns) {
        totals.push_back(column.label + pad_left(column.texts[group], column.width));
      }
      add_line(text, std::string(named.texts.cell(group)) + ":" + join(totals, ","));
    }
    return text + kCrLf;
  }

  // Puts the rows of a group side by side first, because outline_level finds its headings as runs
  // of neighbours.
  std::string outline() const {
    return outline_level(0, "", rows_by_group(groups_by_values(group_list_, grouping_order(query_))));
  }

  // The headings of one level and all that is under them, within the records of the heading numbered parent.
  std::string outline_level(std::size_t level, const std::string& parent, std::span<const Row> records) const {
    // Below the last level come the records themselves. Under heading 1.2 they are indented by
    // four spaces, one more than the number is long.
    if (level == group_list_.items.size()) return record_lines(records, std::string(parent.size() + 1, ' '), " ");
    const Column& values = group_list_.table.column(group_list_.items[level].column);
    const Groups runs = group_runs({&values, 1}, {records.begin(), records.end()});
    const GroupMembers members(runs);
    std::string text;
    for (std::size_t run = 0; run < runs.count(); ++run) {
      // The third run under heading 2 becomes 2.3, which is then the parent of the next level.
      const std::string number = (level == 0 ? "" : parent + ".") + std::to_string(run + 1);
      const std::span<const Row> below = members.of(run);
      add_line(text, number + " " + e_s(values.value(below.front())));
      text += " (小计"_gbk + std::to_string(below.size()) + "个"_gbk;
      for (const ListItem& item : total_list_.items) text += "," + labelled_total(item, below);
      text += ")" + outline_level(level + 1, number, below);
    }
    return text;
  }

  const Table& source_;
  const QuerySettings& query_;
  // Read once, so that all pages and files of a run bear the same print time.
  const DateTime now_;
  const ComputedList group_list_;
  const ComputedList total_list_;
  std::optional<Column> record_texts_;
};

}  // namespace

std::string grouped_text(Engine& engine, const Table& source, const QuerySettings& query) {
  return GroupedText(engine, source, query).whole();
}

// Without output fields there are no records to list by group, so a single file under the
// ungrouped name gets what grouped_text would return.
void write_group_texts(Engine& engine, const Table& source, const QuerySettings& query, GroupFolder& folder) {
  const GroupedText text(engine, source, query);
  if (!text.lists_records()) {
    folder.file_for("").write_text(text.whole());
    return;
  }
  const NamedGroups named = text.groups();
  const GroupMembers members(named.groups);
  for (Row group = 0; group < named.groups.count(); ++group) {
    const std::string_view name = named.texts.cell(group);
    folder.file_for(name).write_text(text.group_text(group, name, members.of(group)));
    poll_long_run(engine.context());
  }
}

}  // namespace quarn

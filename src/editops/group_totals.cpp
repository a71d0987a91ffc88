/*
 * Groups records by a list of expressions and gives one row of totals for each group. The request
 * offers the list remembered in the document together with an export of the rows; createtotaltable
 * then takes records and a list and remembers that list for the next request. Totals, group values
 * and counts are put together in the order of the groups, and sorting comes last.
 */
#include "editops/group_totals.h"

#include "core/settings/settings.h"
#include "editor/open_documents.h"
#include "editor/view_export.h"
#include "engine/lists/list_groups.h"
#include "platform/table/totals.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// The bracketed options are explained just for Sorted, the one case in which the request sets
// sort_options.
std::string list_caption(TotalGroups groups) {
  if (groups != TotalGroups::Sorted) return "排序分组的字段列表:字段表达式1,字段表达式2,....,字段表达式n"_gbk;
  return "分组字段列表：字段表达式1[选项],字段表达式2[选项],....,字段表达式n[选项]。选项说明:[/D]为逆序排列,[/B]为笔划排序,[/C]为忽略大小写"_gbk;
}

Table totalled_columns(const Table& records, std::string_view group_field) {
  std::vector<std::size_t> kept;
  for (std::size_t index = 0; index < records.column_count(); ++index) {
    const Field& field = records.field(index);
    // A field with the name of the group column gives way, because that column is inserted into
    // the totals later.
    if (!field.is_memo() && field.name != group_field) kept.push_back(index);
  }
  return records.pick_columns(kept);
}

Column group_sizes(std::string_view name, const Groups& groups) {
  Column counts(Field::number(name, kMaxNumberWidth), groups.count());
  Row group = 0;
  for (const Row size : groups.sizes()) counts.set_number(group++, size);
  return counts;
}

}  // namespace

BuilderRequest group_totals_request(Document& document, TotalGroups groups) {
  // A block marks rows too, but under Columns mode, so it does not limit the export.
  const bool marked = document.marks.markroworcolumn == MarkMode::Rows && includerowblock(document);
  std::string& stored = document.accessory.fieldexplistcreatetotaltable;
  // The default is stored without marking the document as changed. If it is then accepted as it
  // stands, the comparison in createtotaltable finds no difference either.
  if (stored.empty()) stored = document.context().settings.jbxx_key;
  return {.mode = BuilderMode::FieldList,
          .text = stored,
          .source = savetodbf(document, {.rows = ExportedRows::Shown, .marked_only = marked}),
          .caption = (marked ? "所选行块"_gbk : "可见记录"_gbk) + list_caption(groups),
          .sort_options = groups == TotalGroups::Sorted};
}

std::optional<Table> createtotaltable(Document& document, const Table& records, std::string_view list,
                                      TotalGroups groups) {
  if (std::exchange(document.accessory.fieldexplistcreatetotaltable, list) != list) document.set_changed();
  // One group holds all the records; this table gets neither the group value nor the count column.
  if (is_blank(list)) return total_table(records, group_rows({}, records.all_rows()));

  // Needs a name to last until the function returns; an unnamed object would be gone before the
  // grouping.
  const AsCurrentEditor as_current(document);
  const std::string group_field = "分组值"_gbk;
  // Sorted groups by first appearance as well and gets its order from the final pick.
  const GroupOrder order = groups == TotalGroups::Runs ? GroupOrder::Runs : GroupOrder::FirstAppearance;
  const std::optional<ListGroups> grouped = group_by_list(document.engine(), records, list, order, group_field);
  if (!grouped) return std::nullopt;

  Table totals = total_table(totalled_columns(records, group_field), grouped->groups);
  totals.insert_column(0, grouped->joined_values);
  totals.insert_column(1, group_sizes(next_num(records), grouped->groups));
  // Reordered after both insertions, so that the values and counts move along with their totals.
  return groups == TotalGroups::Sorted ? totals.pick(grouped->sorted) : totals;
}

}  // namespace quarn

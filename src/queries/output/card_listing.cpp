/*
 * Writes the records of a card listing in the form that the print mode and the output's name call
 * for. makecard sends a file for each group through GroupFolder, text in a mode that works by
 * groups to grouped_text, and the rest to write_selection. Group files and single files that are
 * tables or workbooks both end in write_records, so they get the same choice of columns.
 */
#include "queries/output/card_listing.h"

#include "core/long_run.h"
#include "core/screen_log.h"
#include "engine/text_columns.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"
#include "queries/output/card_selection.h"
#include "queries/output/group_folder.h"
#include "queries/output/grouped_text.h"
#include "queries/output/list_groups.h"
#include "queries/output/report_text.h"

namespace quarn {
namespace {

std::string label_text(const Table& records, const QuerySettings& query) {
  std::string text;
  add_line(text, "主题:"_gbk + query.cx_btm);
  add_line(text, "打印字段为:"_gbk + joined_lists({query.cx_fzhzzd, query.cx_sczd, query.cx_hjzd}));
  add_line(text, "输出记录数:"_gbk + std::to_string(records.row_count()) + "个"_gbk);
  for (Row row = 0; row < records.row_count(); ++row) {
    for (const Column& column : records.columns()) {
      add_line(text, "[" + column.field().name + "]");
      text += trim_left(column.cell(row));
    }
    add_line(text);
    // Ends each label, the last one included.
    if (print_mode(query) == PrintMode::PagePerLabel) text += kFormFeed;
  }
  return text;
}

OutputKind write_records(const Table& records, const CardSelection& selection, OutputKind kind,
                         const OutputFile& output) {
  // A table keeps all columns, among them the name and key that were added to identify the
  // records. A workbook gets only the listed ones, which match the headers one for one.
  if (kind == OutputKind::Table) return output.write_table(records, TableVersion::Dbase3);
  return output.write_workbook(records.pick_columns(selection.listed_columns), selection.headers);
}

void write_group_files(Engine& engine, const Table& source, const QuerySettings& query, GroupFolder& folder) {
  const CardSelection selection = select_card_columns(engine, source, query);
  const auto write = [&](std::string_view group_text, const Table& records) {
    const OutputFile file = folder.file_for(group_text);
    write_records(records, selection, folder.kind(), file);
    screendisp(engine.context(), "生成文件:"_gbk + file.name() + kCrLf);
    poll_long_run(engine.context());
  };
  // Without group and output fields there is a single file with an empty group text. It holds
  // either the source as it is or, with total fields, one record of totals.
  if (is_blank(query.cx_fzhzzd) && is_blank(query.cx_sczd)) {
    return write("", grouped_records(engine, source, selection, query));
  }
  const NamedGroups named = groups_by_text(compute_list(engine, source, query.cx_fzhzzd), GroupingOrder::Sorted);
  const GroupMembers members(named.groups);
  for (Row group = 0; group < named.groups.count(); ++group) {
    // Row numbers found in source are valid in selection.table, which has a record for each of
    // source's. Group texts B, A, B give a file for A with row 1, then one for B with rows 0 and
    // 2.
    write(named.texts.cell(group), selection.table.pick(members.of(group)));
  }
}

OutputKind write_selection(Engine& engine, const Table& source, const QuerySettings& query, const OutputFile& output) {
  const PrintMode mode = print_mode(query);
  const bool labels = mode == PrintMode::Labels || mode == PrintMode::PagePerLabel;
  const CardSelection selection = select_card_columns(engine, source, query);
  Table records = grouped_records(engine, source, selection, query);
  // Done before the kind of output is looked at, so tables and workbooks in these modes get the
  // converted records too.
  if (labels || mode == PrintMode::List) records = alterdbftochar(std::move(records));

  // A name that tells no kind is written as text, as in makecard.
  const OutputKind kind = output.kind().value_or(OutputKind::Text);
  if (kind != OutputKind::Text) return write_records(records, selection, kind, output);
  if (labels) return output.write_text(label_text(records, query));
  return output.write_text(listing_text(engine.context(), records.pick_columns(selection.listed_columns),
                                        {.plain = mode == PrintMode::PlainData}));
}

}  // namespace

OutputKind makecard(Engine& engine, const Table& source, const QuerySettings& query, const OutputFile& output) {
  const PrintMode mode = print_mode(query);
  // Tested first because output is a folder in this mode: the kind of the files comes from
  // GroupFolder, not from output's name.
  if (mode == PrintMode::FilePerGroup) {
    GroupFolder folder(engine.context(), output.file());
    if (folder.kind() == OutputKind::Text) {
      write_group_texts(engine, source, query, folder);
    } else {
      write_group_files(engine, source, query, folder);
    }
    return folder.kind();
  }
  const bool is_text = output.kind().value_or(OutputKind::Text) == OutputKind::Text;
  const bool by_groups = mode == PrintMode::Continuous || mode == PrintMode::PagePerGroup || mode == PrintMode::Outline;
  if (is_text && by_groups) return output.write_text(grouped_text(engine, source, query));
  return write_selection(engine, source, query, output);
}

}  // namespace quarn

/*
 * Turns found files into operands and expressions for tables, and a whole search list into a
 * table. operands_of_listed_tables settles for each line which table can stand for it and passes
 * the paths to operands_of_files, which checks the names and wraps them. The two expression
 * functions expect operands that are wrapped already. search_list_table instead creates one row
 * for each listed file and reads table headers along the way.
 */
#include "toolbox/search/found_tables.h"

#include <algorithm>

#include "core/files/path_texts.h"
#include "core/host.h"
#include "core/long_run.h"
#include "core/pack/archive_list.h"
#include "core/tables/table_access.h"
#include "core/tables/temp_names.h"
#include "platform/files/file_operations.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

bool has_paired_marks(std::string_view text) {
  const auto count = [text](std::string_view mark) { return count_occurrences(text, mark); };
  // Only the numbers of marks are compared, not their order, so ")(" passes.
  return count("(") == count(")") && count("[") == count("]") && count("'") % 2 == 0;
}

bool can_be_operand(std::string_view name) {
  // The name will stand between << and >>, so it must not hold those marks itself. A final > would
  // run into the closing ones.
  const bool breaks_out = contains(name, "<<") || contains(name, ">>") || contains(name, "\"") || name.ends_with('>');
  // Folder and file name are tested apart: a bracket opened in the folder and closed in the file
  // name is refused, although the whole path has a pair.
  return !breaks_out && has_paired_marks(justmypath(name)) && has_paired_marks(justmyfilename(name));
}

// Nothing for a file that is no table, or that cannot be read now: a window of this program holds it, or another
// program keeps out its readers.
std::optional<TableHeader> header_of_free_table(Context& context, const Path& file) {
  std::optional<TableHeader> header = context.tables.probe(file);
  return header && context.locks.available(file, Access::Shared) ? header : std::nullopt;
}

Field field_fitting(const std::string& name, const SearchList& list, std::string (*part_of)(std::string_view)) {
  // Starting at 1 keeps the field at least one wide when the list is empty or no path has that
  // part.
  std::size_t width = 1;
  for (std::size_t position = 0; position < list.size(); ++position) {
    width = std::max(width, part_of(list.at(position).path).size());
  }
  return Field::text(name, std::min<int>(width, kMaxTextWidth));
}

std::string field_names(const TableHeader& header) {
  std::vector<std::string> names;
  for (const Field& field : header.fields) names.push_back(field.name);
  return join(names, ",");
}

}  // namespace

std::string operands_of_files(Context& context, const std::vector<std::string>& paths) {
  std::vector<std::string> operands;
  for (const std::string& path : paths) {
    const std::string name = TableStore::name_of(Path::from_text(path));
    if (can_be_operand(name)) {
      operands.push_back("<<" + name + ">>");
    } else {
      // A refused file is reported and left out, while the others still form the result, such as
      // "<<a>>+<<b>>".
      context.host.message(path + "\n" + "文件名非法提示：文件名中小括号(),方括号[],单引号'必须成对出现"_gbk);
    }
  }
  return join(operands, "+");
}

std::string operands_of_listed_tables(Context& context, std::string_view text) {
  std::vector<std::string> tables;
  for (const std::string_view line : split_lines(text)) {
    if (is_blank(line)) continue;
    const Path file = context.files.locate(Path::from_text(line));
    if (!file_exists(context.files, file)) continue;
    if (header_of_free_table(context, file)) {
      tables.push_back(file.text());
    } else if (const auto held = checkdbfeditform(context, TableStore::name_of(file), {.editor_only = true})) {
      tables.push_back(store_temp_table(context, held->table));
    }
  }
  return operands_of_files(context, tables);
}

// For the operands "<<a>>+<<b>>" this gives "<<#<<a>>+<<b>>>>".
std::string appended_tables_expression(const std::string& operands) { return "<<#" + operands + ">>"; }

std::string table_summary_expression(const std::string& operands) {
  return "<<:<<$<<#<<*<<@" + operands + ">>,__记录总数=1>>>>,__数据表名>>,__数据表名,__记录总数,*>>"_gbk;
}

Table search_list_table(Context& context, const SearchList& list, const SearchList::ShowPercent& show_percent) {
  // The file name is column 0, which the loop below relies on. The other columns are reached by
  // the index that add_column returns, or through set_listed_path, so fields can be added between
  // them.
  Table table({field_fitting("文件名"_gbk, list, justmyfilename)}, list.size());
  for (const Field& field : listed_path_fields()) table.add_column(field);
  const std::size_t extension = table.add_column(field_fitting("文件后缀"_gbk, list, justmyfileext));
  const std::size_t records = table.add_column(Field::number("记录数"_gbk, 12));
  const std::size_t fields = table.add_column(Field::memo("字段列表"_gbk));
  const std::size_t length = table.add_column(Field::number("文件长度"_gbk, 16));
  const std::size_t time = table.add_column(Field::date_time("形成时间"_gbk));

  for (Row row = 0; row < table.row_count(); ++row) {
    // Adding 1 lets the last row report 100: four rows give 25, 50, 75 and 100.
    if (show_percent) show_percent(100.0 * (row + 1) / table.row_count());
    poll_long_run(context);
    const FoundFile& file = list.at(row);
    const std::optional<TableHeader> header = header_of_free_table(context, Path::from_text(file.path));
    table.set(row, 0, justmyfilename(file.path));
    set_listed_path(table, row, cut(file.path, 2 * kMaxTextWidth));
    table.set(row, extension, justmyfileext(file.path));
    // A file that is no table, or one that is in use, shows 0 records, and its field list is not
    // set.
    table.set(row, records, header ? header->row_count : 0);
    if (header) table.set(row, fields, field_names(*header));
    table.set(row, length, file.length);
    table.set(row, time, file.time);
  }
  return table;
}

}  // namespace quarn

/*
 * Removes the columns without a value in any record from a table file. The file is locked and read
 * once, its columns are sorted into kept and empty ones, and after a confirmation the kept ones
 * are written back. One exclusive lock spans all of this.
 */
#include "scripts/empty_columns.h"

#include <optional>

#include "core/host.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// The lock travels with the table, so that the file cannot change between reading, asking and
// rewriting.
struct LockedTable {
  FileLock lock;
  Table table;
};

std::optional<LockedTable> open_exclusively(Context& context, const Path& file) {
  try {
    const FileLock lock = context.locks.acquire(file, Access::Exclusive);
    // The lock is handed to the reader, since the file is already held exclusively.
    return LockedTable{lock, context.tables.read(file, &lock)};
  } catch (const Error&) {
    // Failing to lock and failing to read come to the same result, and the caller has one message
    // for both.
    return std::nullopt;
  }
}

// A column of no rows would count as empty.
bool is_empty(const Column& column) {
  for (Row row = 0; row < column.size(); ++row) {
    if (!column.value(row).empty()) return false;
  }
  return true;
}

bool confirms_removal(Host& host, const std::vector<std::string>& names) {
  const std::string text = "删除后不可恢复，确认删除以下空列么？"_gbk + "\n" + join(names, ",");
  // Any answer but Yes leaves the table alone, and No is preselected.
  return host.ask({.text = text, .default_answer = Answer::No, .icon = Icon::Stop}) == Answer::Yes;
}

}  // namespace

void deletedbfemptycolumn(Context& context, const Path& chosen_file) {
  Host& host = context.host;
  const Path file = context.tables.locate(chosen_file.text());
  const std::optional<LockedTable> opened = open_exclusively(context, file);
  if (!opened) return host.message("无法打开文件"_gbk + file.text() + "并进行操作"_gbk);
  const Table& table = opened->table;
  const std::string subject = "数据表"_gbk + file.text();
  // This has to precede the sorting: without records every column would pass as empty.
  if (table.row_count() == 0) return host.message(subject + "无记录，无法操作该功能"_gbk);

  std::vector<std::size_t> kept;
  std::vector<std::string> empty_names;
  for (std::size_t column = 0; column < table.column_count(); ++column) {
    if (is_empty(table.column(column))) {
      empty_names.push_back(table.field(column).name);
    } else {
      kept.push_back(column);
    }
  }
  // At least one column must remain, so a table that is empty throughout is refused.
  if (kept.empty()) return host.message(subject + "全部列为"_gbk + "空列，故无法操作该功能"_gbk);
  if (empty_names.empty()) return host.message(subject + "全部列为"_gbk + "非空列,无必要进行该操作"_gbk);
  if (!confirms_removal(host, empty_names)) return;
  try {
    // The rewrite needs the lock that is still held in opened. An error in it is reported, and the
    // success message is then skipped.
    context.tables.rewrite(file, table.pick_columns(kept), &opened->lock);
    host.message("该数据表已删除空列"_gbk);
  } catch (const Error& error) {
    host.message("未能删除空列:"_gbk + error.text(), Icon::Warning);
  }
}

}  // namespace quarn

#include "scripts/commands/empty_file.h"

#include "core/screen_log.h"
#include "platform/files/file_operations.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// Gives the words with which the log line begins.
const std::string& make_empty(Context& context, const Path& file) {
  const FileLock lock = context.locks.acquire(file, Access::Exclusive);
  try {
    Table table = context.tables.read(file, &lock);
    table.truncate(0);
    context.tables.rewrite(file, table, &lock);
    return "清空文件:"_gbk;
  } catch (const Error& error) {
    if (error.code() != ErrorCode::NotATable) throw;
  }
  write_file(context.files, file, "");
  return "已清空或新建文件:"_gbk;
}

std::string outcome_of_emptying(Context& context, const std::string& name) {
  const Path file = context.files.locate(Path::from_text(trim(name)));
  if (!context.tables.exists(file)) return "****文件:"_gbk + name + "不存在"_gbk;
  try {
    return make_empty(context, file) + name;
  } catch (const Error& error) {
    return "****文件:"_gbk + name + "未能清空,原因是"_gbk + error.text();
  }
}

}  // namespace

void 清空文件(Context& context, std::string_view name) {
  screendisp(context, outcome_of_emptying(context, std::string(name)) + kCrLf);
}

}  // namespace quarn

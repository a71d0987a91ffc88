/*
 * Empties one named file and logs what became of it. The statement hands the name to
 * empty_and_log, which turns an Error into a log line and a returned value, and throws that value
 * only afterwards, so the log line always comes first. A name that leads to no existing file is
 * logged and is not a failure.
 */
#include "scripts/commands/empty_file.h"

#include <optional>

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
    // Only a file that is not a table goes on to the plain write below. Any other Error leaves
    // here, so a table that failed otherwise is not cut to zero bytes.
    if (error.code() != ErrorCode::NotATable) throw;
  }
  write_file(context.files, file, "");
  return "已清空或新建文件:"_gbk;
}

// The failure, if the file is there and could not be emptied.
std::optional<Error> empty_and_log(Context& context, const std::string& name) {
  const Path file = context.files.locate(Path::from_text(trim(name)));
  if (!context.tables.exists(file)) {
    screendisp(context, "****文件:"_gbk + name + "不存在"_gbk + kCrLf);
    return std::nullopt;
  }
  try {
    screendisp(context, make_empty(context, file) + name + kCrLf);
    return std::nullopt;
  } catch (const Error& error) {
    screendisp(context, "****文件:"_gbk + name + "未能清空,原因是"_gbk + error.text() + kCrLf);
    return error;
  }
}

}  // namespace

void 清空文件(Context& context, std::string_view name) {
  if (std::optional<Error> failure = empty_and_log(context, std::string(name))) throw std::move(*failure);
}

}  // namespace quarn

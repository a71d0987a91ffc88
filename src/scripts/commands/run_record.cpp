#include "scripts/commands/run_record.h"

#include "core/screen_log.h"
#include "platform/files/file_operations.h"
#include "platform/language/interpreter.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

void set_handle(Context& context, int handle) {
  if (context.interpreter.variable(kRunRecordHandle)) context.interpreter.assign(kRunRecordHandle, Value(handle));
}

bool create_empty(Context& context, const Path& file) {
  try {
    const FileLock lock = context.locks.acquire(file, Access::Exclusive);
    write_file(context.files, file, "");
    return true;
  } catch (const Error&) {
    return false;
  }
}

// A record that cannot be written must not stop the work that it is about. The log says so once.
void record_in(Context& context, const Path& file) {
  context.log.run_record = [&context, file, failed = false](std::string_view text) mutable {
    if (failed) return;
    try {
      append_to_file(context.files, file, text);
    } catch (const Error& error) {
      failed = true;
      screendisp(context, "无法写入运行记录文件:"_gbk + error.text() + kCrLf, RunRecord::Skip);
    }
  };
  set_handle(context, 1);
}

}  // namespace

void 设定运行记录文件(Context& context, std::string_view name) {
  终止运行记录(context);
  const Path file = context.files.locate(Path::from_text(trim(name)));
  const bool created = create_empty(context, file);
  screendisp(context, (created ? "运行记录文件设定为:"_gbk : "无法设定运行记录文件:"_gbk) + std::string(name) + kCrLf);
  // Outside a script nothing would end the recording.
  if (created && context.script_run != ScriptRun::None) record_in(context, file);
}

void 终止运行记录(Context& context) {
  context.log.run_record = nullptr;
  set_handle(context, -1);
}

}  // namespace quarn

#include "core/screen_log.h"

#include "core/host.h"
#include "core/settings/settings.h"
#include "platform/files/file_operations.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"

namespace quarn {
namespace {

void append_to_run_log(Context& context, std::string_view text) {
  const Path& folder = context.settings.jb_workrecorddir;
  if (folder.empty()) return;
  try {
    append_to_file(context.files, run_log_file(folder, context.host.now().date()), text);
  } catch (const Error&) {
    // The screen log has the text, and the work that it reports on must go on.
  }
}

}  // namespace

void screendisp(Context& context, std::string_view text, RunRecord record) {
  if (!text.empty()) context.host.show_log_text(text);
  append_to_run_log(context, text);
  if (record == RunRecord::Write && context.log.run_record) context.log.run_record(text);
}

void log_event(Context& context, std::string_view event) {
  screendisp(context, "时间:"_gbk + context.host.now().text() + std::string(event) + kCrLf);
}

Path run_log_file(const Path& folder, Date day) {
  return folder / ("quarnworklog" + day.digits().substr(0, 6) + ".txt");
}

}  // namespace quarn

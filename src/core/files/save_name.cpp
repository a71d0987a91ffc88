#include "core/files/save_name.h"

#include "platform/files/file_operations.h"
#include "platform/text/gbk.h"

namespace quarn {

SaveName chkfilename(Context& context, const Path& name, std::string_view extension, Buttons buttons) {
  if (name.empty()) return {.cancelled = buttons == Buttons::YesNoCancel};
  const Path file = extension.empty() ? name : name.with_extension(extension);
  if (!file_exists(context.files, file)) return {file};

  if (!context.locks.available(file, Access::Exclusive)) {
    context.host.message("无法被存储为文件名"_gbk + file.text() + "\n" + "，该文件可能正在使用"_gbk);
    return {};
  }
  const Answer answer = context.host.ask({.text = "已存在相同的文件名,是否覆盖?"_gbk, .buttons = buttons});
  if (answer == Answer::Yes) return {file};
  return {.cancelled = answer == Answer::Cancel};
}

}  // namespace quarn

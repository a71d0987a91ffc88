// The log lines that definitions files and archives share.
#pragma once

#include <string>

#include "core/screen_log.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {

inline void log_container_not_written(Context& context, const Path& container) {
  screendisp(context, "无法形成压缩文件"_gbk + container.text() + kCrLf);
}

inline void log_member_not_written(Context& context, const std::string& target) {
  screendisp(context, target + "文件无法形成"_gbk + kCrLf);
}

}  // namespace quarn

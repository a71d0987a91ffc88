#include "engine/functions/screen_functions.h"

#include "core/context.h"
#include "core/host.h"
#include "core/text/display_text.h"
#include "engine/engine.h"
#include "platform/language/interpreter.h"
#include "platform/language/registry.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {

void register_screen_functions(Engine& engine) {
  const auto remind = [&engine](const Value& value, bool unless_empty) {
    if (!unless_empty || !value.empty()) engine.context().host.message(e_s2(value));
  };
  const auto show_picture = [&engine](const std::string& file, std::optional<std::string> title) {
    if (CurrentEditor* editor = engine.current_editor()) editor->show_picture(trim(file), title.value_or(""));
    return file;
  };
  Registry& functions = engine.context().interpreter.functions();
  functions.add("提醒信息"_gbk, remind).with_side_effects();
  functions.add("显示图片"_gbk, show_picture).with_side_effects();
}

}  // namespace quarn

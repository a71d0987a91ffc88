// The functions that a table editor's formulas call for what they show: 提醒信息 and 显示图片.
#pragma once

namespace quarn {

class Engine;

void register_screen_functions(Engine& engine);

}  // namespace quarn

// String lists: 字符串列表("a,b,c") gives the first record "a", the second "b", and so on.
#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"

namespace quarn {

// The items that the function's argument lists, one record each, in the memo field _zqlitem.
Table string_list_table(Engine& engine, std::string_view argument);

// text with each call replaced by a reference to such a table, under a temporary name or the given one.
std::string replacestringlist(Engine& engine, std::string_view text, std::string_view table_name = {});

}  // namespace quarn

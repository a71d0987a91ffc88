// The user-callable functions on texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/value/value.h"

namespace quarn {

class Registry;

// The item of that number, from 1; empty when there is none. Every separator splits, and a blank one is the comma.
std::string 字符串内列表值提取(std::string_view list, std::int64_t number = 1, std::string_view separator = {});
// The top-level items in pinyin order, without their trailing blanks.
std::string 字符串内列表值重排(std::string_view list, std::string_view separator = {});
// Writes a trimmed text or a rounded number over the end of mask: "0000" and 45 give "0045". Any other value comes back
// as it is.
Value 字符串前导掩码(std::string_view mask, const Value& value);
// The pinyin initial of each character, or a blank for one that has none. Trailing blanks give nothing.
std::string 汉字拼音代码(std::string_view text);

// These and 字符位置.
void register_string_functions(Registry& functions);

}  // namespace quarn

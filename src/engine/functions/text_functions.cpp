#include "engine/functions/text_functions.h"

#include <algorithm>
#include <vector>

#include "core/text/scanning.h"
#include "engine/functions/character_set.h"
#include "platform/language/registry.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

std::string_view or_comma(std::string_view separator) { return is_blank(separator) ? "," : separator; }

// An odd mode searches from the right, and one of 2 or more for a character outside the set.
std::size_t position_by_mode(Call& call, std::string_view set_text, std::string_view text, const Value& given_mode) {
  const std::int64_t mode = given_mode.is_number() ? given_mode.number().to_int() : !given_mode.empty();
  const CharacterSet& set = call.cached({0}, [&] { return CharacterSet(set_text); });
  return 字符位置(set, text, mode % 2 == 0 ? ScanDirection::Forward : ScanDirection::Backward,
                  mode < 2 ? Membership::Inside : Membership::Outside);
}

}  // namespace

std::string 字符串内列表值提取(std::string_view list, std::int64_t number, std::string_view separator) {
  const std::vector<std::string_view> items = split(trim_right(list), or_comma(separator));
  return number >= 1 && number <= std::ssize(items) ? std::string(items[number - 1]) : std::string();
}

std::string 字符串内列表值重排(std::string_view list, std::string_view separator) {
  std::vector<std::string> items;
  for (const std::string_view item : split_top_level(list, or_comma(separator))) items.emplace_back(trim_right(item));
  std::ranges::sort(items, [](const auto& a, const auto& b) { return compare_text(a, b, Collation::Pinyin) < 0; });
  return join(items, or_comma(separator));
}

Value 字符串前导掩码(std::string_view mask, const Value& value) {
  if (!value.is_text() && !value.is_number()) return value;
  const std::string end = value.is_text() ? std::string(trim(value.text())) : value.number().text(0);
  return std::string(cut(mask, mask.size() - std::min(mask.size(), end.size()))) + end;
}

std::string 汉字拼音代码(std::string_view text) {
  std::string code;
  for (const std::string_view character : characters(trim_right(text))) {
    const char initial = pinyin_initial(character);
    code += initial != '\0' ? initial : ' ';
  }
  return code;
}

void register_string_functions(Registry& functions) {
  using Separator = std::optional<std::string_view>;
  functions.add("字符串内列表值提取"_gbk,
                [](std::string_view list, std::optional<std::int64_t> number, Separator separator) {
                  return 字符串内列表值提取(list, number.value_or(1), separator.value_or(""));
                });
  functions.add("字符串内列表值重排"_gbk, [](std::string_view list, Separator separator) {
    return 字符串内列表值重排(list, separator.value_or(""));
  });
  functions.add("字符串前导掩码"_gbk,
                [](std::string_view mask, const Value& value) { return 字符串前导掩码(mask, value); });
  functions.add("汉字拼音代码"_gbk, [](std::string_view text) { return 汉字拼音代码(text); });
  functions.add("字符位置"_gbk, [](Call& call, std::string_view set, std::string_view text, const Value& mode) {
    return position_by_mode(call, set, text, mode);
  });
}

}  // namespace quarn

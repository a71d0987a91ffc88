#include "toolbox/tasks/repeat_modes.h"

#include <algorithm>

#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

bool is_weekday_list(std::string_view text) {
  return text.size() > 1 && text[0] == 'W' && text.find_first_not_of("0123456", 1) == kNotFound;
}

bool is_day_count(std::string_view text) {
  constexpr std::size_t kLongest = 10;
  return text.size() <= kLongest && std::to_string(Decimal::parse_prefix(text).to_int()) == text;
}

Date next_weekday(Date date, std::string_view digits) {
  for (int days = 1; days <= 7; ++days) {
    const Date day = date.plus_days(days);
    if (digits.find(static_cast<char>('0' + day.weekday() - 1)) != kNotFound) return day;
  }
  return {};
}

}  // namespace

const std::vector<std::string>& repeat_mode_names() {
  static const std::vector<std::string> names{"即时记"_gbk, "一次"_gbk,   "每日"_gbk, "每星期"_gbk, "每月"_gbk,
                                              "每季"_gbk,   "每半年"_gbk, "每年"_gbk, "W12345",     "W1234"};
  return names;
}

Value repeat_mode_from_text(std::string_view typed) {
  const std::string text = upper(trim(typed));
  const auto name = std::ranges::find(repeat_mode_names(), text);
  return name == repeat_mode_names().end() ? Value(text) : Value(name - repeat_mode_names().begin());
}

std::string repeat_mode_text(const Value& mode) {
  const bool named = mode.is_number() && mode.number() >= 0 && mode.number() < std::ssize(repeat_mode_names());
  return named ? repeat_mode_names()[mode.number().to_int()] : mode.display_text();
}

bool is_repeat_mode(std::string_view typed) {
  const Value mode = repeat_mode_from_text(typed);
  return mode.is_number() || is_weekday_list(mode.text()) || is_day_count(mode.text());
}

const std::string& repeat_mode_help() {
  return "格式1：点选下拉框选择。\n2:“W”+数字0123456的任意组合\n数字分别指星期日,星期一,....星期六\n"
         "例如W024,表示逢星期天、星期二、星期四提醒\n3:纯整数数字:表示相隔天数"_gbk;
}

Date next_due_date(Date date, const Value& mode) {
  const std::string text = repeat_mode_text(mode);
  const std::pair<std::string_view, int> months[] = {
      {"每月"_gbk, 1}, {"每季"_gbk, 3}, {"每半年"_gbk, 6}, {"每年"_gbk, 12}};
  for (const auto& [name, count] : months) {
    if (text == name) return date.plus_months(count);
  }
  if (text == "每日"_gbk) return date.plus_days(1);
  if (text == "每星期"_gbk) return date.plus_days(7);
  if (text.starts_with('W')) return next_weekday(date, text);
  return is_day_count(text) ? date.plus_days(Decimal::parse_prefix(text).to_int()) : Date();
}

}  // namespace quarn

// The user-callable functions on dates. They take a date in any of the forms of core/text/date_forms.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/value/value.h"

namespace quarn {

class Host;
class Registry;

enum class PeriodUnit { Years, Months, Days };

// The whole units between two dates, in either order; 0 when one of them is empty or no date.
int 相隔时期(const Value& a, const Value& b, PeriodUnit unit);

// Writes value in a format such as "YYYY年M月D日HH:MM", whose case is ignored. From the first "HH" on, M is the minute.
// Without a format it gives yyyy.mm.dd, and the time of a date-time. The parts are not checked against the calendar.
std::string 日期时间字符化(const Value& value, std::optional<std::string_view> format = std::nullopt);

// The first day of the month yyyy.mm, or the empty date. What is no number comes back as it is.
Value 数字型年月转换为日期型(const Value& year_month);

// These, and the two that ask host for today's date: 截止当前年龄 (the age in whole years) and 数字型年月 (yyyy.mm).
void register_period_functions(Registry& functions, Host& host);

}  // namespace quarn

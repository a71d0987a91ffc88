// Dates in the many forms in which people write them: 20230826, 2023.08, '2023年8月26日'.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/value/value.h"

namespace quarn {

// The empty date for what cannot be read as one; a missing month or day is the first. The number 2024.1 is October,
// being 2024.10, while the text '2024.1' is January. A number that is not finite is the overflow Error.
Date date_from_any_form(const Value& value);
// Y, YY and YYYY in the pattern stand for the year, MM and DD for two digits, M and D for as few as needed; case is
// ignored. An empty pattern gives yyyymmdd.
std::string date_as_text(Date date, std::string_view pattern = {});
// yyyy.mm for a pattern that is empty or holds a "."; yyyymmdd for one of 8 bytes or with a "D"; else yyyymm.
Decimal date_as_number(Date date, std::string_view pattern = {});

// Converts a date in any form to a text (type "C"), a number ("N") or else a date.
Value 日期格式转换(const Value& value, std::string_view type = {}, std::string_view pattern = {});
// The month that lies so many months after one given in any form, as the number yyyy.mm; 0 for an empty month.
Decimal 某年月偏移N个月后的年月(const Value& year_month, std::int64_t months);

}  // namespace quarn

#include <fmt/format.h>

#include "platform/language/builtins/builtins.h"
#include "platform/language/evaluation/machine.h"

namespace quarn::language {
namespace {

constexpr int kDaysPerWeek = 7;

// The second argument of dtoc and ttoc.
constexpr int kDigitsOnly = 1;
constexpr int kTimeOnly = 2;

// Weeks begin on Sunday, and the first is the one that holds 1 January.
int week(Date date) {
  if (date.empty()) return 0;
  const Date new_year = Date::from_parts(date.year(), 1, 1);
  return (date.julian_day() - new_year.julian_day() + new_year.weekday() - 1) / kDaysPerWeek + 1;
}

std::string ttoc(DateTime time, std::optional<int> form) {
  if (time.empty()) return {};
  if (form == kDigitsOnly) {
    return fmt::format("{}{:02}{:02}{:02}", time.date().digits(), time.hour(), time.minute(), time.second());
  }
  if (form == kTimeOnly) return fmt::format("{:02}:{:02}:{:02}", time.hour(), time.minute(), time.second());
  return time.text();
}

// From year, month and day, and as many of hour, minute and second as are given; the present without arguments.
DateTime moment(Machine& machine, Call& call) {
  if (call.count() == 0) return machine.surroundings->now();
  const auto part = [&](std::size_t index) { return lambda_adapter::clamped<int>(call.integer(index)); };
  const auto time_part = [&](std::size_t index) { return call.given(index) ? part(index) : 0; };
  return DateTime(Date::from_parts(part(0), part(1), part(2)), time_part(3), time_part(4), time_part(5));
}

}  // namespace

void add_date_builtins(Machine& machine) {
  Registry& functions = machine.functions;
  functions.add("date", [&machine](Call& call) { return moment(machine, call).date(); }).varying().max_arguments = 3;
  functions.add("datetime", [&machine](Call& call) { return moment(machine, call); }).varying().max_arguments = 6;

  functions.add("year", [](Date date) { return date.year(); });
  functions.add("month", [](Date date) { return date.month(); });
  functions.add("day", [](Date date) { return date.day(); });
  functions.add("dow", [](Date date) { return date.weekday(); });
  functions.add("week", week);
  functions.add("hour", [](DateTime time) { return time.hour(); });
  functions.add("minute", [](DateTime time) { return time.minute(); });
  functions.add("sec", [](DateTime time) { return time.second(); });
  functions.add("gomonth", [](Date date, int months) { return date.plus_months(months); });

  functions.add("ctod", [](std::string_view text) { return DateTime::parse(text).date(); });
  functions.add("ctot", DateTime::parse);
  functions.add("ttod", [](Date date) { return date; });
  functions.add("dtos", [](Date date) { return date.digits(); });
  functions.add("dtoc",
                [](Date date, std::optional<int> form) { return form == kDigitsOnly ? date.digits() : date.text(); });
  functions.add("ttoc", ttoc);
}

}  // namespace quarn::language

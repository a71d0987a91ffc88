#include "engine/functions/lookup/lookup_functions.h"

#include "engine/functions/wildcard_transform.h"
#include "platform/language/registry.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

Nearest nearest_of_mode(std::int64_t mode) {
  switch (mode) {
    case 2:
      return Nearest::NotGreater;
    case 3:
      return Nearest::Less;
    case 4:
      return Nearest::NotLess;
    case 5:
      return Nearest::Greater;
    default:
      return Nearest::NotLessWithinRange;
  }
}

Value 字符值查表(Call& call, const ReportFailure& report) {
  const Value& third = call.value(2);
  ValueTable& table = call.cached({1, 2}, [&] {
    const auto results = third.is_text() ? std::optional<std::string_view>(third.text()) : std::nullopt;
    return ValueTable(call.text(1), results, call.scope().comparison().collation);
  });
  const Value& mode = third.is_number() ? third : call.value(3);
  if (mode.empty()) return table.exact(call.value(0));
  if (mode.number() == 1) return table.by_pattern(call.value(0), report);
  return table.nearest(call.value(0), nearest_of_mode(mode.number().to_int()));
}

}  // namespace

void register_lookup_functions(Registry& functions, const ReportFailure& report) {
  const auto look_up = [report](Call& call) { return 字符值查表(call, report); };
  functions.add("字符值查表"_gbk, look_up);
  functions.add("字符值查找替换为列表值"_gbk, look_up);
  functions.add("transtringwildcardto", [](std::string_view name, std::string_view pattern, std::string_view target) {
    return transtringwildcardto(name, pattern, target);
  });
}

}  // namespace quarn

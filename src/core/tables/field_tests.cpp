#include "core/tables/field_tests.h"

#include <map>

#include "platform/language/scope.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {

bool fieldexist(Scope& scope, std::string_view name, std::string_view alias) {
  if (const std::size_t dot = find_any(name, "."); alias.empty() && dot != kNotFound) {
    alias = name.substr(0, dot);
    name.remove_prefix(dot + 1);
  }
  const Cursor* cursor = alias.empty() ? scope.selected() : scope.find(trim(alias));
  return cursor && cursor->table().find(trim(name));
}

std::size_t fieldascan(const Array& names, std::string_view name) {
  const Value wanted = upper(trim_right(name));
  for (std::size_t i = 0; i < names.elements.size(); i += std::max<std::size_t>(names.columns, 1)) {
    const Value& element = names.elements[i];
    if (element.is_text() && compare_values(element, wanted, Collation::Bytes) == 0) return i + 1;
  }
  return 0;
}

std::string valuetypecndtl(std::string_view letter) {
  static const std::map<std::string_view, std::string> words = {
      {"C", "字符型"_gbk}, {"N", "数值型"_gbk}, {"D", "日期型"_gbk}, {"T", "日期时间型"_gbk}, {"L", "逻辑型"_gbk},
  };
  const auto found = words.find(letter);
  return (found == words.end() ? "(非法无效值)"_gbk : found->second) + "(" + std::string(letter) + ")";
}

std::string valuetypecndtl(ValueType type) { return valuetypecndtl(std::string(1, type_letter(type))); }

}  // namespace quarn

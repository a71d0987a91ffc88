/*
 * Extends a comma list of fields with the two fields that settings names, comparing names without
 * regard to case.
 */
#include "queries/element_fields.h"

#include <algorithm>

#include "core/text/scanning.h"
#include "platform/text/chars.h"

namespace quarn {

std::string addxmjqdjh(const Settings& settings, const Table& table, std::string_view list, ElementFields placement) {
  const std::string& name = settings.jbxx_recordname;
  const std::string& key = settings.jbxx_key;
  if (!table.find(name) || !table.find(key)) return std::string(list);

  list = trim(list);
  if (list.starts_with(',')) list.remove_prefix(1);
  if (list.ends_with(',')) list.remove_suffix(1);
  if (list.empty()) return name + "," + key;

  const std::vector<std::string_view> items = split_top_level(list);
  // The part before an equals sign decides for the name field, so with XM as that field the item
  // xm=Title counts as present. The key field counts only when it is the whole item.
  const auto is_name = [&](std::string_view item) { return equal_ignoring_case(trim(split(item, "=")[0]), name); };
  const auto is_key = [&](std::string_view item) { return equal_ignoring_case(trim(item), key); };
  std::string completed(list);
  if (std::ranges::none_of(items, is_name)) {
    completed = placement == ElementFields::BothLast ? completed + "," + name : name + "," + completed;
  }
  return std::ranges::any_of(items, is_key) ? completed : completed + "," + key;
}

}  // namespace quarn

/*
 * Chooses the column in which a search begins and the hint shown for it, using the record name
 * field from the settings.
 */
#include "editops/search_column.h"

#include "core/settings/settings.h"
#include "platform/text/gbk.h"

namespace quarn {

std::size_t initial_search_column(const Document& document) {
  const std::size_t current = document.current().column;
  if (!document.kind.dbfisryb) return current;
  // Falls back to the current column when the editor does not show that field.
  return document.gridexistfieldnumber(document.context().settings.jbxx_recordname).value_or(current);
}

std::string showsearchtexttooltiptext(const Document& document, std::size_t column) {
  const GridColumn& searched = document.column(column);
  // The bound test comes first, since only a bound column has a table field to ask about.
  if (!searched.bound() || document.table().field(searched.field).is_memo()) return {};
  if (searched.name == document.context().settings.jbxx_recordname) {
    return "可输入 "_gbk + searched.name + " 代码快捷录入"_gbk;
  }
  return "按住ALT+向上或向下光标键或双击可弹出选择项列表"_gbk;
}

}  // namespace quarn

#include "editor/input/saved_conditions.h"

#include <algorithm>

#include "core/host.h"
#include "core/settings/settings.h"
#include "core/text/literals.h"
#include "core/text/scanning.h"
#include "core/text/set_references.h"
#include "core/text/text_start.h"
#include "editor/open_documents.h"
#include "engine/evaluation.h"
#include "platform/language/expression.h"

namespace quarn {
namespace {

constexpr std::size_t kLabelCharacters = 64;

// The shown rows, or those of them that belong to the current row's element. A table that has lost its key field
// cannot tell the element: the condition fails on the key, rather than read the rows of other elements.
std::string rows_to_read(const Document& document, bool same_element) {
  const std::string shown = "<<" + visible_records_set_name() + ">>";
  if (!same_element || !document.kind.dbfisryb) return shown;
  const std::string& key = document.context().settings.jbxx_key;
  const std::optional<std::size_t> column = document.gridexistfieldnumber(key);
  const Value element = column ? document.value({document.current().record, *column}) : Value("");
  return "<<" + shown + "(" + key + "==" + to_literal(element) + ")>>";
}

std::string offset_reference(const Document& document, const std::vector<std::string_view>& arguments) {
  const std::string current_row = "<<" + current_record_set_name() + ">>." + record_number_field();
  return rows_to_read(document, arguments.size() > 2) + "(recno()=" + current_row + "+(" + std::string(arguments[1]) +
         ")).(" + std::string(arguments[0]) + ")";
}

}  // namespace

std::string condition_label(const SavedCondition& condition) {
  return is_blank(condition.note) ? first_characters(condition.condition, kLabelCharacters) : condition.note;
}

std::optional<Row> econdixmmss(Document& document, const SavedCondition& condition) {
  const AsCurrentEditor acting(document);
  const Table& table = document.table();
  const std::optional<Rows> records =
      select_rows(document.engine(), table, condition.condition,
                  {.keys = condition.key_pair, .table_name = document.file.editpredbf.text()});
  if (records) return std::ranges::count_if(*records, [&](Row record) { return !table.deleted(record); });
  document.context().host.message("条件:"_gbk + condition_label(condition) + "\n" + "，无法过滤出记录"_gbk);
  return std::nullopt;
}

std::string replgw_nextval(const Document& document, std::string_view condition) {
  const std::string& call = "相隔N个记录后的字段表达式值("_gbk;
  std::string text(condition);
  // From the last call to the first, so that the positions of those still to come stay as they are.
  std::string unvisited = transtringto0(condition, " ");
  for (std::size_t at; (at = find_last_text(unvisited, call, Case::Ignore)) != kNotFound; unvisited.resize(at)) {
    const std::size_t start = at + call.size();
    const std::size_t end = strfindnext(text, start - 1, "(", ")");
    if (end == kNotFound) continue;
    const std::vector<std::string_view> arguments = split_top_level(std::string_view(text).substr(start, end - start));
    if (arguments.size() >= 2) text.replace(at, end + 1 - at, offset_reference(document, arguments));
  }
  return text;
}

}  // namespace quarn

#include "editops/duplicate_view.h"

#include "editops/filters.h"
#include "editor/open_documents.h"
#include "engine/expression_list.h"
#include "engine/grouping.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

std::optional<std::vector<Column>> key_columns(Document& document, std::string_view keys) {
  const AsCurrentEditor as_current(document);
  const auto list = strtosjk(document.engine(), document.table(), keys, {.columns = ListColumns::AllAndItems});
  if (!list) return std::nullopt;
  std::vector<Column> columns;
  for (const std::string& name : list->names) columns.push_back(list->table.column(name));
  return columns;
}

Rows repeated_rows(const Groups& groups) {
  const Rows grouped = rows_by_group(groups);
  Rows repeated;
  auto next = grouped.begin();
  for (const Row size : groups.sizes()) {
    if (size > 1) repeated.insert(repeated.end(), next, next + size);
    next += size;
  }
  return repeated;
}

RowFilter duplicate_filter(const Groups& groups, DuplicateRows shown, Row record_count) {
  if (shown == DuplicateRows::OnePerValue) {
    return {FilterForm::Duplicates, RowSet::all_but(groups.first_rows, record_count)};
  }
  Rows repeated = repeated_rows(groups);
  return {FilterForm::Duplicates, RowSet::all_but(repeated, record_count), std::move(repeated)};
}

}  // namespace

void checkifthesameone(Document& document, std::string_view keys, DuplicateRows shown) {
  if (!is_blank(keys)) {
    const auto columns = key_columns(document, keys);
    if (!columns) return;
    end_duplicate_view(document);
    const Groups groups = group_rows(*columns, document.view().shown());
    document.set_filter(duplicate_filter(groups, shown, document.table().row_count()));
  }
  document.go_to_record(document.view().record_at(0));
}

}  // namespace quarn

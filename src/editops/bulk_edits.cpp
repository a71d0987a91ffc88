/*
 * Shared steps of bulk edits: cell writes are tried on a copy of the table before the document
 * changes, while new columns go straight into the document.
 */
#include "editops/bulk_edits.h"

#include "editor/lists/written_names.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

// Leaves room for three digits.
constexpr std::size_t kStemSize = kMaxFieldNameSize - 3;

}  // namespace

std::optional<std::vector<std::size_t>> write_all_or_none(Document& document, const std::function<void(Table&)>& write,
                                                          std::string_view operation) {
  Table changed = document.table();
  write(changed);
  // Compares the table before and after write, so it must run before changed is moved away. An
  // empty list still counts as success.
  std::optional<std::vector<std::size_t>> paired = pair_written_names(document, document.table(), changed, operation);
  if (paired) document.write_cells([&](Table& table) { table = std::move(changed); });
  return paired;
}

void note_new_data(Document& document) {
  document.edit.needtocheckcondi = DueChecks::All;
  document.edit.xmdmneedreindex = true;
}

std::string numbered_column_name(const Document& document, std::string_view field) {
  // Trimmed after the cut, so no blank is left before the number. With price1 taken, price gives
  // price2, and price1 itself gives price11.
  const std::string stem(trim(cut(field, kStemSize)));
  for (int number = 1;; ++number) {
    std::string name = stem + std::to_string(number);
    if (!document.gridexistfieldnumber(name)) return name;
  }
}

void insert_bound_column(Document& document, std::size_t position, Column values) {
  // The column must exist at position before values can be bound to it.
  document.insert_column(position);
  document.bind_column(position, std::move(values));
}

}  // namespace quarn

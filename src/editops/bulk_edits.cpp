#include "editops/bulk_edits.h"

#include "platform/text/chars.h"

namespace quarn {
namespace {

// Leaves room for three digits.
constexpr std::size_t kStemSize = kMaxFieldNameSize - 3;

}  // namespace

void write_all_or_none(Document& document, const std::function<void(Table&)>& write) {
  Table changed = document.table();
  write(changed);
  document.write_cells([&](Table& table) { table = changed; });
}

void note_new_data(Document& document) {
  document.edit.needtocheckcondi = DueChecks::All;
  document.edit.xmdmneedreindex = true;
}

std::string numbered_column_name(const Document& document, std::string_view field) {
  const std::string stem(trim(cut(field, kStemSize)));
  for (int number = 1;; ++number) {
    std::string name = stem + std::to_string(number);
    if (!document.gridexistfieldnumber(name)) return name;
  }
}

void insert_bound_column(Document& document, std::size_t position, Column values) {
  document.insert_column(position);
  document.bind_column(position, std::move(values));
}

}  // namespace quarn

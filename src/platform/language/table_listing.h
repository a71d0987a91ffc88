// Records as plain text, in columns as wide as their content: what the list and display statements print.
#pragma once

#include <string>
#include <vector>

#include "platform/table/table.h"

namespace quarn {

class TableListing {
 public:
  // Without headings, every field is listed. table must outlive the listing.
  explicit TableListing(const Table& table, const std::vector<std::string>& headings = {}, bool record_numbers = true);

  // Adds a line from one value for each heading; without values, from the record's fields.
  void add(Row row, const std::vector<Value>& values = {});
  // The headings and the lines, each ended by CR LF.
  std::string text() const;

 private:
  struct TextColumn {
    std::string aligned(std::size_t line) const;

    std::vector<std::string> cells;
    std::size_t width;
    bool right_aligned = false;
  };

  void add_column(const std::string& heading) { columns_.push_back({{heading}, heading.size()}); }

  const Table& table_;
  bool record_numbers_;
  std::vector<TextColumn> columns_;
};

}  // namespace quarn

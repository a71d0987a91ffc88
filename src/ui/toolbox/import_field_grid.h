// The grid in which the user checks and changes the fields that a worksheet is imported into.
#pragma once

#include <QTableWidget>
#include <vector>

#include "toolbox/worksheet_import.h"

namespace quarn {

// Each row has controls of its own, named after the column and the row's number: field_name1, field_type1, …
class ImportFieldGrid : public QTableWidget {
 public:
  ImportFieldGrid();

  const std::vector<ImportField>& fields() const { return fields_; }
  void set_fields(std::vector<ImportField> fields);
  void focus_name(std::size_t row);

 private:
  void add_controls(int row);
  void take_edit(int row);
  void show_sizes(int row);

  std::vector<ImportField> fields_;
};

}  // namespace quarn

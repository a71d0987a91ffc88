// The fixture of the tests of editing operations: an EditorTest that marks and filters by row numbers, from 0.
#pragma once

#include <initializer_list>

#include "editops/marks/marking.h"
#include "editor/view_export.h"
#include "support/editor/editor_test.h"

namespace quarn {

class EditingTest : public EditorTest {
 protected:
  static Cell cell_at(const Document& document, Row row, std::size_t column) {
    return {document.view().record_at(row), column};
  }
  static void stand_on(Document& document, Row row, std::size_t column = 0) {
    document.set_current(cell_at(document, row, column));
  }
  static void mark_rows(Document& document, std::initializer_list<Row> rows) {
    for (const Row row : rows) {
      stand_on(document, row);
      markrow(document);
    }
  }
  static void mark_block(Document& document, Row top, std::size_t left, Row bottom, std::size_t right) {
    clearmarkblock(document);
    extend_block(document, cell_at(document, top, left), cell_at(document, bottom, right));
  }
  // Without records, shows them all.
  static void filter_out(Document& document, const Rows& records) {
    document.set_filter(
        {.form = records.empty() ? FilterForm::Plain : FilterForm::Condition, .hidden = RowSet(records)});
  }
  // Every undeleted record, shown or not, in display order.
  static std::string held(const Document& document) { return text_of(savetodbf(document)); }

  Document& open_elements(std::string_view name, const std::vector<std::string>& rows) {
    use_element_fields();
    return open(store(name, make_table("姓名 C(8), 编号 C(6), 工资 N(6)", rows)));
  }
};

}  // namespace quarn

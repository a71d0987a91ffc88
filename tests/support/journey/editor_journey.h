// The fixture of journeys through table editors. Texts are UTF-8, and tables those of support/table/tables.h:
//
//   open("姓名 C(8), 工资 N(8,2)", {"张三|1200", "李四|900"});
//   type_into(0, "工资", "1300\n");
//   EXPECT_EQ(shown(), "张三|1300.00; 李四|900.00");
#pragma once

#include "support/journey/journey_test.h"
#include "support/table/tables.h"
#include "ui/editor/table_editors.h"

namespace quarn {

class EditorJourney : public JourneyTest {
 protected:
  // Makes 姓名 C(8) and 编号 C(6) the elements' name and key.
  void use_element_fields();
  static FormulaGroup formula(FormulaTrigger trigger, std::string_view items);

  // Writes a table into the data folder.
  Path store(std::string_view name, const Table& table, const Accessory& accessory = {});
  // The records of a file, whether or not it is open.
  Table stored(const Path& file);
  // An editor opens on its last row and first column.
  void open(const Path& file);
  Path open(std::string_view structure, const std::vector<std::string>& rows, const Accessory& accessory = {});
  // By the close box.
  void close_editor();

  TableEditors& editors() { return TableEditors::of(shell()); }
  // The current editor; throws when there is none.
  EditorWindow& editor();
  Document& document() { return editor().document(); }
  // The shown rows, as text_of gives them.
  std::string shown();
  // The current cell as "row:field", its row counted from 0, and the text in its box.
  std::string current_cell();
  std::string cell_box_text();
  std::string caption();

  GridHit cell(Row row, std::string_view field);
  GridHit header(std::string_view field);
  static GridHit selector(Row row) { return {GridPart::RowSelector, row}; }
  static GridHit corner() { return {GridPart::Corner}; }
  // The place must be in sight.
  void click_on(const GridHit& place, Qt::KeyboardModifiers modifiers = {});
  void right_click_on(const GridHit& place);
  void double_click_on(const GridHit& place);
  // Clicks the cell unless it is current, and types over its text; "\n" leaves it.
  void type_into(Row row, std::string_view field, std::string_view text);

 private:
  struct Spot {
    QWidget& widget;
    QPoint position;
  };
  Spot spot_of(const GridHit& place);
  std::size_t column_of(std::string_view field);

  int tables_made_ = 0;
};

}  // namespace quarn

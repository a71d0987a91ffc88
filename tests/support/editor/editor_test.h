// The fixture of tests that need open documents. Its texts are UTF-8, and its tables those of support/table/tables.h:
//
//   Document& staff = open("姓名 C(8), 工资 N(8,2)", {"张三|1200", "李四|900"});
//   type(staff, 0, "工资", "1300");
//   EXPECT_EQ(shown(staff), "张三|1300.00; 李四|900.00");
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/document.h"
#include "editor/open_documents.h"
#include "support/core/core_test.h"
#include "support/table/tables.h"

namespace quarn {

class EditorTest : public CoreTest {
 protected:
  EditorTest();

  // Makes 姓名 C(8) and 编号 C(6) the elements' name and key.
  void use_element_fields();

  // Writes a table into the data folder.
  Path store(std::string_view name, const Table& table, const Accessory& accessory = {});
  // These open a table, put it in front and stand on its first row. They throw when it refuses to open.
  Document& open(const Path& file);
  Document& open(std::string_view structure, const std::vector<std::string>& rows, const Accessory& accessory = {});
  void close(Document& document);

  // The shown rows as text_of gives them.
  static std::string shown(const Document& document);
  static std::size_t column_of(const Document& document, std::string_view field);
  // Moves to a cell as the user does; false when the move is refused.
  static bool move(Document& document, Row row, std::string_view field);
  // Moves there, types and commits; false when any of that is refused.
  static bool type(Document& document, Row row, std::string_view field, std::string_view text);
  static FormulaGroup formula(FormulaTrigger trigger, std::string_view items);

  Engine engine{context};
  OpenDocuments documents{engine};
  Document* front = nullptr;

 private:
  std::vector<std::unique_ptr<Document>> open_;
  int tables_made_ = 0;
};

}  // namespace quarn

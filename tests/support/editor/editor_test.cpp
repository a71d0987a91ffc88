/*
 * Opens real documents on tables in the data folder and drives them as a user would, by moving,
 * typing and committing. The fixture owns the open documents, and front is the one that the shared
 * OpenDocuments sees as in front.
 */
#include "support/editor/editor_test.h"

#include <stdexcept>

#include "core/accessory/accessory_format.h"
#include "editor/files/opening.h"
#include "editor/input/cell_moves.h"
#include "platform/table/table_store.h"

namespace quarn {

// The lambda reads front at each call, so later changes to it need no new registration.
EditorTest::EditorTest() {
  documents.in_front = [this] { return front; };
}

void EditorTest::use_element_fields() {
  settings.jbxx_recordname = "姓名"_gbk;
  settings.jbxx_recordnamelen = 8;
  settings.jbxx_key = "编号"_gbk;
  settings.jbxx_keylen = 6;
}

Path EditorTest::store(std::string_view name, const Table& table, const Accessory& accessory) {
  const Path file = data_folder / to_gbk(name);
  context.tables.write(file, table, {.accessory = saveformula(accessory)});
  return file;
}

// Ownership goes to open_ through a unique_ptr, so the returned reference stays valid while
// further documents are opened, until close.
Document& EditorTest::open(const Path& file) {
  std::unique_ptr<Document> document = open_document(documents, {.file = file, .origin = file.text()});
  if (!document) throw std::runtime_error("the table did not open");
  front = open_.emplace_back(std::move(document)).get();
  front->go_to_record(front->view().record_at(0));
  return *front;
}

Document& EditorTest::open(std::string_view structure, const std::vector<std::string>& rows,
                           const Accessory& accessory) {
  // The counter gives table1.dbf, table2.dbf and so on, so tables within a test don't overwrite
  // each other.
  return open(store("table" + std::to_string(++tables_made_) + ".dbf", make_table(structure, rows), accessory));
}

void EditorTest::close(Document& document) {
  // Cleared before the document is destroyed, or front would dangle. No other document takes its
  // place.
  if (front == &document) front = nullptr;
  std::erase_if(open_, [&](const std::unique_ptr<Document>& each) { return each.get() == &document; });
}

std::string EditorTest::shown(const Document& document) { return text_of(document.visible_records()); }

std::size_t EditorTest::column_of(const Document& document, std::string_view field) {
  return document.gridexistfieldnumber(to_gbk(field)).value();
}

bool EditorTest::move(Document& document, Row row, std::string_view field) {
  return move_cell(document, {row, column_of(document, field)});
}

bool EditorTest::type(Document& document, Row row, std::string_view field, std::string_view text) {
  // The chain stops at the first refusal, so nothing is typed into a cell that could not be
  // reached.
  return move(document, row, field) && enter_text(document, to_gbk(text)) && commit_cell(document);
}

FormulaGroup EditorTest::formula(FormulaTrigger trigger, std::string_view items) {
  return {.trigger = trigger, .items = to_gbk(items)};
}

}  // namespace quarn

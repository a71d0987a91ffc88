/*
 * Turns UTF-8 texts, field names and grid places into table files, clicks and typing in the
 * current table editor. The click helpers resolve a place through spot_of() to a widget and a
 * point in it. The editor and its document are looked up anew at each use, so the helpers follow
 * whichever editor is current.
 */
#include "support/journey/editor_journey.h"

#include "core/accessory/accessory_format.h"
#include "platform/table/table_store.h"

namespace quarn {

void EditorJourney::use_element_fields() {
  Settings& settings = context().settings;
  settings.jbxx_recordname = "姓名"_gbk;
  settings.jbxx_recordnamelen = 8;
  settings.jbxx_key = "编号"_gbk;
  settings.jbxx_keylen = 6;
}

FormulaGroup EditorJourney::formula(FormulaTrigger trigger, std::string_view items) {
  return {.trigger = trigger, .items = to_gbk(items)};
}

Path EditorJourney::store(std::string_view name, const Table& table, const Accessory& accessory) {
  const Path file = data_folder / to_gbk(name);
  context().tables.write(file, table, {.accessory = saveformula(accessory)});
  return file;
}

Table EditorJourney::stored(const Path& file) {
  const Document* holder = editors().documents().find(file);
  return context().tables.read(file, holder ? &holder->file.editfp2 : nullptr);
}

void EditorJourney::open(const Path& file) {
  act([this, file] { shell().services.open_table(file); });
}

Path EditorJourney::open(std::string_view structure, const std::vector<std::string>& rows, const Accessory& accessory) {
  // The counter gives each table a file of its own, t1.dbf, t2.dbf and so on, so one test can have
  // several open.
  const Path file = store("t" + std::to_string(++tables_made_) + ".dbf", make_table(structure, rows), accessory);
  open(file);
  return file;
}

void EditorJourney::close_editor() {
  // editor() is called while the lambda is made, so a missing editor throws before anything
  // reaches the application.
  act([frame = editor().parentWidget()] { frame->close(); });
}

EditorWindow& EditorJourney::editor() {
  EditorWindow* current = editors().current();
  if (!current) throw std::logic_error("no table editor is current");
  return *current;
}

std::string EditorJourney::shown() { return text_of(document().table().pick(document().view().shown())); }

std::string EditorJourney::current_cell() {
  // Row 0 in the field 工资 gives "0:工资".
  return std::to_string(document().current_row()) + ":" + to_utf8(document().column(document().current().column).name);
}

std::string EditorJourney::cell_box_text() { return to_utf8(editor().grid().activetext().value()); }

std::string EditorJourney::caption() { return editor().windowTitle().toStdString(); }

GridHit EditorJourney::cell(Row row, std::string_view field) { return {GridPart::Cell, row, column_of(field)}; }

GridHit EditorJourney::header(std::string_view field) { return {GridPart::Header, kNoRow, column_of(field)}; }

void EditorJourney::click_on(const GridHit& place, Qt::KeyboardModifiers modifiers) {
  const Spot spot = spot_of(place);
  click(spot.widget, spot.position, modifiers);
}

void EditorJourney::right_click_on(const GridHit& place) {
  const Spot spot = spot_of(place);
  right_click(spot.widget, spot.position);
}

void EditorJourney::double_click_on(const GridHit& place) {
  const Spot spot = spot_of(place);
  double_click(spot.widget, spot.position);
}

void EditorJourney::type_into(Row row, std::string_view field, std::string_view text) {
  if (document().current_row() != row || document().current().column != column_of(field)) click_on(cell(row, field));
  // Fetched after the click, which may have moved to another cell. Selecting the whole value makes
  // the typed text replace it: "1300" typed over "1200.00" leaves nothing of the old number.
  TextInput& box = editor().grid().activetext();
  act([&box] { box.select({0, box.value().size()}); });
  type(text);
}

EditorJourney::Spot EditorJourney::spot_of(const GridHit& place) {
  const DataGrid& grid = editor().grid();
  const QRect area = grid.area_of(place);
  // A place scrolled out of view cannot be clicked by a user either, so the test must bring it
  // into sight first.
  if (area.isEmpty()) throw std::logic_error("that place of the grid is out of sight");
  // The event goes to the child widget at the centre, as a real mouse would send it, with the
  // point in that child's coordinates: centre (50, 30) in a child at (40, 20) gives (10, 10).
  QWidget* under = grid.childAt(area.center());
  return {*under, under->mapFrom(&grid, area.center())};
}

std::size_t EditorJourney::column_of(std::string_view field) {
  return document().gridexistfieldnumber(to_gbk(field)).value();
}

}  // namespace quarn

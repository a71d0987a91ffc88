#include "editor/row_insertion.h"

#include <algorithm>

#include "core/host.h"
#include "core/settings/settings.h"
#include "editor/elements/element_keys.h"
#include "editor/formulas/auto_formulas.h"
#include "editor/input/cell_moves.h"
#include "editor/input/input_checks.h"
#include "platform/table/conversion.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"

namespace quarn {
namespace {

// A cell that cannot take the value stays as it is: the other cells of the row are still worth filling.
void fill_cell(Document& document, Cell cell, const Value& value) {
  try {
    document.set_value(cell, value);
  } catch (const Error& error) {
    if (error.code() != ErrorCode::Overflow && error.code() != ErrorCode::TypeMismatch) throw;
  }
}

void take_values_of_master(Document& document, Row record, const Document& master) {
  for (const Column& source : master.table().columns()) {
    const std::optional<std::size_t> column = document.gridexistfieldnumber(source.field().name);
    if (column && !source.field().is_memo()) {
      fill_cell(document, {record, *column}, source.value(master.current().record));
    }
  }
}

// The record that is to follow a row inserted beside neighbour, or kNoRow at the end. Without a neighbour, the row goes
// before or after all the hidden ones.
Row record_to_follow(const RowView& view, Row neighbour, InsertAt where) {
  const Rows& order = view.order();
  if (where == InsertAt::Before) return neighbour == kNoRow && !order.empty() ? order.front() : neighbour;
  const auto place = std::ranges::find(order, neighbour);
  return place == order.end() || place + 1 == order.end() ? kNoRow : place[1];
}

}  // namespace

// Texts and numbers stand in for each other; no other pair of types does.
std::optional<Value> gathered_value(const Column& source, Row record, ValueType wanted) {
  const Value value = source.value(record);
  if (value.type() == wanted) return value;
  if (value.is_text() && wanted == ValueType::Number) return convert_value(value, wanted);
  if (!value.is_number() || wanted != ValueType::Text) return std::nullopt;
  if (record >= source.size()) return Value("");
  const Field field = source.field().standard();
  const std::string digits = value.number().text(field.decimals);
  return pad_left(digits, std::max<std::size_t>(field.width, digits.size()));
}

// False, after a message naming the width, when the row's key or name field would cut the source record's value: a
// cut key would name another element, or none.
bool holds_element(Document& document, const Table& source, Row record) {
  const Settings& settings = document.context().settings;
  const struct {
    const std::string& field;
    std::string what, label;
  } checks[] = {{settings.jbxx_key, "主键值"_gbk, "主键字段"_gbk},
                {settings.jbxx_recordname, "名称"_gbk, "元素名称字段"_gbk}};
  for (const auto& [name, what, label] : checks) {
    const std::optional<std::size_t> from = name.empty() ? std::nullopt : source.find(name);
    const std::optional<std::size_t> column = name.empty() ? std::nullopt : document.gridexistfieldnumber(name);
    if (!from || !column || record >= source.row_count()) continue;
    const Field& into = document.table().field(document.column(*column).field);
    const Value value = source.column(*from).value(record);
    if (into.type != FieldType::Text || !value.is_text()) continue;
    const std::string_view text = trim_right(value.text());
    if (static_cast<int>(text.size()) <= into.width) continue;
    document.context().host.message(too_long_text(what, text) + "，超过本表中"_gbk + label + name + "的长度"_gbk +
                                    std::to_string(into.width) + "，不能填入"_gbk);
    return false;
  }
  return true;
}

bool grid_adds_rows(const Document& document) {
  return !document.kind.dbfisryjbxx && !document.has_option(EditOption::NoNewRows) &&
         !document.has_option(EditOption::NoChanges) && !document.master &&
         document.view().filter().form != FilterForm::Duplicates;
}

void insertrecord(Document& document, InsertAt where) {
  const Row neighbour = document.current().record;
  const Row record = document.add_blank_records(1, record_to_follow(document.view(), neighbour, where), neighbour);
  if (document.accessory.copyfromlastrec && neighbour != kNoRow) {
    copyfromlastrec(document, neighbour, record);
  } else if (document.master) {
    take_values_of_master(document, record, *document.master->relationdbfprepointer);
  }
  document.set_current({record, neighbour == kNoRow ? first_unhidden_column(document) : document.current().column});
  document.accessory.recordisjustadded = true;
  document.edit.needtocheckcondi = DueChecks::All;
  arrive_at_current_row(document, RowEvent::Added);
}

void append_grid_row(Document& document) {
  const Rows& shown = document.view().shown();
  const Row last = shown.empty() ? kNoRow : shown.back();
  const Row record = document.add_blank_records(1, kNoRow, last);
  if (document.accessory.copyfromlastrec && last != kNoRow) copyfromlastrec(document, last, record);
  document.go_to_record(record);
  document.accessory.recordisjustadded = true;
  document.edit.comprecnumber = RowEvent::Added;
}

void copyfromlastrec(Document& document, Row from, Row to) {
  std::vector<Value>& kept = document.edit.lastrecvalue;
  kept.clear();
  for (std::size_t column = 0; column < document.columns().size(); ++column) {
    kept.push_back(document.value({from, column}));
  }
  document.write_cells([&](Table& table) {
    for (std::size_t field = 0; field < table.column_count(); ++field) {
      table.set_cell(to, field, std::string(table.column(field).cell(from)));
    }
  });
}

void thengather(Document& document, const Table& source, Row record) {
  const Row target = document.current().record;
  if (target == kNoRow || !holds_element(document, source, record)) return;
  EditState& edit = document.edit;
  const bool copies_down = document.accessory.copyfromlastrec && edit.lastrecvalue.size() == document.columns().size();
  for (std::size_t column = 0; column < document.columns().size(); ++column) {
    if (!document.column(column).bound()) continue;
    const Value present = document.value({target, column});
    if (const std::optional<std::size_t> field = source.find(document.column(column).name)) {
      const std::optional<Value> value = gathered_value(source.column(*field), record, present.type());
      if (value) fill_cell(document, {target, column}, *value);
    } else if (copies_down && present.empty()) {
      fill_cell(document, {target, column}, edit.lastrecvalue[column]);
    }
  }
  run_all_formulas(document, RowSpan::one(document.current_row()));

  edit.refused = false;
  edit.xmdmneedreindex = edit.permittorelation = true;
  edit.comprecnumber = RowEvent::Entered;
  edit.needtocheckcondi = DueChecks::All;
  edit.dbfcanbesaved = !ifcondiautocheck(document) && is_blank(document.accessory.expofduplicatewheninput);
  document.set_changed();
}

void deletecurrentrecord(Document& document) {
  const Row record = document.current().record;
  if (record == kNoRow) return;
  document.accessory.recordisjustadded = false;
  document.edit.permittorelation = true;
  document.delete_records({&record, 1});
}

}  // namespace quarn

/*
 * Makes the tables that new editor windows start from. Structure text, generated columns, or the
 * columns or rows of an open document become a Table in memory, which temporary_table turns into
 * the TableToOpen that the caller gets. Structure text from the settings, a template or the user
 * takes one path, through table_of_structure, so text that cannot be parsed is reported in one
 * place. Tables with the element fields are made only after the configured widths have been
 * checked against the existing elements.
 */
#include "editor/files/new_tables.h"

#include "core/accessory/accessory_format.h"
#include "core/host.h"
#include "core/screen_log.h"
#include "editor/elements/element_keys.h"
#include "editor/files/saving.h"
#include "editor/files/structure_text.h"
#include "editor/files/table_choice.h"
#include "editor/view_export.h"
#include "engine/record_sets.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"

namespace quarn {
namespace {

constexpr int kPlainColumnWidth = 64;
// Divides a template's definition: the structure text stands before this byte, the accessory text
// after it.
constexpr char kBeforeTemplateAccessory = '\x01';

// On text that cannot be parsed, the message box gets only the reason, while the screen log also
// gets the text itself.
std::optional<TableToOpen> table_of_structure(Context& context, const std::string& structure,
                                              std::string_view accessory = {}) {
  if (const std::optional<Table> table = parse_structure_text(structure)) {
    return temporary_table(context, *table, {}, accessory);
  }
  context.host.message("无法形成数据表，字段字串语法不合法"_gbk);
  screendisp(context, "无法形成数据表，字段字串语法不合法:"_gbk + kCrLf + structure + kCrLf);
  return std::nullopt;
}

// The table is already made, or has failed, when this is called, so a failed attempt leaves no
// event in the log.
std::optional<TableToOpen> logged(Context& context, std::optional<TableToOpen> table, std::string_view event) {
  if (table) log_event(context, event);
  return table;
}

// between is empty, or definitions that end in a comma.
std::string element_structure(const Settings& settings, const std::string& between) {
  // No comma is put between the last two parts, which is why between must bring its own. With
  // widths 8 and 4 and 应处理额 N(18,2), as between, the result is the name field C(8),应处理额
  // N(18,2),the key field C(4).
  return settings.jbxx_recordname + " C(" + std::to_string(settings.jbxx_recordnamelen) + ")," + between +
         settings.jbxx_key + " C(" + std::to_string(settings.jbxx_keylen) + ")";
}

// Turns line ends into commas and removes tabs without putting a blank in their place. 姓名 C(8), a
// CR LF pair and 金额 N(10,2) first give two commas in a row, which then become one: 姓名 C(8),金额
// N(10,2).
std::string as_one_list(std::string_view text) {
  std::string list = replace_all(trim(text), "\t", "");
  list = replace_all(replace_all(list, "\n", ","), "\r", ",");
  list = replace_all(list, ",,", ",");
  // Text of commas alone becomes empty here; the next erase then starts at position 0 and is
  // harmless.
  list.erase(0, list.find_first_not_of(','));
  list.erase(list.find_last_not_of(',') + 1);
  return list;
}

bool wants_marked_columns(const Document& document) {
  return document.marks.markroworcolumn == MarkMode::Columns &&
         document.context().host.ask({.text = "是否只形成所选列的列结构？"_gbk}) == Answer::Yes;
}

// A new table with the element fields must hold the elements there are.
bool element_widths_hold(Context& context) { return settings_widths_hold(context, createjbxxrydelkeydbf(context)); }

}  // namespace

std::optional<TableToOpen> new_element_fields_table(Context& context) {
  if (!element_widths_hold(context)) return std::nullopt;
  return logged(context, table_of_structure(context, element_structure(context.settings, "")),
                "准备创建一个全新数据表"_gbk);
}

std::optional<TableToOpen> new_supplement_table(Context& context) {
  if (!element_widths_hold(context)) return std::nullopt;
  return logged(context, table_of_structure(context, element_structure(context.settings, "应处理额 N(18,2),"_gbk)),
                "准备创建一个应补(扣)数据表"_gbk);
}

TableToOpen new_plain_table(Context& context, int columns) {
  Table table;
  // One column is named 未命名字段, while three are named 未命名1 to 未命名3, so the names never repeat. A
  // count below 1 gives a table without columns.
  for (int number = 1; number <= columns; ++number) {
    const std::string name = columns == 1 ? "未命名字段"_gbk : "未命名"_gbk + std::to_string(number);
    table.add_column(Field::text(name, kPlainColumnWidth));
  }
  log_event(context, "准备创建一个非基本元素数据表"_gbk);
  return temporary_table(context, table);
}

std::optional<TableToOpen> new_table_from_template(Context& context, const TableTemplate& model) {
  const std::size_t mark = model.definition.find(kBeforeTemplateAccessory);
  const std::string accessory = mark == kNotFound ? "" : model.definition.substr(mark + 1);
  // Without the dividing byte, the whole definition is the structure and the accessory is empty.
  return logged(context, table_of_structure(context, model.definition.substr(0, mark), accessory),
                "准备创建一个数据表"_gbk);
}

std::optional<TableToOpen> createdbffilewithstring(Context& context, std::string_view text) {
  std::optional<TableToOpen> table = table_of_structure(context, as_one_list(text));
  if (table) table->origin = table->file.text();
  return table;
}

std::optional<TableToOpen> new_table_like(const Document& document, WithAccessory accessory) {
  Context& context = document.context();
  const ViewExport columns{.marked_only = accessory == WithAccessory::No && wants_marked_columns(document),
                           .default_fields = DefaultFields::None};
  try {
    const std::string settings = accessory == WithAccessory::Yes ? saveformula(stored_accessory(document)) : "";
    return logged(context, temporary_table(context, exported_structure(document, columns), {}, settings),
                  "准备创建一个新数据表,其结构来自于"_gbk + document.file.editpredbf.text());
  } catch (const Error& error) {
    report_not_stored(context, "", error.text());
    return std::nullopt;
  }
}

std::optional<TableToOpen> outtoanewactivedbf(const Document& document, EmptyColumns empty_columns) {
  Context& context = document.context();
  const std::string origin = document.file.editpredbf.name();
  const std::optional<Table> selection = try_savetodbf(document, kSelectionAsSeen, "");
  if (!selection) return std::nullopt;
  const TableToOpen whole = temporary_table(context, *selection, origin);
  if (empty_columns == EmptyColumns::Keep) return whole;

  // The record set expression names its source by file, so the selection must already be stored as
  // a temporary table. The result goes into a second one with the same origin.
  const std::optional<Table> filled = evaluate_record_set(document.engine(), "<<:<<" + whole.file.name() + ">>>>");
  if (!filled) return std::nullopt;
  return temporary_table(context, *filled, origin);
}

}  // namespace quarn

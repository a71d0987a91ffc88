/*
 * Registers the table routines with the interpreter, so that scripts can call them by name. The
 * lambdas turn script arguments into C++ ones: marks at work inside a text select options, empty
 * values become defaults, and tables that a routine produces are stored as temporary tables whose
 * names go back to the script. Routines that need the selected table, aliases or variables reach
 * them through the Call, the others through the captured context, which must therefore outlive the
 * registry's functions.
 */
#include "core/tables/table_functions.h"

#include <algorithm>

#include "core/deduction_text.h"
#include "core/tables/field_tests.h"
#include "core/tables/listing.h"
#include "core/tables/table_access.h"
#include "core/tables/table_files.h"
#include "core/tables/temp_names.h"
#include "core/text/marks.h"
#include "platform/language/interpreter.h"
#include "platform/language/registry.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// The same byte means different things in different arguments: '\1' asks for a plain listing in
// the field list and for appending in the file name. A new mark has to be unique only within its
// own argument.
constexpr char kPlainListing = '\1';
constexpr char kAppendListing = '\1';
constexpr char kListingLabel = '\2';
constexpr char kNumberedListing = '\3';
constexpr char kSharedSuffices = '\2';
constexpr char kEditorOnly = '\3';
constexpr char kAfterSavedAlias = '\x13';
constexpr std::size_t kSavedRecordWidth = 10;
constexpr std::string_view kSnapshotVariable = "oldvarisdim";

enum class SnapshotWay { Take = 1, Compare, Restore, Release };

// An empty value of whatever type counts as an empty text, so text() is not asked of it.
std::string_view text_or_empty(const Value& value) { return value.empty() ? std::string_view() : value.text(); }

Cursor& required(Cursor* cursor) {
  if (!cursor) throw Error(ErrorCode::NoTable, "没有打开的数据表"_gbk);
  return *cursor;
}

// Gives a name that can be opened, or an empty text when the table cannot be read. A "?" in the
// request asks for the structure alone and is no part of the name. The given name comes back only
// for a whole table read from the store; a snapshot or a bare structure is stored as a temporary
// table first.
std::string readable_table_name(Context& context, std::string_view request) {
  // The mark is taken off so that it does not end up in the name; its presence changes nothing
  // else.
  take_mark(request, kSharedSuffices);
  const bool editor_only = take_mark(request, kEditorOnly);
  const std::string name = replace_all(request, "?", "");
  const TableExtent extent = name == request ? TableExtent::Whole : TableExtent::StructureOnly;
  const auto readable = checkdbfeditform(context, name, {.extent = extent, .editor_only = editor_only});
  if (!readable) return "";
  return readable->editor || extent != TableExtent::Whole ? store_temp_table(context, readable->table) : name;
}

// Without a path, none is added, but one that the name already has stays. The final "." goes on
// when the last part has no dot: "stock" becomes "stock.", and "stock.dbf" stays as it is.
std::string canonical_name(Context& context, std::string_view name, bool without_path) {
  if (!without_path || trim(name).empty()) return justfulldbfname(context, name);
  return std::string(trim(name)) + (contains(Path::from_text(name).name(), ".") ? "" : ".");
}

void list_selected_table(Context& context, Call& call) {
  std::string_view fields = text_or_empty(call.value(0));
  Listing listing{.condition = std::string(text_or_empty(call.value(1)))};
  listing.record_numbers = take_mark(fields, kNumberedListing);
  // A label ends at the next '\2' and is dropped: from "Title\2name" the first 6 bytes go. With no
  // second '\2', find gives npos, npos + 1 wraps to 0, and the text is kept whole.
  if (take_mark(fields, kListingLabel)) fields.remove_prefix(fields.find(kListingLabel) + 1);
  listing.plain = take_mark(fields, kPlainListing);
  listing.fields = fields;
  std::string_view file = call.text(2);
  const ListingFile mode = take_mark(file, kAppendListing) ? ListingFile::Append : ListingFile::Create;
  listfields(context, required(call.scope().selected()).table(), listing, Path::from_text(trim(file)), mode);
}

void split_deduction_text(Call& call) {
  const DeductionText parts = parseduduct_exp(text_or_empty(call.value(0)));
  call.assign(1, Value(parts.expression));
  // The limit and the amount are assigned only when the text has them; otherwise arguments 2 and 3
  // keep what they held.
  if (parts.result_limit) call.assign(2, Value(*parts.result_limit));
  if (parts.amount_per_run) call.assign(3, Value(*parts.amount_per_run));
}

// The selected table and its record, as a text for restorealias.
std::string savealias(Call& call) {
  const Cursor* cursor = call.scope().selected();
  // Rows count from 0 and saved records from 1. A cursor on no row is saved as one past the last:
  // in a table of 5 rows the third row gives 3, and kNoRow gives 6. With no table selected the
  // record is 0.
  const Row record = cursor ? std::min(cursor->row(), cursor->table().row_count()) + 1 : 0;
  return (cursor ? cursor->alias() : "") + kAfterSavedAlias + pad_left(std::to_string(record), kSavedRecordWidth);
}

void restorealias(Call& call, std::string_view saved) {
  const std::size_t alias_end = saved.find(kAfterSavedAlias);
  // An empty alias means that no table was selected when the text was saved; the present selection
  // then stays.
  if (alias_end == 0) return;
  // The alias is looked up before anything is selected, so an unknown one throws and leaves the
  // selection alone.
  Cursor& cursor = required(call.scope().find(saved.substr(0, alias_end)));
  const std::int64_t record = std::max<std::int64_t>(Decimal::parse_prefix(saved.substr(alias_end + 1)).to_int(), 1);
  call.scope().select(&cursor);
  // Record 6 of a table with 5 rows leads back to kNoRow. The same happens when the table has
  // since shrunk below the saved record.
  cursor.move_to(record <= cursor.table().row_count() ? static_cast<Row>(record - 1) : kNoRow);
}

// Returns a copy, since the variable that is looked up here ends with the function.
Array named_array(const Interpreter& interpreter, std::string_view name) {
  const std::optional<Variable> variable = interpreter.variable(name);
  const Array* array = variable ? std::get_if<Array>(&*variable) : nullptr;
  if (!array) throw Error(ErrorCode::BadArgument, std::string(name) + "不是数组"_gbk);
  return *array;
}

// Types are compared first, so values of different types count as a change. Comparing by bytes
// makes "a" and "A" differ.
bool same_element(const Value& a, const Value& b) {
  return a.type() == b.type() && compare_values(a, b, Collation::Bytes) == 0;
}

// Keeps a snapshot of an array, so that changes can be noticed and undone. True when a comparison finds a difference.
bool cmpoldnewvar(Interpreter& interpreter, std::string_view name, SnapshotWay way) {
  // One public variable holds the snapshot, so a second Take replaces the first, whichever array
  // that came from. A number outside 1 to 4 matches no case and gives false.
  switch (way) {
    case SnapshotWay::Take:
      interpreter.set_public(kSnapshotVariable, named_array(interpreter, name));
      break;
    case SnapshotWay::Compare:
      return !std::ranges::equal(named_array(interpreter, name).elements,
                                 named_array(interpreter, kSnapshotVariable).elements, same_element);
    case SnapshotWay::Restore:
      interpreter.assign(name, named_array(interpreter, kSnapshotVariable));
      break;
    case SnapshotWay::Release:
      // The empty text takes the place of the array, so Compare and Restore throw BadArgument
      // until the next Take.
      interpreter.set_public(kSnapshotVariable, Value(""));
      break;
  }
  return false;
}

void add_table_file_functions(Registry& functions, Context& context) {
  using Text = std::string_view;
  const auto read_accessory = [&context](Text table) { return fhreadaccessory(context, table); };
  const auto write_accessory = [&context](Text table, Text bytes) { return fhwriteaccessory(context, table, bytes); };
  const auto move = [&context](Text from, Text to) { return renamedbffpt(context, from, to); };
  const auto copy = [&context](Text from, Text to) { return copydbffpt(context, from, to); };
  const auto version = [&context](Text file) { return dbffiletype(context, Path::from_text(trim(file))); };
  const auto append = [&context](Text table, const Value& record, Row count, std::optional<std::int64_t> first) {
    fhappenddata(context, table, record, count, first.value_or(0));
  };
  // The side-effect marks matter beyond this folder: sum_of_selection relies on them to drop terms
  // that would change something when a selection in the screen log is summed.
  functions.add("fhreadaccessory", read_accessory).varying();
  functions.add("fhwriteaccessory", write_accessory).with_side_effects();
  functions.add("renamedbffpt", move).with_side_effects();
  functions.add("copydbffpt", copy).with_side_effects();
  functions.add("dbffiletype", version).varying();
  functions.add("fhappenddata", append).with_side_effects();
  functions.add("justfulldbfname", [&context](Text name, bool bare) { return canonical_name(context, name, bare); });
}

void add_temp_table_functions(Registry& functions, Context& context) {
  const auto new_name = [&context](const Value& mode) {
    // No mode gives a registered name, 2 a registered field copy, and any other value a name that
    // the script must clean up itself.
    if (mode.empty()) return lssjk2015(context);
    return lssjk2015(context, mode == Value(2) ? TempName::FieldCopy : TempName::Unregistered);
  };
  const auto first_record = [&context](const std::string& name) {
    const auto table = copydbffirstrecord(context, name);
    // When no copy can be made, the script gets back the name that it passed.
    return table ? store_temp_table(context, *table) : name;
  };
  const auto readable = [&context](Call&, std::string_view name) { return readable_table_name(context, name); };
  functions.add("lssjk2015", new_name).with_side_effects();
  functions.add("deletelssjk2015list", [&context] { deletelssjk2015list(context); }).with_side_effects();
  functions.add("copydbffirstrecord", first_record).with_side_effects();
  functions.add("checkdbfeditform", readable).with_side_effects();
}

void add_open_table_functions(Registry& functions, Context& context) {
  functions.add("fieldexist", [](Call& call, std::string_view name, const Value& alias) {
    return fieldexist(call.scope(), name, text_or_empty(alias)) ? 1 : 0;
  });
  functions.add("listfields", [&context](Call& call) { list_selected_table(context, call); }).with_side_effects();
  functions.add("savealias", [](Call& call) { return savealias(call); }).reading_other_rows();
  functions.add("restorealias", [](Call& call, std::string_view saved) { restorealias(call, saved); })
      .with_side_effects();
}

void add_value_functions(Registry& functions) {
  const auto snapshot = [](Call& call, std::string_view name, int way) {
    return cmpoldnewvar(call.interpreter(), trim(name), static_cast<SnapshotWay>(way));
  };
  functions.add("cmpoldnewvar", snapshot).with_side_effects();
  functions.add("fieldascan", [](const Array& names, std::string_view name) { return fieldascan(names, name); });
  functions.add("valuetypecndtl", [](std::string_view letter) { return valuetypecndtl(letter); });
  functions.add("parseduduct_exp", [](Call& call) { split_deduction_text(call); });
}

}  // namespace

void add_table_functions(Context& context) {
  Registry& functions = context.interpreter.functions();
  add_table_file_functions(functions, context);
  add_temp_table_functions(functions, context);
  add_open_table_functions(functions, context);
  add_value_functions(functions);
}

}  // namespace quarn

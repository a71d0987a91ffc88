#include "engine/sets/operand.h"

#include <ranges>

#include "core/tables/table_access.h"
#include "core/text/set_references.h"
#include "engine/failure.h"
#include "platform/files/file_operations.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr int kUnnamedWidth = 64;
constexpr std::int64_t kMaxBlankRecords = 100'000'000;

// The mark counts only as the very first character; blanks behind it are trimmed.
std::string_view without_marks(std::string_view text) {
  return trim(text.starts_with(kSingleRecordMark) ? text.substr(1) : text);
}

// A "?" at the end asks for blank records, while one in front of a name asks for a table's
// structure.
bool counts_blank_records(std::string_view name) { return name.empty() || name.ends_with('?'); }

Table blank_records(std::string_view name) {
  // Nothing or a lone "?" gives one record. Otherwise the leading number counts: "12?" gives 12
  // records and "-3?" none.
  if (name.size() <= 1) return unnamed_table(1);
  const std::int64_t count = Decimal::parse_prefix(name).to_int();
  // Checked before the count is narrowed to Row and the table is created.
  if (count > kMaxBlankRecords) throw Error(ErrorCode::TooLarge, "记录个数太多:"_gbk + std::string(name));
  return unnamed_table(static_cast<Row>(std::max<std::int64_t>(count, 0)));
}

std::string editor_operand_name(EditorSet set) {
  return "~" + (set == EditorSet::VisibleRecords ? visible_records_set_name() : current_record_set_name());
}

std::optional<EditorSet> editor_set_named(std::string_view name) {
  for (const EditorSet set : {EditorSet::VisibleRecords, EditorSet::CurrentRecord}) {
    if (name == editor_operand_name(set)) return set;
  }
  return std::nullopt;
}

std::optional<Table> stored_table(Engine& engine, const Path& file, TableExtent extent) {
  for (const TableStandIn& stand_in : engine.stand_ins | std::views::reverse) {
    if (stand_in.file.empty() || !same_file(engine.context().files, stand_in.file, file)) continue;
    // Without a whole extent, picking no rows leaves just the fields.
    return extent == TableExtent::Whole ? *stand_in.table : stand_in.table->pick({});
  }
  auto readable = checkdbfeditform(engine.context(), TableStore::name_of(file), {.extent = extent});
  return readable ? std::optional(std::move(readable->table)) : std::nullopt;
}

}  // namespace

Operand named_operand(Engine& engine, std::string_view text) {
  const std::string_view name = without_marks(text);
  Operand operand{.name = operand_name(engine.context(), name), .single_record = text.starts_with(kSingleRecordMark)};
  const CurrentEditor* editor = engine.current_editor();
  if (counts_blank_records(name)) {
    // Without an editor in front, the name of an editor set falls through and is looked up as a
    // file.
    operand.table = blank_records(name);
  } else if (const auto set = editor_set_named(name); set && editor) {
    operand.table = set == EditorSet::VisibleRecords ? editor->visible_records() : editor->current_record();
    operand.current_row = set == EditorSet::CurrentRecord;
  } else {
    const Path file = operand_path(engine.context(), name);
    // A "?" at the end was handled above, so this one stands elsewhere, as in "?name". Such an
    // operand has no records for a condition to choose from.
    operand.ignores_condition = contains(name, "?");
    operand.table =
        stored_table(engine, file, operand.ignores_condition ? TableExtent::StructureOnly : TableExtent::Whole);
    // Set even when the table was found, so lack has a meaning only while table is empty.
    operand.lack = engine.context().tables.exists(file) ? Operand::Lack::Unreadable : Operand::Lack::Missing;
    if (const auto failed = engine.failed_sets.find(operand.name);
        !operand.table && failed != engine.failed_sets.end()) {
      // The table is the result of a set that has already failed. Reported makes table_or_fail
      // throw without a second message, and the name becomes the one kept with the failure.
      operand.lack = Operand::Lack::Reported;
      operand.name = failed->second;
    }
  }
  return operand;
}

bool names_stored_table(std::string_view text) {
  const std::string_view name = without_marks(text);
  // Needs no editor, unlike named_operand: the name of an editor set never counts as a stored
  // table.
  return !name.empty() && !contains(name, "?") && !editor_set_named(name);
}

Path operand_path(Context& context, std::string_view text) {
  // Dropping "?" gives "?name" and "name" the same path.
  return context.tables.locate(replace_all(without_marks(text), "?", ""));
}

std::string operand_name(Context& context, std::string_view text) {
  const std::string_view name = without_marks(text);
  if (name.starts_with('~') || counts_blank_records(name)) return std::string(name);
  return TableStore::name_of(operand_path(context, name));
}

EditorSetTables editor_set_names(Engine& engine) {
  // The editor is looked up at each call, not when the function is made, so engine must outlive
  // the returned function.
  return [&engine](EditorSet set) {
    return engine.current_editor() ? std::optional(editor_operand_name(set)) : std::nullopt;
  };
}

const Table& table_or_fail(Engine& engine, const Operand& operand, std::string_view missing,
                           std::string_view unreadable) {
  // The reference points into operand, which must outlive its use. The last path has no return and
  // relies on fail_on_file throwing.
  if (operand.table) return *operand.table;
  if (operand.lack == Operand::Lack::Reported) throw Failed();
  if (operand.lack == Operand::Lack::Missing) fail(engine, std::string(missing) + operand.name);
  fail_on_file(engine, std::string(unreadable) + operand.name);
}

const Table& valsjktj(Engine& engine, const Operand& operand) {
  return table_or_fail(engine, operand, "valsjktj不存在文件:"_gbk, "无法打开文件"_gbk);
}

Table unnamed_table(Row rows) { return Table({Field::text("未命名字段"_gbk, kUnnamedWidth)}, rows); }

}  // namespace quarn

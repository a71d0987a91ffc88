/*
 * Turns a TableToOpen into an open Document, or gives null after the user has been told why. The
 * file is locked first, then its table is read and made usable, its kind is decided and its
 * accessory loaded. Formula groups that are due run on the bare table, before a Document exists to
 * own it. The lock, table and accessory then move into the Document, and open_document finishes
 * with the formula plan, column widths and current cell.
 */
#include "editor/files/opening.h"

#include <algorithm>

#include "core/accessory/accessory_format.h"
#include "core/host.h"
#include "core/settings/recent.h"
#include "core/settings/settings.h"
#include "editor/dialogs/option_rules.h"
#include "editor/elements/element_saving.h"
#include "editor/formulas/auto_formulas.h"
#include "editor/input/cell_moves.h"
#include "editor/input/saved_conditions.h"
#include "engine/formula_runs.h"
#include "platform/files/file_operations.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

constexpr std::size_t kCountWidth = 10;

// The table without its repeated fields, and with its over-long ones cut.
Table usable_fields(Host& host, const Table& stored) {
  std::vector<Column> columns;
  for (std::size_t index = 0; index < stored.column_count(); ++index) {
    const Field& field = stored.field(index);
    // find gives the first field of a name, so a later repeat sees an index other than its own.
    // With fields A, B, A, the third finds 0 instead of 2 and is left out.
    if (stored.find(field.name) != index) {
      host.message("字段“"_gbk + field.name + "”重名，无法操作重名的字段"_gbk);
    } else if (field.type == FieldType::Text && field.width > kMaxTextWidth) {
      host.message("字段“"_gbk + field.name + "”长度为"_gbk + std::to_string(field.width) +
                   "超限,将在打开的数据表中修正为254"_gbk);
      columns.push_back(stored.column(index).converted(Field::text(field.name, kMaxTextWidth)));
    } else {
      columns.push_back(stored.column(index));
    }
  }
  // The deletion marks are carried over, so that rows deleted in the file stay deleted in the
  // rebuilt table.
  return Table::from_stored(std::move(columns), stored.deletion_marks());
}

// A default kind means an ordinary table. With both element fields present as text the table gets
// dbfisryb, and dbfisryjbxx as well only if its extension is ry or del. A text key field without
// the name field brings advice to the user; a field of another type is passed over silently.
TableKind kind_of(Context& context, const Table& table, const Path& file) {
  const Settings& settings = context.settings;
  if (settings.jbxx_key.empty() || settings.jbxx_recordname.empty()) return {};
  const std::optional<std::size_t> key = table.find(settings.jbxx_key);
  const std::optional<std::size_t> name = table.find(settings.jbxx_recordname);
  if (!key || table.field(*key).type != FieldType::Text) return {};
  if (!name) {
    const std::string& element = settings.jbxx_basiccaption;
    context.host.message("请将数据表增加或修改一列为"_gbk + "\"" + settings.jbxx_recordname + "\"" + "栏"_gbk + "\n" +
                         "存储并退出后方可形成为有关"_gbk + element + "表"_gbk + "\n" + "否则只作为非"_gbk + element +
                         "表操作"_gbk);
  }
  if (!name || table.field(*name).type != FieldType::Text) return {};
  return {.dbfisryb = true, .dbfisryjbxx = is_element_file(file)};
}

// A problem in the accessory text is told but does not stop the opening: whatever loadformula
// could give is used.
Accessory read_accessory(Context& context, const Path& file, TableKind kind) {
  LoadedAccessory loaded = loadformula(context.tables.read_accessory(file));
  if (!loaded.problem.empty()) context.host.message(loaded.problem);
  if (kind.dbfisryjbxx || context.settings.jbxx_dir.empty()) loaded.accessory.editfromdbf.clear();
  return std::move(loaded.accessory);
}

bool excluded_tables_are_closed(Context& context, const EditOptions& options, const Path& own_file) {
  for (const std::string& name : option_list_entries(options.exclusion_list)) {
    const Path file = context.tables.locate(name);
    // The table's own file is left out because hold_file may already hold it, and it would then
    // count as in use.
    if (!context.tables.exists(file) || same_file(context.files, file, own_file)) continue;
    if (!context.locks.available(file, Access::Exclusive)) {
      context.host.message("打开此文件之前请先关闭文件"_gbk + "\n" + name);
      return false;
    }
  }
  return true;
}

// Compares as many leading characters as the form has; its letters serve only for their number.
// For a last run on 2024.05.31 and today 2024.06.01, a daily or monthly group is due, a yearly one
// is not. An empty last_run differs from every date, so a group that has never run is due.
bool is_due(const FormulaGroup& group, Date today) {
  const auto differs_in = [&](std::string_view form) {
    return group.last_run.substr(0, form.size()) != today.text().substr(0, form.size());
  };
  switch (group.period) {
    case RunPeriod::Daily:
      return differs_in("yyyy.mm.dd");
    case RunPeriod::Monthly:
      return differs_in("yyyy.mm");
    case RunPeriod::Yearly:
      return differs_in("yyyy");
    default:
      // EveryTime is due at each opening; a period not named above is never due.
      return group.period == RunPeriod::EveryTime;
  }
}

bool confirm_due_group(Host& host, const FormulaGroup& group) {
  const std::string subject =
      is_blank(group.remark) ? "请示公式: "_gbk + group.items : "请示:"_gbk + std::string(trim(group.remark));
  const Question question{.text = subject + "\n" + " 已经设置为按时提醒状态，现是否运行?"_gbk,
                          .default_answer = Answer::No};
  return host.ask(question) == Answer::Yes;
}

// Whether any ran.
bool run_due_groups(Engine& engine, Table& table, const Path& file, Accessory& accessory) {
  Host& host = engine.context().host;
  std::vector<FormulaDone> done;
  for (std::size_t index = 0; index < accessory.efx.size(); ++index) {
    FormulaGroup& group = accessory.efx[index];
    if (!is_due(group, host.now().date()) || !confirm_due_group(host, group)) continue;
    calculate_fields(engine, table, file, {.formulas = group.items, .formula_keys = group.key_pair});
    // Written only after the calculation, and only for a confirmed group, so one that the user
    // declines is asked about again at the next opening. group refers into the accessory, so the
    // new time reaches the document with it.
    group.last_run = host.now().text();
    done.push_back({group.items, index});
  }
  // The dependent formulas run once, after all the groups, and are told which ones ran.
  if (!done.empty()) tjjstosjkautoformula(engine, table, file, accessory, AutoFormulas::Dependent, done);
  return !done.empty();
}

void count_conditions(Document& document) {
  for (const SavedCondition& condition : document.accessory.econdix) {
    // Nothing and 0 differ here: a condition that is not to be counted, or yields no count, is
    // passed over, while a count of 0 is still told.
    const std::optional<Row> count = condition.count_on_open ? econdixmmss(document, condition) : std::nullopt;
    if (!count) continue;
    document.context().host.message("条件:"_gbk + condition_label(condition) + "\n" + "查找出"_gbk +
                                    pad_left(std::to_string(*count), kCountWidth) + "个记录符合条件"_gbk);
  }
}

void add_first_row(Document& document) {
  document.add_blank_records(1);
  document.accessory.recordisjustadded = true;
  document.edit.comprecnumber = RowEvent::Added;
}

void apply_column_widths(Document& document) {
  const std::vector<int>& widths = document.accessory.layout.column_widths;
  // Widths belong to positions, not names, and either list may be the shorter. Widths 10, 0, 6 on
  // four columns hide the second and leave the fourth as it was.
  for (std::size_t position = 0; position < std::min(widths.size(), document.columns().size()); ++position) {
    document.column(position).width = widths[position];
    document.column(position).hidden = widths[position] == 0;
  }
}

void stand_on_last_row(Document& document) {
  const Rows& shown = document.view().shown();
  document.set_current({shown.empty() ? kNoRow : shown.back(), first_unhidden_column(document)});
}

// A file that is read-only, or whose lock cannot be had, still opens, but with an empty lock;
// fileisreadonly follows from that alone.
DocumentFile hold_file(Context& context, const TableToOpen& source) {
  DocumentFile file{.editpredbf = source.file, .fileproperty = source.origin};
  if (!is_read_only(context.files, source.file)) file.editfp2 = context.locks.try_acquire(source.file, Access::Window);
  file.fileisreadonly = !file.editfp2;
  file.version = context.tables.header(source.file).version();
  return file;
}

std::unique_ptr<Document> read_document(OpenDocuments& documents, const TableToOpen& source) {
  Context& context = documents.engine().context();
  DocumentFile file = hold_file(context, source);
  // Read through the lock just taken, which is empty when the document opens read-only.
  Table table = usable_fields(context.host, context.tables.read(source.file, &file.editfp2));
  if (table.column_count() == 0) {
    context.host.message("找不到可以操作的字段，无法打开数据表"_gbk);
    return nullptr;
  }
  const TableKind kind = kind_of(context, table, source.file);
  Accessory accessory = read_accessory(context, source.file, kind);
  // Comes before the formula groups, so that a refused opening asks and calculates nothing.
  if (!excluded_tables_are_closed(context, accessory.options, source.file)) return nullptr;
  const bool computed = run_due_groups(documents.engine(), table, source.file, accessory);

  // table is moved from here on; later steps must go through document->table().
  auto document = std::make_unique<Document>(documents, std::move(table));
  document->file = std::move(file);
  document->kind = kind;
  document->accessory = std::move(accessory);
  count_conditions(*document);
  // Element tables and tables opened as related ones stay empty, so no blank element or row
  // appears in them.
  if (document->table().row_count() == 0 && !kind.dbfisryjbxx && !source.related) add_first_row(*document);
  // Comes after the blank row is added, so the document starts as changed only when formulas ran.
  document->set_changed(computed);
  return document;
}

}  // namespace

std::unique_ptr<Document> open_document(OpenDocuments& documents, const TableToOpen& source) {
  Context& context = documents.engine().context();
  std::unique_ptr<Document> document;
  try {
    document = read_document(documents, source);
  } catch (const Error& error) {
    context.host.message(error.text());
  }
  if (!document) return nullptr;
  rebuild_formula_plan(*document);
  apply_column_widths(*document);
  // Must follow apply_column_widths, since the first unhidden column depends on the hidden flags
  // set there. An empty view gets kNoRow as its current row.
  stand_on_last_row(*document);
  recordhasopenedfile(context, source.file);
  return document;
}

}  // namespace quarn

/*
 * Keeps two copies of one small table in step: the data folder's, which lasts, and the program
 * folder's, which serves the running program. The copying and deleting steps check whether both
 * paths are the same file, since they would otherwise hit the table itself. leave_name_code_table
 * has to run while the old data folder is still in use, because the paths are derived from that;
 * refreshing or fitting then follows for the new one.
 */
#include "core/name_code_table.h"

#include "core/text/character_codes.h"
#include "platform/files/file_operations.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"

namespace quarn {
namespace {

constexpr std::string_view kFileName = "xm.xmdm";

// Both numbers have to be positive, since they become the widths of the table's two text fields.
bool wants_name_codes(const Settings& settings) {
  return settings.jbxx_recordnamelen > 0 && settings.jbxx_basicinput0 > 0;
}

bool has_working_copy(const Settings& settings) {
  return wants_name_codes(settings) && !settings.jbxx_recordname.empty();
}

// When the data folder in use is the program folder, the table is its own working copy.
bool is_own_working_copy(Context& context) {
  return same_file(context.files, name_code_working_copy(context), name_code_table(context));
}

Path set_aside_table(const Context& context) { return context.folders.program / "xm_own.xmdm"; }

// Over a working copy that a crash may have left.
void bring_back_program_folders_table(Context& context) {
  // Both conditions matter: while a data folder is set, the name belongs to the working copy, and
  // the table set aside has to wait.
  if (is_own_working_copy(context) && context.tables.exists(set_aside_table(context))) {
    context.tables.move(set_aside_table(context), name_code_table(context));
  }
}

Field name_field(const Settings& settings) { return Field::text("名称"_gbk, settings.jbxx_recordnamelen); }
Field code_field(const Settings& settings) { return Field::text("代码"_gbk, settings.jbxx_basicinput0); }

Table empty_table(const Settings& settings) { return Table({name_field(settings), code_field(settings)}); }

Table with_widths(Table table, const Settings& settings) {
  const std::size_t names = table.index_of("名称"_gbk);
  const std::size_t codes = table.index_of("代码"_gbk);
  // Has to be read before the columns are converted, which gives the field its new width. Going
  // from 4 to 6 computes each code anew from its name and replaces the stored one; going from 6 to
  // 4 only converts.
  const bool longer_codes = table.field(codes).width < settings.jbxx_basicinput0;
  table.replace_column(names, table.column(names).converted(name_field(settings)));
  table.replace_column(codes, table.column(codes).converted(code_field(settings)));
  for (Row row = 0; longer_codes && row < table.row_count(); ++row) {
    table.set(row, codes, character_codes(trim_right(table.column(names).cell(row)), CharacterCode::PinyinInitial));
  }
  return table;
}

}  // namespace

Path name_code_table(const Path& data_folder_in_use) { return data_folder_in_use / kFileName; }

Path name_code_table(const Context& context) { return name_code_table(data_folder_in_use(context)); }

Path name_code_working_copy(const Context& context) { return context.folders.program / kFileName; }

void refresh_name_code_working_copy(Context& context) {
  // Ahead of the settings check, so that the program folder's own table returns even while no name
  // codes are wanted.
  bring_back_program_folders_table(context);
  if (!has_working_copy(context.settings)) return;
  if (!context.tables.exists(name_code_table(context))) {
    context.tables.write(name_code_working_copy(context), empty_table(context.settings));
  } else if (!is_own_working_copy(context)) {
    // As a plain file, because the editor that has just saved the table still holds it.
    write_file(context.files, name_code_working_copy(context), read_file(context.files, name_code_table(context)));
  }
}

bool store_name_code_working_copy(Context& context) {
  // Nothing to copy counts as success, so false is left for a copy that failed.
  if (!has_working_copy(context.settings) || !context.tables.exists(name_code_working_copy(context))) return true;
  if (is_own_working_copy(context)) return true;
  try {
    context.tables.copy(name_code_working_copy(context), name_code_table(context));
    return true;
  } catch (const Error&) {
    return false;
  }
}

void retire_name_code_working_copy(Context& context) {
  if (!has_working_copy(context.settings) || !store_name_code_working_copy(context)) return;
  if (!is_own_working_copy(context)) context.tables.remove(name_code_working_copy(context));
}

void leave_name_code_table(Context& context) {
  retire_name_code_working_copy(context);
  // A table that is its own working copy was left standing by the step above, so it is moved, not
  // deleted.
  if (is_own_working_copy(context) && context.tables.exists(name_code_table(context))) {
    context.tables.move(name_code_table(context), set_aside_table(context));
  }
}

void fit_name_code_table(Context& context) {
  // Before the test for existence, or an empty table would be made while the real one lay set
  // aside.
  bring_back_program_folders_table(context);
  if (!wants_name_codes(context.settings)) return;
  const Path path = name_code_table(context);
  if (!context.tables.exists(path)) {
    context.tables.write(path, empty_table(context.settings));
    return;
  }
  const Table stored = context.tables.read(path);
  const Table fitted = with_widths(stored, context.settings);
  if (fitted != stored) context.tables.rewrite(path, fitted);
}

}  // namespace quarn

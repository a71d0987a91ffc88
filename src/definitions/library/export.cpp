/*
 * Writes a definition as a table, a text or a workbook. export_definition lets four extensions
 * through, has the file name checked and hands over to write_by_extension, which picks the writer.
 * Rows for tables, workbooks and field listings come from library_to_tables, while a record set or
 * condition in a .txt is written as its text and expansion. Thrown errors end in engine.report,
 * and the success message appears only when the writer returned true.
 */
#include "definitions/library/export.h"

#include <functional>

#include "core/files/save_name.h"
#include "core/tables/listing.h"
#include "core/workbook_export.h"
#include "engine/library/definitions_tables.h"
#include "engine/library/expansion.h"
#include "engine/text_columns.h"
#include "platform/files/file_operations.h"
#include "platform/files/replace.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

Table table_of_kind(const DefinitionsLibrary& library, DefinitionKind kind) {
  const DefinitionsTables tables = library_to_tables(library);
  return visit_kind(tables, kind, std::identity());
}

// library is taken by value, so erasing all but the wanted definition leaves the engine's own
// library intact. The other kinds stay in the copy, but table_of_kind passes over their tables.
Table table_of_definition(DefinitionsLibrary library, const DefinitionName& name) {
  visit_kind(library, name.kind, [&](auto& definitions) {
    std::erase_if(definitions, [&](const auto& definition) { return definition_name(definition) != name; });
  });
  return table_of_kind(library, name.kind);
}

// A record set K with text T gives "[记录集.K]=T" and, on the next line, its expansion. name must
// exist in the library, since the lookup result is dereferenced directly.
std::string text_with_expansion(Engine& engine, const DefinitionName& name) {
  DefinitionsLibrary& library = engine.definitions();
  const bool is_set = name.kind == DefinitionKind::Set;
  const std::string text =
      is_set ? find_definition(library.sets, name)->text : find_definition(library.conditions, name)->text;
  const std::string& label = is_set ? "[记录集."_gbk : "[条件."_gbk;
  const std::string& lead = is_set ? "   *当前该记录集表达式最终化为:"_gbk : "   *当前该条件表达式最终化为:"_gbk;
  return kCrLf + label + name.name + "]=" + text + kCrLf + lead + extendcondi(library, engine.host(), text);
}

void write_text(Engine& engine, const DefinitionName& name, const Path& file) {
  Context& context = engine.context();
  const std::string heading = kCrLf + context.host.now().text();
  if (!name.is_extended_field()) return write_file(context.files, file, heading + text_with_expansion(engine, name));
  const Table rows = alterdbftochar(table_of_kind(engine.definitions(), name.kind));
  replace_file(context.files, file, [&](Writer& out) {
    out.write(heading);
    listfields(context, rows, {.record_numbers = true}, out);
  });
}

// False when a failure has been reported; others are thrown.
bool write_by_extension(Engine& engine, const DefinitionName& name, const Path& file) {
  Context& context = engine.context();
  if (file.has_extension("xls") || file.has_extension("xlsx")) {
    return copydbftoxls(context, file.text(), table_of_kind(engine.definitions(), name.kind));
  }
  if (file.has_extension("txt")) {
    write_text(engine, name, file);
  } else {
    // Only .dbf gets here, because export_definition has turned other extensions away. The write
    // and the materialize must both use the located path.
    const Path table = context.tables.locate(file.text());
    context.tables.write(table, table_of_definition(engine.definitions(), name));
    context.tables.materialize(table);
  }
  return true;
}

}  // namespace

void export_definition(Engine& engine, const DefinitionName& name, const Path& file) {
  const bool is_known_form =
      file.has_extension("dbf") || file.has_extension("txt") || file.has_extension("xls") || file.has_extension("xlsx");
  // The form is tested first, so an unsupported extension ends the call before chkfilename runs.
  if (!is_known_form || !chkfilename(engine.context(), file)) return;
  try {
    if (write_by_extension(engine, name, file)) engine.host().message("已形成文件"_gbk + file.text());
  } catch (const Error& error) {
    engine.report(error.text());
  }
}

}  // namespace quarn

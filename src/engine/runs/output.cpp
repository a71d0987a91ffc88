/*
 * Chooses the destination from the text of output, trying the screen log first, then a workbook,
 * then a table file.
 */
#include "engine/runs/output.h"

#include "core/files/screen_output.h"
#include "core/workbook_export.h"
#include "engine/failure.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"

namespace quarn {

void write_output(Engine& engine, const Table& table, std::string_view output, std::optional<std::string> accessory) {
  Context& context = engine.context();
  output = trim(output);
  if (begins_with(output, "<S>", Case::Ignore)) return table_to_screen(context, table);
  if (names_workbook(output)) {
    if (!copydbftoxls(context, output, table)) throw Failed();
    return;
  }
  TableWriteOptions options{.accessory = std::move(accessory)};
  // The "(3)" has to go before the name is located: "x.dbf(3)" is written to "x.dbf".
  if (ends_with(output, ".dbf(3)", Case::Ignore)) {
    options.version = TableVersion::Dbase3;
    output.remove_suffix(std::string_view("(3)").size());
  }
  const Path file = context.tables.locate(output);
  // A text file is written without accessory information, even when some was given.
  if (file.has_extension("txt")) options.accessory.reset();
  context.tables.write(file, table, options);
  // Such a file is shown on the screen log in addition to being written.
  if (file.has_extension("txt") && file.name().starts_with("~_")) table_to_screen(context, table);
}

}  // namespace quarn

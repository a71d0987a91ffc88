/*
 * Moves the definitions library between memory and its file in two steps: the pack functions
 * handle the file and its four tables, and the functions of definitions_tables.h convert between
 * tables and library.
 */
#include "engine/library/definitions_file.h"

#include "core/host.h"
#include "core/settings/settings.h"
#include "engine/library/definitions_tables.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {

std::optional<DefinitionsLibrary> read_definitions_file(Context& context, const Path& file) {
  const std::optional<DefinitionsTables> tables = unpackfztjjlj(context, file);
  if (!tables) return std::nullopt;
  // Covers only the conversion; an Error thrown while unpacking would still reach the caller.
  try {
    return library_from_tables(*tables);
  } catch (const Error&) {
    return std::nullopt;  // tables of some other structure: as good as a damaged file
  }
}

bool write_definitions_file(Context& context, const Path& file, const DefinitionsLibrary& library) {
  return packfztjjlj(context, file, library_to_tables(library));
}

void createemptyfztjjlj(Context& context, const Path& file) {
  if (!write_definitions_file(context, file, {})) context.host.message("无法形成该字段条件记录集文件"_gbk);
}

DefinitionsLibrary load_configured_definitions(Context& context) {
  const Path file = definitions_file(context);
  if (file.empty()) return {};
  // The caller cannot tell a failed read from a library without definitions.
  return read_definitions_file(context, file).value_or(DefinitionsLibrary());
}

}  // namespace quarn

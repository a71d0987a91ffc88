// The input is a file to import definitions from, read as a definitions file and as a table of one kind of them, whose
// memo file is what follows its records. It is imported twice into one library, the second time renaming what clashes.
#include "definitions/library/import.h"
#include "engine/engine.h"
#include "fuzz/fuzz_context.h"
#include "fuzz/fuzz_target.h"
#include "platform/files/stream.h"
#include "platform/table/table_reader.h"
#include "platform/text/error.h"

namespace quarn {
namespace {

void import_twice(FuzzCore& core, Engine& engine, const Path& file) {
  WorkingCopy copy(engine, {});
  core.host.answers = {Answer::Yes};
  import_definitions(copy, file);
  core.host.answers = {Answer::Yes, Answer::No};
  core.host.asked = 0;
  import_definitions(copy, file);
  core.host.answers.clear();
}

}  // namespace

void fuzz_one_input(std::string_view bytes) {
  FuzzCore& core = fuzz_core();
  static Engine engine(core.context);
  import_twice(core, engine, core.folder.write("import.fztjjlj", bytes));

  std::size_t records_end = bytes.size();
  try {
    MemoryReader file(bytes);
    records_end = std::min<std::uint64_t>(read_layout(file).header.records_end(), bytes.size());
  } catch (const Error&) {
    // Then it is no table, which the import finds out for itself.
  }
  for (const char* memos : {"import.fpt", "import.dbt"}) core.folder.write(memos, bytes.substr(records_end));
  import_twice(core, engine, core.folder.write("import.dbf", bytes.substr(0, records_end)));
}

}  // namespace quarn

/*
 * Gives tests an engine with BH as key and short ways to write, read and describe tables, taking
 * names in UTF-8 and passing them on in GBK.
 */
#include "support/engine/engine_test.h"

#include "engine/record_sets.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"

namespace quarn {

EngineTest::EngineTest() {
  settings.jbxx_key = "BH";
  // Data and program folder coincide here, so a relative name lands in one place until a derived
  // fixture separates them.
  settings.jbxx_dir = program_folder;
}

Path EngineTest::store(std::string_view name, std::string_view structure, const std::vector<std::string>& rows) {
  Path file = context.tables.locate(to_gbk(name));
  context.tables.write(file, make_table(structure, rows));
  return file;
}

Table EngineTest::stored(std::string_view name) { return context.tables.read(context.tables.locate(to_gbk(name))); }

std::string EngineTest::record_set(std::string_view expression) {
  return described(evaluate_record_set(engine, to_gbk(expression)));
}

std::string EngineTest::take_messages() {
  // The exchange empties the record, so the next call starts afresh.
  const std::string all = to_gbk(join(std::exchange(host.messages, {}), " | "));
  return to_utf8(replace_all(all, program_folder.text() + "/", ""));
}

std::string described(const std::optional<Table>& table) {
  return table ? structure_of(*table) + ": " + text_of(*table) : "none";
}

}  // namespace quarn

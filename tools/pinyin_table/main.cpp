// Run by the build: writes the pinyin table, which lists the initial and the stroke key of every Chinese character.
// Users can open it like any table; the program has the same facts compiled in.

#include <filesystem>
#include <iostream>

#include "platform/files/file_system.h"
#include "platform/table/table_store.h"
#include "platform/text/character_tables.h"
#include "platform/text/collation.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

Table pinyin_table() {
  Table table({Field::text("汉字"_gbk, 2), Field::text("拼音"_gbk, 1), Field::text("笔划"_gbk, 5)});
  for (std::size_t pair = 0; pair < kPairCount; ++pair) {
    const std::string character{static_cast<char>(pair_code(pair) >> 8), static_cast<char>(pair_code(pair))};
    const std::string strokes = stroke_key(character);
    if (strokes.empty()) continue;
    const char initial = pinyin_initial(character);
    table.append({character, std::string(1, initial != '\0' ? initial : ' '), strokes});
  }
  return table;
}

}  // namespace
}  // namespace quarn

int main() {
  using namespace quarn;
  try {
    const Path folder = Path::from_native(std::filesystem::current_path());
    const std::unique_ptr<FileSystem> files = make_disk_file_system(folder);
    TableStore tables(*files, folder);
    tables.write(tables.locate("汉字拼音.hzpydbf"_gbk), pinyin_table());
    return 0;
  } catch (const Error& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}

// The fixture of tests that write outputs. All texts are UTF-8.
#pragma once

#include "platform/files/file_operations.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "support/engine/engine_test.h"

namespace quarn {

// The table "pay" has four records and a deleted one; XM is the element name and BH the key.
class OutputTest : public EngineTest {
 protected:
  OutputTest() {
    settings.jbxx_recordname = "XM";
    store("pay", "BH C(2), XM C(6), 部门 C(8), 科室 N(1), 工资 N(7,2), 奖金 N(2)",
          {"01|张三|销售部|0|1000.50|10", "02|李四|财务部|1|2000|99", "03|王小五|销售部|2|300|0",
           "04|赵六|财务部|1|40|5", "*05|钱七|后勤部|1|7|7"});
  }

  // With "§" for each CR LF.
  static std::string shown(std::string_view gbk) { return to_utf8(replace_all(gbk, kCrLf, "§"_gbk)); }
  std::string text_file(std::string_view name) { return shown(contents(program_folder / to_gbk(name))); }
  bool exists(std::string_view name) { return file_exists(context.files, program_folder / to_gbk(name)); }

  // The screen log since the last call, with paths relative to the program folder.
  std::string take_log() {
    return shown(replace_all(to_gbk(std::exchange(host.log, "")), program_folder.text() + "/", ""));
  }
};

}  // namespace quarn

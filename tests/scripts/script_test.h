// The fixture of tests that run scripts. All texts are UTF-8, and their lines end in LF.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "scripts/script_functions.h"
#include "scripts/script_runner.h"
#include "support/engine/engine_test.h"

namespace quarn {

class ScriptTest : public EngineTest {
 protected:
  ScriptTest() { register_script_functions(engine); }

  static std::string script_text(std::string_view script) { return with_crlf(to_gbk(script)); }

  // What the run logs between its first and its last line. finished tells whether it went to its end.
  std::string run(std::string_view script) {
    host.log.clear();
    host.messages.clear();
    finished = mpr_doprogram(engine, script_text(script), "t", RunExtent::ToEnd);
    const std::string log = take_log();
    const std::size_t start = log.find('\n') + 1;
    return log.substr(start, log.find("程序t于时间2") - start);
  }

  // The log since the last call, with paths relative to the program folder.
  std::string take_log() { return relative(std::exchange(host.log, {})); }

  std::string relative(const std::string& text) {
    return to_utf8(replace_all(replace_all(to_gbk(text), kCrLf, "\n"), program_folder.text() + "/", ""));
  }

  bool finished = false;
};

}  // namespace quarn

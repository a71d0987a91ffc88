// The fixture of journeys through the script editor. Texts are UTF-8, with "\n" for a line end.
#pragma once

#include <gmock/gmock.h>

#include "platform/files/file_operations.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "support/journey/journey_test.h"
#include "support/table/tables.h"
#include "ui/widgets/widgets.h"

namespace quarn {

// The tables 工资 and 扣款 are in the data folder, for which "$" stands in scripts and names.
class ScriptJourney : public JourneyTest {
 protected:
  void SetUp() override {
    initial_settings.jbxx_key = "编号"_gbk;
    initial_settings.jbxx_recordname = "姓名"_gbk;
    start();
    context().tables.write(file("工资.dbf"), make_table("编号 C(2), 姓名 C(6), 应发 N(8,2), 扣除 N(8,2), 实发 N(8,2)",
                                                        {"01|张三|100", "02|李四|200"}));
    context().tables.write(file("扣款.dbf"),
                           make_table("编号 C(2), 姓名 C(6), 应处理额 N(8,2), 处理号 N(8)", {"01|张三|30|2"}));
  }

  Path file(std::string_view name) const { return data_folder / to_gbk(name); }
  std::string placed(std::string_view text) const {
    return to_utf8(replace_all(to_gbk(text), "$", data_folder.text()));
  }
  std::string saved(std::string_view name) { return to_utf8(read_file(context().files, file(name))); }

  void open_script(std::string_view text) { hand_over(write_data_file("a.prg", with_crlf(to_gbk(placed(text))))); }
  TextBox& box() { return find<TextBox>("edittext"); }
  std::string caption() { return text_in("MAKEPROGRAMFM0"); }
  std::string script() {
    return to_utf8(replace_all(replace_all(box().value(), kCrLf, "\n"), data_folder.text(), "$"));
  }
  void put_caret_behind(std::string_view text) {
    const std::string sought = to_gbk(text);
    box().set_caret(find_text(box().value(), sought) + sought.size());
  }
  void command(const std::string& bar) {
    right_click(box());
    choose({bar});
  }
};

}  // namespace quarn

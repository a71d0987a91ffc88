/*
 * Opens files through the menus, the keyboard and openafile22, and checks which service each one
 * reaches. The fixture replaces the shell's opening services by lambdas that append a word and a
 * name to opened, so a test compares that list in order and needs no real editors.
 */
#include "ui/core/open_dispatch.h"

#include "platform/table/table_store.h"
#include "support/journey/journey_test.h"
#include "support/table/tables.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class OpenDispatch : public JourneyTest {
 protected:
  void SetUp() override {
    start();
    Services& services = shell().services;
    services.open_table = [this](const Path& file) { opened.push_back("table " + file.name()); };
    services.openinquire = [this](const Path& file) { opened.push_back("query " + file.name()); };
    services.openprogram = [this](const Path& file, MissingFile) { opened.push_back("script " + file.name()); };
    services.open_record_set = [this](std::string_view text) { opened.push_back("set " + std::string(text)); };
  }
  Path table(std::string_view name) {
    context().tables.write(data_folder / name, make_table("A C(1)"));
    return data_folder / name;
  }

  std::vector<std::string> opened;
};

TEST_F(OpenDispatch, GoesByExtensionThenByContent) {
  const Path workbook = write_data_file("w.xlsx", "no table");
  press("Ctrl+O");
  // The extension .abc says nothing here, so b.abc reaches the table service by its content, while
  // the workbook goes to the desktop.
  choose_files({table("a.RY"), write_data_file("q.inq", ""), table("b.abc"), write_data_file("s.TXT", ""), workbook});
  answer("这多个数据表文件是否形成记录集?", Answer::No);
  // The tables come after the other files, and the last one chosen comes first.
  EXPECT_THAT(opened, ElementsAre("query q.inq", "script s.TXT", "table b.abc", "table a.RY"));
  EXPECT_THAT(opened_with_desktop(), ElementsAre(workbook));
  EXPECT_THAT(log(), HasSubstr(":操作系统打开文件:" + workbook.native() + "\r\n"));
  EXPECT_EQ(context().settings.jb_openedfile.at(0).path, workbook);
}

TEST_F(OpenDispatch, SeveralTablesMayFormARecordSet) {
  press("Ctrl+O");
  choose_files({table("a.dbf"), table("bare")});
  answer("是否形成记录集", Answer::Yes);
  const std::string folder = data_folder.text();
  // A name without an extension gets a trailing dot inside the set.
  EXPECT_THAT(opened, ElementsAre("set <<#<<" + folder + "/a.dbf>>+<<" + folder + "/bare.>>>>"));
}

TEST_F(OpenDispatch, FavouritesAndHistoriesOpenWhatTheyName) {
  table("a.dbf");
  // The entry A reaches a.dbf although it lacks the extension and differs in case.
  context().settings.jb_dirfreq = {"<<x>>", "\\-", (data_folder / "A").text()};
  context().settings.jbxx_addpopbar3.add("/gone/q.inq");
  menu({"常用目录", "<<x>>"});
  menu({"常用目录", data_folder.native() + "/A"});
  menu({"历史查询", "/gone/q.inq"});
  EXPECT_THAT(opened, ElementsAre("set <<x>>", "table a.dbf", "query q.inq"));
}

TEST_F(OpenDispatch, AMissingPathOffersTheFolderAboveIt) {
  // Only the first line of the text is taken as the path.
  act([this] { openafile22(shell(), "nothing\r\nsecond/line"); });
  expect_message("不存在此文件(夹)：nothing");

  act([this] { openafile22(shell(), "C:\\old\\a.dbf"); });
  answer("是否打开其上的目录？", Answer::Yes);
  expect_message("无法解析其中的文件夹");

  write_data_file("sub/keep", "");
  // Neither a.dbf nor its folder gone exists, so the offer climbs to sub, which is remembered even
  // though Esc leaves the dialog.
  act([this] { openafile22(shell(), (data_folder / "sub/gone/a.dbf").text()); });
  answer("是否打开其上的目录？", Answer::Yes);
  press("Esc");
  EXPECT_EQ(context().settings.jbxx_predir, data_folder / "sub");
}

}  // namespace
}  // namespace quarn

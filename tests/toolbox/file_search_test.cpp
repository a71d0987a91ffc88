/*
 * Searches a small data folder and checks what can be done with the list of hits: sorting,
 * filtering by steps, describing a hit, exporting the list and turning paths into operands for
 * expressions. The fixture fills the folder and lists it before each test, so tests start from the
 * same four files and narrow or extend that list.
 */
#include "core/files/path_texts.h"
#include "platform/files/file_operations.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "support/core/core_test.h"
#include "support/table/tables.h"
#include "toolbox/search/file_details.h"
#include "toolbox/search/found_tables.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The word "payroll" is both in a text file and in a table's record, so that a content search has
// to find either kind. "Note" has neither an extension nor content.
class FileSearch : public CoreTest {
 protected:
  FileSearch() {
    write_data_file("b.txt", "Hello, payroll");
    write_data_file("sub/a.txt", "nothing");
    write_data_file("sub/Note", "");
    context.tables.write(data_folder / "c.dbf", make_table("姓名 C(8), 工资 N(8)", {"payroll|1", "李四|2"}));
    list_data_folder(SearchScope::FilesAtAllDepths, EarlierRows::Clear);
  }

  void list_data_folder(SearchScope scope, EarlierRows earlier) {
    list.add(search_folders(context, {{data_folder}, scope}), scope, earlier, "");
  }

  std::string names() const {
    std::vector<std::string> names;
    for (std::size_t row = 0; row < list.size(); ++row) names.push_back(justmyfilename(list.at(row).path));
    return join(names, " ");
  }

  std::string details(std::size_t position, std::string_view words = {}) {
    return to_utf8(found_file_details(context, list, position, words).value());
  }

  SearchList list{context};
};

TEST_F(FileSearch, FiltersAreStepsAndSortsAreStable) {
  list.sort(SearchOrder::Name);
  list.sort(SearchOrder::Extension);
  // Sorted by name first, the two .txt files keep that order when sorted by extension, and the
  // file without an extension comes first.
  EXPECT_EQ(names(), "Note c.dbf a.txt b.txt");
  // Blank-separated words are alternatives and ignore case, so this keeps "Note" and both .txt
  // files.
  list.filter(SearchFilter::Name, " TXT  note ");
  list.filter(SearchFilter::Folder, "/s?b");
  EXPECT_EQ(names(), "Note a.txt");
  // A filter that would leave nothing is refused with a message and adds no step, so going back
  // below undoes the folder filter.
  EXPECT_FALSE(list.filter(SearchFilter::Name, "dbf"));
  EXPECT_THAT(host.messages, ElementsAre(HasSubstr("未发现有相关文件")));

  EXPECT_EQ(list.go_back(), " TXT  note ");
  list.filter(SearchFilter::Name, "b");
  // A new filter after going back discards the step that could have been repeated.
  EXPECT_FALSE(list.can_go_forward());
  list_data_folder(SearchScope::OwnFiles, EarlierRows::Keep);
  // Kept rows are the four of the whole list in search order, not the filtered one, and files
  // found again are listed twice.
  EXPECT_EQ(names(), "b.txt c.dbf a.txt Note b.txt c.dbf");
}

TEST_F(FileSearch, RecentFilesAreThoseThatStillExistWithTheirLengths) {
  const DateTime opened = DateTime::parse("2026.03.01 08:30:00");
  context.settings.jb_openedfile = {{data_folder / "b.txt", opened}, {data_folder / "gone.txt", opened},
                                    {data_folder / "c.dbf", opened}};
  const std::vector<FoundFile> found = recent_files(context);
  ASSERT_EQ(found.size(), 2);
  // The file that is gone also disappears from the stored setting, not just from the result.
  EXPECT_EQ(context.settings.jb_openedfile.size(), 2);
  EXPECT_EQ(found[0].path, (data_folder / "b.txt").text());
  EXPECT_EQ(found[0].length, 14);
  EXPECT_EQ(found[1].length, std::ssize(read_file(context.files, data_folder / "c.dbf")));
}

TEST_F(FileSearch, DetailsDescribeTablesFilesAndFolders) {
  list.filter(SearchFilter::Content, "PAYROLL");
  ASSERT_EQ(names(), "b.txt c.dbf");
  EXPECT_THAT(details(0, "PAYROLL"), AllOf(HasSubstr("文件长度14\r\n[简要]...\r\npayroll"), Not(HasSubstr("[包含"))));
  EXPECT_THAT(details(1, "PAYROLL"), AllOf(HasSubstr("共有记录2个"), HasSubstr("  1:姓名 C(8)\r\n  2:工资 N(8,0)\r\n"),
                                           HasSubstr("[包含“PAYROLL”详细最近内容]")));
  const Table exported = search_list_table(context, list);
  EXPECT_THAT(cells_of(exported, "字段列表"), ElementsAre("", "姓名,工资"));
  EXPECT_THAT(cells_of(exported, "记录数"), ElementsAre("0", "2"));

  list_data_folder(SearchScope::Folders, EarlierRows::Clear);
  // The two rows are the data folder itself and "sub". The counts cover direct content only:
  // "sub", "b.txt" and "c.dbf".
  ASSERT_EQ(list.size(), 2);
  EXPECT_THAT(details(0), HasSubstr("共含1个目录，2个文件\r\n\r\n[所含目录列表如下:]\r\nsub\r\n"));
}

TEST_F(FileSearch, NamesThatAnExpressionWouldMisreadAreLeftOut) {
  // Brackets may stand within one folder's name but not reach across a slash, and a path may
  // contain neither ">>" nor a double quote. That refuses three of the five, each with a message.
  // A name without an extension gets a trailing dot.
  EXPECT_EQ(operands_of_files(context, {"/a/b", "/a(/b).dbf", "/a>>+<<b.dbf", "/a\".dbf", "/(a)/b.dbf"}),
            "<</a/b.>>+<</(a)/b.dbf>>");
  EXPECT_EQ(host.messages.size(), 3);

  const std::string folder = folder_text(data_folder);
  context.tables.copy(data_folder / "c.dbf", data_folder / "c'.dbf");
  // Two of the three names are left out, the text file and the one with an apostrophe, but only
  // one message is added to the earlier three.
  EXPECT_EQ(operands_of_listed_tables(context, folder + "b.txt\r\n" + folder + "c'.dbf\r\n" + folder + "c.dbf"),
            "<<" + folder + "c.dbf>>");
  EXPECT_EQ(host.messages.size(), 4);
}

}  // namespace
}  // namespace quarn

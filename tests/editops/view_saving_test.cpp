/*
 * Exports one small view in each of the file types and reads the results back, partly with Python
 * libraries that know nothing of this program. Every export goes through export_view, which takes
 * its answers from the host's queue and reports through messages and the log; its return value
 * alone does not tell whether a file was written. Other tests cover naming, copying a table with
 * those its formulas read, refusals, stored templates, and writes interrupted at any file call.
 * The answers must be queued before the export that asks for them.
 */
#include "editops/view_saving.h"

#include "core/accessory/accessory_format.h"
#include "platform/files/file_operations.h"
#include "platform/table/table_store.h"
#include "editor/files/opening.h"
#include "support/editor/editor_test.h"
#include "support/files/faulty_file_system.h"
#include "support/table/readers.h"

namespace quarn {
namespace {

using enum ExportType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class ViewSaving : public EditorTest {
 protected:
  // The view runs against the record order, so an export that ignored the view would put 张三 first.
  ViewSaving() { staff.set_order({1, 0}); }

  // The type's number is part of the name, so different types do not overwrite one another, while
  // saving one type twice meets the existing file. What extra adds depends on the type: the
  // settings for a table, quotes around texts for CommaText.
  Path save(ExportType type, bool extra = false) {
    const Path file = data_folder / with_export_extension("out" + std::to_string(static_cast<int>(type)), type);
    EXPECT_TRUE(export_view(staff, {.type = type, .target = file.text(), .extra = extra}));
    EXPECT_EQ(host.messages.back(), "已存为:" + file.native());
    return file;
  }
  Accessory accessory_of(const Path& table) { return loadformula(context.tables.read_accessory(table)).accessory; }

  // The comma in the memo and the missing date and memo of the second record test separators and
  // empty values.
  Document& staff =
      open("姓名 C(6), 工资 N(7,2), 入职 D, 备注 M", {"张三|12.50|2020.01.31|甲,乙", "李四|-1"}, {.note = "n"});
};

TEST_F(ViewSaving, TablesAndWorkbooksHoldTheViewInTheirVersion) {
  for (const auto& [type, version] : {std::pair{StandardTable, 0x30}, {Dbase3Table, 0x83}, {Version2Table, 0xF5}}) {
    // The settings are asked for with StandardTable alone, which is why the note comes back from
    // that table and is empty in the other two.
    const Path file = save(type, type == StandardTable);
    EXPECT_EQ(context.tables.header(file).version_byte, version);
    EXPECT_EQ(accessory_of(file).note, type == StandardTable ? "n" : "");
    // Index 1 is 张三, the second row of the reversed view.
    EXPECT_THAT(run_python("import sys, dbfread; print(*list(dbfread.DBF(sys.argv[1], encoding='gbk'))[1].values())",
                           {file.native()}),
                "张三 12.5 2020-01-31 甲,乙\n");
  }
  for (const auto& [type, generation] : {std::pair{Workbook, "80\n"}, {Workbook5, "70\n"}, {Workbook2, "21\n"}}) {
    host.answers = {Answer::No};
    const Path file = save(type);
    EXPECT_EQ(read_with_xlrd(file).back(), "'张三'|12.5|2020-01-31 00:00:00|'甲,乙'");
    EXPECT_EQ(run_python("import sys, xlrd; print(xlrd.open_workbook(sys.argv[1]).biff_version)", {file.native()}),
              generation);
  }
  EXPECT_THAT(host.log, HasSubstr("另存至一个文件" + (data_folder / "out5.xls").native() + "(excel5.0/95)\r\n"));

  // Whatever type was chosen, a new workbook named .xlsx is an Office Open XML one, and the log says so.
  const Path xlsx = data_folder / "out.xlsx";
  for (const ExportType type : {Workbook, Workbook5, Workbook2}) {
    // Each round has to create the workbook anew; the file left by the round before would make it
    // an export onto an existing one.
    delete_file(context.files, xlsx);
    host.answers = {Answer::No};
    // Otherwise the log line of an earlier type would satisfy the check for this one.
    host.log.clear();
    EXPECT_TRUE(export_view(staff, {.type = type, .target = xlsx.text()}));
    EXPECT_THAT(contents(xlsx), StartsWith("PK"));
    EXPECT_EQ(read_with_xlrd(xlsx).back(), "'张三'|12.5|2020-01-31 00:00:00|'甲,乙'");
    EXPECT_THAT(host.log, HasSubstr("另存至一个文件" + xlsx.native() + "(excel2007)\r\n"));
  }
}

TEST_F(ViewSaving, EachOtherTypeWritesItsFormat) {
  using namespace std::string_literals;
  // The plain comma format leaves the comma in the memo unquoted. FixedText pads to the field
  // widths: 李四 fills four of six bytes and -1.00 five of seven, which makes four blanks between
  // them. The worksheet beginnings need the s suffix, because a plain literal would end at its
  // first zero byte.
  const std::pair<ExportType, std::string> beginnings[] = {
      {CommaText, "李四,-1.00,,\r\n张三,12.50,2020.01.31,甲,乙\r\n"_gbk},
      {TabText, "李四\t-1.00\t"_gbk},
      {BlankText, "李四 -1.00 "_gbk},
      {FixedText, "李四    -1.00"_gbk},
      {Dif, "TABLE\r\n"},
      {Csv, "姓名,工资,"_gbk},
      {Mod, "ID;"},
      {Sylk, "ID;"},
      {Wk1, "\0\0\2\0\6\4"s},
      {Wks, "\0\0\2\0\4\4"s},
      {Wr1, "\0\0\2\0\6\4"s},
      {Wrk, "\0\0\2\0\5\4"s}};
  for (const auto& [type, beginning] : beginnings) EXPECT_THAT(contents(save(type)), StartsWith(beginning));
  host.answers = {Answer::Yes};
  EXPECT_THAT(contents(save(CommaText, true)), StartsWith("\"李四\",-1.00,"_gbk));
}

// A table gets its extension, and a workbook the one its writer gives it; any other file is named as typed.
TEST_F(ViewSaving, OnlyTablesAndWorkbooksGetAnExtension) {
  const std::pair<ExportType, const char*> cases[] = {{StandardTable, "plain.dbf"},
                                                      {Dbase3Table, "plain.dbf"},
                                                      {Workbook, "plain.xls"},
                                                      {CommaText, "plain"},
                                                      {FixedText, "plain"},
                                                      {Dif, "plain"},
                                                      {Csv, "plain"},
                                                      {Wk1, "plain"}};
  for (const auto& [type, written] : cases) {
    SCOPED_TRACE(written);
    // Several types write the same name, so leftovers must go or the existence check below would
    // prove nothing.
    for (const char* name : {"plain", "plain.dbf", "plain.xls"}) delete_file(context.files, data_folder / name);
    host.answers = {Answer::No};
    EXPECT_TRUE(export_view(staff, {.type = type, .target = (data_folder / "plain").text()}));
    EXPECT_EQ(host.messages.back(), "已存为:" + (data_folder / written).native());
    EXPECT_TRUE(file_exists(context.files, data_folder / written));
  }
  // Wk1 came last, so plain holds its beginning. The length is given because of the zero bytes.
  EXPECT_THAT(contents(data_folder / "plain"), StartsWith(std::string("\0\0\2\0\6\4", 6)));
}

TEST_F(ViewSaving, AFolderTakesTheTablesThatTheSettingsRead) {
  store("rates.dbf", make_table("率 N(1)", {"7"}));
  staff.accessory.efx = {formula(FormulaTrigger::None, "工资=<<rates>>.率")};
  // The dot at the end of the target is dropped: the folder is named copy.
  ASSERT_TRUE(export_view(staff, {.type = Folder, .target = (data_folder / "copy.").text()}));

  EXPECT_THAT(host.messages, ElementsAre(StartsWith("已存为:文件夹:")));
  const Path table = data_folder / "copy" / staff.file.editpredbf.name();
  EXPECT_EQ(text_of(context.tables.read(table)), shown(staff));
  // The formula now points to the copy that lies beside the main table, so the folder can be moved
  // as a whole.
  EXPECT_EQ(to_utf8(accessory_of(table).efx.at(0).items), "工资=<<_主文件所在路径\\_1__rates_.dbf>>.率");
  EXPECT_EQ(text_of(context.tables.read(data_folder / "copy/_1__rates_.dbf")), "7");
  EXPECT_EQ(settings.jbxx_predir, data_folder / "copy");
}

TEST_F(ViewSaving, NothingIsReplacedUnaskedOrByAFailure) {
  const Path old = write_data_file("old.wks", "old");
  const ExportRequest request{.type = Wks, .target = old.text()};
  host.answers = {Answer::Cancel, Answer::No, Answer::Yes, Answer::Yes};
  EXPECT_FALSE(export_view(staff, request));
  // After No the call returns true although nothing is written, whereas Cancel returns false.
  EXPECT_TRUE(export_view(staff, request));
  // The extension is refused whatever its case.
  EXPECT_FALSE(export_view(staff, {.target = "x.Ry"}));

  host.messages.clear();
  const std::string own = contents(staff.file.editpredbf);
  // Makes the view too long for a Wks file, which has room for far fewer rows than this.
  staff.add_blank_records(3000);
  EXPECT_TRUE(export_view(staff, request));
  // These three fail because of their targets: the document's own table, the folder that table
  // already lies in, and a sheet inside a workbook.
  EXPECT_TRUE(export_view(staff, {.target = staff.file.editpredbf.text()}));
  EXPECT_TRUE(export_view(staff, {.type = Folder, .target = data_folder.text()}));
  EXPECT_TRUE(export_view(staff, {.target = (data_folder / "book.xls>sheet").text()}));
  const auto failure = HasSubstr("已经打开或不能写");
  EXPECT_THAT(host.messages, ElementsAre(failure, failure, failure, failure));
  EXPECT_EQ(contents(old), "old");
  EXPECT_EQ(contents(staff.file.editpredbf), own);
}

TEST_F(ViewSaving, AWorkbookOrWorksheetCutShortAtAnyCallIsTheOldFileOrTheNew) {
  using testing::AnyOf;
  const Path table = store("pay.dbf", make_table("姓名 C(6), 工资 N(7,2), 备注 M", {"张三|12.50|甲", "李四|-1"}));
  // The document gets its own engine over the faulty file system, while the test prepares and
  // reads files through the normal one. Faults therefore strike the export and not the checks.
  FaultyCore faulty(context);
  Engine faulty_engine(faulty.context());
  OpenDocuments faulty_documents(faulty_engine);
  const std::unique_ptr<Document> document = open_document(faulty_documents, {table});
  for (const ExportType type : {Workbook, Workbook5, Workbook2, Wk1, Wks, Wr1, Wrk}) {
    SCOPED_TRACE(static_cast<int>(type));
    const Path file = data_folder / with_export_extension("out" + std::to_string(static_cast<int>(type)), type);
    const ExportRequest request{.type = type, .target = file.text()};
    host.answers = {Answer::No};
    ASSERT_TRUE(export_view(*document, request));
    // The undisturbed result is the yardstick, which requires that exporting the same view twice
    // gives the same bytes.
    const std::string next = contents(file);
    // Short texts, for readable failures.
    const auto found = [&] {
      const std::string bytes = contents(file);
      return bytes == next ? "new" : bytes;
    };
    for_each_fault(
        faulty.files,
        [&] {
          write_file(context.files, file, "old");
          // Each run uses up answers, so they are queued again. The first export needed just the
          // No; the Yes before it is for replacing the file that now exists.
          host.answers = {Answer::Yes, Answer::No};
          host.messages.clear();
          host.log.clear();
        },
        [&] { export_view(*document, request); },
        [&](bool returned) {
          const bool announced = !host.messages.empty() && host.messages.back().starts_with("已存为:");
          // An announced success must have left the new file. Without the announcement either file
          // is acceptable, since the fault may strike after the replacement, but a mixture of both
          // is not.
          EXPECT_THAT(found(), AnyOf("new", announced ? "new" : "old"));
          EXPECT_EQ(host.log.find("另存至一个文件") != std::string::npos, announced);
          // A call that came back without announcing success must have reported the failure; one
          // that was cut off owes no message.
          if (returned && !announced) {
            EXPECT_THAT(host.messages, Contains(HasSubstr("已经打开或不能写")));
          }

          host.answers = {Answer::Yes, Answer::No};
          // The same export must work right after the fault, so nothing left behind by the
          // interrupted one may block it.
          ASSERT_TRUE(export_view(*document, request));
          EXPECT_EQ(found(), "new");
        });
  }
}

TEST_F(ViewSaving, TemplatesAreKeptByName) {
  EXPECT_EQ(to_utf8(default_template_name(staff)), "姓名_工资_入职_备注");
  EXPECT_FALSE(export_view(staff, {.type = Template, .target = std::string(81, 'x')}));
  // The trailing blank is not part of the name, so this template is the one that t meets below.
  // With extra set the definition contains \x01.
  EXPECT_TRUE(export_view(staff, {.type = Template, .target = "t ", .extra = true}));
  EXPECT_THAT(settings.jbxx_dbftpl.at(0).definition, Contains('\x01'));

  host.answers = {Answer::No, Answer::Yes};
  // Declining to replace a template returns false, unlike No for an existing file. The Yes after
  // it replaces the entry instead of adding a second.
  EXPECT_FALSE(export_view(staff, {.type = Template, .target = "t"}));
  EXPECT_TRUE(export_view(staff, {.type = Template, .target = "t"}));
  ASSERT_EQ(settings.jbxx_dbftpl.size(), 1u);
  EXPECT_EQ(to_utf8(settings.jbxx_dbftpl[0].definition), "姓名 C(6),工资 N(7,2),入职 D(8),备注 M(4)");
}

}  // namespace
}  // namespace quarn

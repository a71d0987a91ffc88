/*
 * Exercises the rules behind several dialogs: choosing and ordering items, finding a bracket
 * group, reading a find command, filling templates, joining or grouping viewer text, and settling
 * a file name to save under. The first four work on plain values. The viewer and save name tests
 * use the CoreTest fixture, whose host supplies prepared answers and collects the messages and log
 * that are checked afterwards.
 */
#include "core/bracket_group.h"
#include "core/files/save_name.h"
#include "core/find_command.h"
#include "core/picking.h"
#include "core/text_templates.h"
#include "core/viewer_text.h"
#include "platform/files/lock_table.h"
#include "support/core/core_test.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Picking, ItemsKeepTheirNumbersAndRepeatedTextsAreLeftOut) {
  // Source items are numbered 1 to 3, and the c chosen beforehand gets 4 instead of being matched
  // with item 3. When item 3 is moved too, its number is kept but its text is left out of the list
  // as a repeat. Blanks behind b and empty entries disappear.
  Picking picking({"a", "b ", "c"}, "c,,");
  EXPECT_THAT(picking.chosen_numbers(), ElementsAre(4));
  picking.movelist(PickSide::Source, {0, 1, 2});
  EXPECT_EQ(picking.chosen_list(), "c,a,b");
  EXPECT_THAT(picking.chosen_numbers(), ElementsAre(4, 1, 2, 3));
}

TEST(Picking, WhatExceedsTheMaximumStaysInTheSource) {
  Picking picking({"a", "b", "c", "d"}, "x", 3);
  // With x already chosen, a maximum of 3 leaves room for two. Each item goes in at position 0, so
  // a is pushed back by c, and d stays behind.
  picking.movelist(PickSide::Source, {0, 2, 3}, 0);
  EXPECT_EQ(picking.chosen_list(), "c,a,x");
  ASSERT_EQ(picking.items(PickSide::Source).size(), 2u);
  EXPECT_EQ(picking.items(PickSide::Source)[1].text, "d");
}

TEST(Picking, ReordersByWhereTheItemIsDropped) {
  // Item 1 is b. Dropped on its next neighbour c it moves behind it, but dropped on d it lands in
  // front of d, so both give the same order.
  const std::pair<int, const char*> cases[] = {{0, "b,a,c,d"}, {1, "a,b,c,d"}, {2, "a,c,b,d"}, {3, "a,c,b,d"}};
  for (const auto& [dropped_on, expected] : cases) {
    Picking picking({}, "a,b,c,d");
    picking.reorder(1, dropped_on);
    EXPECT_EQ(picking.chosen_list(), expected);
  }
}

TEST(BracketGroup, IsFoundOnTheSameLineAndOutsideLiterals) {
  // The text must end with the closing bracket. A bracket inside quotes does not count, an opening
  // on an earlier line is out of reach, and a missing or surplus > gives no group.
  const std::pair<const char*, const char*> cases[] = {
      {"a+(b*(c))", "(b*(c))"},
      {"f(\"(\")", "(\"(\")"},
      {"x+<<a+<<b>>>>", "<<a+<<b>>>>"},
      {"<<x>", ""},
      {"<<x>>>", ""},
      {"(a\r\nb)", ""},
      {"a\r\n(b)", "(b)"},
      {")", ""},
      {"", ""},
  };
  for (const auto& [text, expected] : cases) {
    const auto group = group_closed_at_end(text);
    EXPECT_EQ(group ? std::string(text).substr(group->start) : "", expected) << text;
  }
}

TEST(FindCommand, IsReadAtTheLastMarker) {
  // The last marker is /==/, which means replace all; the earlier /=/ stays part of the search
  // text. The second command has them the other way round and an empty replacement.
  const FindCommand all = FindCommand::parse("a/=/b/==/c");
  EXPECT_EQ(all.kind, FindCommand::Kind::ReplaceAll);
  EXPECT_EQ(all.search + "|" + all.replacement, "a/=/b|c");
  const FindCommand one = FindCommand::parse("a/==/b/=/");
  EXPECT_EQ(one.kind, FindCommand::Kind::ReplaceOne);
  EXPECT_EQ(one.search + "|" + one.replacement, "a/==/b|");
}

TEST(TextTemplates, AreFilledOncePerLine) {
  EXPECT_EQ(fill_text_template("{}={}+ttt", "{}", "AB"), "AB=AB+ttt");
  // An empty value still fills the template once, while blank lines within a longer value are
  // passed over. Line ends are added only when there are several lines.
  EXPECT_EQ(fill_text_template("[{}]", "{}", ""), "[]");
  EXPECT_EQ(fill_text_template("{},", "{}", "a\r\n\r\nb\nc"), "a,\r\nb,\r\nc,\r\n");
}

using ViewerTextTest = CoreTest;

TEST_F(ViewerTextTest, JoinsFilesWithoutBlankLinesAndPassesOverAMissingOne) {
  const std::vector files{write_data_file("a.txt", "1\r\n \t\r\n2"), data_folder / "none.txt",
                          write_data_file("b.txt", "3\n")};
  EXPECT_EQ(viewer_text(context, files, ViewerMode::AllLines), "1\r\n2\r\n3\r\n");
  EXPECT_THAT(host.messages, ElementsAre(HasSubstr("none.txt\n无法被打开")));
  EXPECT_THAT(host.log, HasSubstr("查看日志文件:" + files[2].native() + "\r\n"));
  // None of these lines begins with a date and time, so a fixed notice is returned instead of an
  // empty text.
  EXPECT_EQ(viewer_text(context, files, ViewerMode::RecordsByLabel), "（该文件中尚未发现任务完成记录）"_gbk);
}

TEST_F(ViewerTextTest, GroupsWholeValidRecordsByLabelWord) {
  // Labels match regardless of case, and unused gets no heading because no record carries it. HOME
  // is not a configured label, so its record goes to the last group together with the one that has
  // no label. Month 13 and the date without a time are not records and are dropped.
  settings.jb_taskkey = "unused\r\nwork";
  const Path log = write_data_file("log.txt",
                                   "2024.03.01 08:00:00:HOME#:a\r\n2024.03.02 08:00:00:WORK#:b\r\n"
                                   "2024.13.01 08:00:00:WORK#:c\r\n2024.03.01 is only a date\r\n2024.03.03 08:00:00");
  EXPECT_EQ(to_utf8(viewer_text(context, {log}, ViewerMode::RecordsByLabel)),
            "\r\n\r\n\r\n******************work*********************\r\n2024.03.02 08:00:00:WORK#:b\r\n"
            "\r\n\r\n\r\n******************其它未标签*********************\r\n"
            "2024.03.01 08:00:00:HOME#:a\r\n2024.03.03 08:00:00\r\n");
}

using SaveNameTest = CoreTest;

TEST_F(SaveNameTest, AsksBeforeOverwritingAndRefusesAFileInUse) {
  const Path file = write_data_file("a.inq", "");
  EXPECT_EQ(chkfilename(context, data_folder / "b.txt", "inq").file, data_folder / "b.inq");
  // Answers are taken in order, one for each of the next three calls. The call above needs none
  // because b.inq does not exist.
  host.answers = {Answer::Yes, Answer::No, Answer::Cancel};
  EXPECT_EQ(chkfilename(context, data_folder / "a", "inq").file, file);
  EXPECT_FALSE(chkfilename(context, file));
  EXPECT_TRUE(chkfilename(context, file, {}, Buttons::YesNoCancel).cancelled);

  // A file that is held is refused with a message before any overwriting is considered.
  const FileLock held = context.locks.acquire(file, Access::Window);
  EXPECT_FALSE(chkfilename(context, file));
  EXPECT_THAT(host.messages, ElementsAre(HasSubstr("该文件可能正在使用")));
}

}  // namespace
}  // namespace quarn

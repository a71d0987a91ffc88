/*
 * Works the shared windows as a user would: file dialogs, the picker, bracket highlighting, the
 * text viewer, window frames and picture windows. A call that waits for the user is started inside
 * act, which comes back while the window is still open; the test then clicks and types, and the
 * result arrives in a captured variable once the window closes. Such variables therefore have to
 * outlive the window, and they are read only after the closing step.
 */
#include <QDir>
#include <QFileDialog>

#include "platform/language/interpreter.h"
#include "support/journey/journey_test.h"
#include "ui/core/bracket_highlight.h"
#include "ui/core/file_dialogs.h"
#include "ui/core/picture_windows.h"
#include "ui/core/select_list.h"
#include "ui/core/sheet_list.h"
#include "ui/core/text_viewer.h"
#include "ui/widgets/text_adapter.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

class GenericWindowsTest : public JourneyTest {
 protected:
  // Gives a text box with the caret in it, inside a modeless dialog. The layout hands the box over
  // to the dialog, so the reference is good only as long as that dialog lives.
  TextBox& open_box() {
    auto* box = new TextBox("box");
    act([box] {
      auto* dialog = new Dialog("dialog", "");
      dialog->setLayout(vbox({box}));
      dialog->show_modeless();
    });
    click("box");
    return *box;
  }

  static QPoint middle_of(const ListBox& list, int row) {
    return list.visualRect(list.model()->index(row, 0)).center();
  }
};

TEST_F(GenericWindowsTest, TheOpenDialogAcceptsANewNameAndRemembersItsFolder) {
  Path chosen;
  act([&] { chosen = predirgetfile(context(), "表(*.dbf):*.dbf,*.ry;全部:*.*;图:png"_gbk, "t"); });
  // In the filter text, semicolons separate the entries, a colon ends the caption and commas
  // separate the patterns. *.* turns into *, which also matches names without a dot, and the bare
  // png becomes *.png.
  EXPECT_EQ(dynamic_cast<QFileDialog&>(front()).nameFilters(),
            QStringList({"表(*.dbf) (*.dbf *.ry)", "全部 (*)", "图 (*.png)"}));
  choose_file(data_folder / "新.dbf"_gbk);
  EXPECT_EQ(chosen, data_folder / "新.dbf"_gbk);
  // The folder is remembered although the chosen file does not exist yet.
  EXPECT_EQ(context().settings.jbxx_predir, data_folder);
}

// Saving under a filter of one type gives a name without extension that type's, in lower case.
TEST_F(GenericWindowsTest, TheSaveDialogGivesANameTheExtensionOfItsOneType) {
  // With two patterns, or with *.*, there is no single type to add, so the name stays as typed. A
  // final dot asks for no extension and is itself dropped, which gives "rexp". An extension that
  // was typed, such as .doc, is kept, and opening adds nothing.
  const struct {
    FileUse use;
    const char* filter;
    int selected;
    const char* typed;
    const char* chosen;
  } cases[] = {
      {FileUse::Save, "文本(*.txt):*.txt;数据表(*.dbf):*.dbf", 0, "rexp", "rexp.txt"},
      {FileUse::Save, "文本(*.txt):*.txt;数据表(*.dbf):*.dbf", 1, "rexp", "rexp.dbf"},
      {FileUse::Save, "文本文件(*.txt):*.TXT", 0, "rexp", "rexp.txt"},
      {FileUse::Save, "文本(*.txt):*.txt", 0, "rexp.doc", "rexp.doc"},
      {FileUse::Save, "文本(*.txt):*.txt", 0, "rexp.", "rexp"},
      {FileUse::Save, "表:*.dbf,*.ry;全部:*.*", 0, "rexp", "rexp"},
      {FileUse::Save, "表:*.dbf,*.ry;全部:*.*", 1, "rexp", "rexp"},
      {FileUse::Open, "文本(*.txt):*.txt", 0, "rexp", "rexp"},
  };
  for (const auto& [use, filter, selected, typed, expected] : cases) {
    Path chosen;
    act([&] { chosen = GetFileName(context(), to_gbk(filter), "t", use); });
    auto& dialog = dynamic_cast<QFileDialog&>(front());
    // The filter has to be chosen before the name is given, because the extension follows the
    // filter selected at that moment.
    act([&] { dialog.selectNameFilter(dialog.nameFilters()[selected]); });
    choose_file(data_folder / typed);
    EXPECT_EQ(chosen, data_folder / expected) << filter << " " << selected << " " << typed;
  }
}

TEST_F(GenericWindowsTest, WithoutItsLastFolderADialogStartsInTheDataFolder) {
  const auto starts_in = [&](const Path& folder) {
    act([&] { predirgetfile(context(), "全部:*.*"_gbk, "t", FileUse::Save); });
    EXPECT_EQ(dynamic_cast<QFileDialog&>(front()).directory(), QDir(path_to_qt(folder)));
    // Leaves without a choice, so the remembered folder stays as the test set it and the next
    // dialog can open.
    press("Esc");
  };
  context().settings.jbxx_predir = data_folder / "gone";
  starts_in(data_folder);
  context().settings.jbxx_predir = program_folder;
  starts_in(program_folder);
}

TEST_F(GenericWindowsTest, ThePickerMovesItemsBothWays) {
  std::optional<Picking> result;
  act([&] { result = selectlist(Picking({"a", "b", "c"}, "x,y")); });
  auto& source = find<ListBox>("List1");
  auto& chosen = find<ListBox>("List2");
  // Moves b behind x and y. Sending x back then puts it at the end of the source, a, c, x, and
  // leaves y,b as the choice.
  double_click(source, middle_of(source, 1));
  click(chosen, middle_of(chosen, 0));
  click("＜－－");
  EXPECT_EQ(source.item(2), "x");
  click("确认");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->chosen_list(), "y,b");
}

TEST_F(GenericWindowsTest, TheSheetListInsertsANameButNotItsHeading) {
  TextBox& box = open_box();
  type("a.xls>");
  auto* sheets = new SheetList(box, SheetList::Place::Below);
  sheets->offer({"heading", "Sheet1"});
  // A click on the heading must neither insert anything nor close the list, or the next click
  // would have no row to hit.
  click(*sheets, middle_of(*sheets, 0));
  click(*sheets, middle_of(*sheets, 1));
  EXPECT_EQ(box.value(), "a.xls>Sheet1");
  EXPECT_FALSE(is_open("excellist"));
}

TEST_F(GenericWindowsTest, TypingOnNeverReplacesAHighlightedGroup) {
  TextBox& box = open_box();
  new BracketHighlight(&box, BracketHighlight::Trigger::Typing);
  type("甲+(b*(c))");
  EXPECT_EQ(box.selected_text(), "(b*(c))");
  // The group is still selected here, and a plain text box would replace it with the first typed
  // character. The text has to go behind it instead.
  type("乙<<x>>");
  EXPECT_EQ(box.selected_text(), "<<x>>");
  // Takes away one character, the last >, and not the whole highlighted group.
  press("Backspace");
  EXPECT_EQ(box.value(), "甲+(b*(c))乙<<x>"_gbk);
}

TEST_F(GenericWindowsTest, TheViewerSelectsLinesAndFindsText) {
  const Path file = write_data_file("a.txt", "one two\r\n\r\nthree");
  act([&] { fileshowtext(shell(), {file}); });
  auto& box = find<TextBox>("Edit1");
  // A double click takes the whole line, where a text box usually takes a word.
  double_click(box, {10, 10});
  EXPECT_EQ(box.selected_text(), "one two");
  press("Ctrl+F");
  type("TWO\n");
  // Offset 4 and length 3: TWO was found as "two", so the search ignores case.
  EXPECT_EQ(box.selection(), (ByteRange{4, 3}));
}

TEST_F(GenericWindowsTest, FormulasShowMessagesButNoPictureWithoutAnEditor) {
  Value result;
  const auto evaluate = [&](const std::string& formula) {
    act([&] { result = context().interpreter.evaluate(formula); });
  };
  // An empty text shows no message, which the empty box text below confirms. The picture formula
  // hands its argument back unchanged, with its trailing blank.
  evaluate("提醒信息('',1)"_gbk);
  evaluate("显示图片('a.png ')"_gbk);
  EXPECT_EQ(result.text(), "a.png ");
  EXPECT_EQ(box_text(), "");
  // The number is shown as it was written, with its final zero.
  evaluate("提醒信息(12.50,1)"_gbk);
  expect_message("12.50");
}

TEST_F(GenericWindowsTest, FramesOfferTheTitleButtonsThatTheirWindowsAskFor) {
  constexpr Qt::WindowFlags kMinimize = Qt::WindowMinimizeButtonHint;
  constexpr Qt::WindowFlags kMaximize = Qt::WindowMaximizeButtonHint;
  constexpr Qt::WindowFlags kClose = Qt::WindowCloseButtonHint;
  // Asking for nothing and asking for no buttons are different cases: without a request the frame
  // offers all three, with empty flags it offers none.
  const struct {
    std::optional<Qt::WindowFlags> asked;
    Qt::WindowFlags offered;
  } cases[] = {{std::nullopt, kMinimize | kMaximize | kClose}, {kMinimize | kClose, kMinimize | kClose},
               {kMaximize | kClose, kMaximize | kClose}, {Qt::WindowFlags(), Qt::WindowFlags()}};
  for (const auto& [asked, offered] : cases) {
    auto window = std::make_unique<QWidget>();
    if (asked) set_title_buttons(*window, *asked);
    // Taken before the move, since the window list owns the window afterwards.
    QWidget* const shown = window.get();
    shell().windows.add_tool(std::move(window));
    const Qt::WindowFlags flags = WindowList::frame_of(*shown)->windowFlags();
    EXPECT_EQ(flags & (kMinimize | kMaximize | kClose), offered);
    // The frame draws its close box for the system menu.
    EXPECT_EQ(flags.testFlag(Qt::WindowSystemMenuHint), offered.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::SubWindow);
    shown->close();
  }
}

TEST_F(GenericWindowsTest, WindowsOfTheirOwnOpenWhereDocumentsDo) {
  const QWidget& area = *shell().windows.screen_log();
  Dialog dialog("dialog", "");
  dialog.resize(200, 100);
  // The place is random, so one try could fall inside the bounds by luck.
  for (int time = 0; time < 20; ++time) {
    shell().windows.place_at_random(dialog);
    // The position of a top-level window counts from the screen, so the area's own corner is
    // subtracted first.
    const QPoint corner = dialog.pos() - area.mapToGlobal(QPoint(0, 0));
    EXPECT_GE(corner.x(), 1);
    EXPECT_LE(corner.x(), 1 + area.width() / 8);
    EXPECT_GE(corner.y(), 1);
    EXPECT_LE(corner.y(), 1 + area.height() / 4);
  }
}

TEST_F(GenericWindowsTest, PictureWindowsAreReusedUntilTheUserClosesOne) {
  PictureWindows pictures(context(), shell().windows.screen_log());
  // Plays one run of formulas with two pictures, the second without a title, and returns the
  // picture windows that exist afterwards.
  const auto run_formulas = [&](std::string_view title) {
    pictures.begin_run();
    pictures.show("a.png", title, data_folder / "t.dbf");
    pictures.show("b.png", "", data_folder / "t.dbf");
    return shell().main_window.findChildren<QDialog*>("editdbfformpicture");
  };
  run_formulas("first");
  const QList<QDialog*> windows = run_formulas("second");
  // The second run reuses the windows of the first: there are still two, and the title has
  // changed.
  ASSERT_EQ(windows.size(), 2);
  EXPECT_EQ(windows[0]->windowTitle(), "second(a.png)t.dbf");

  act([&] { windows[1]->close(); });
  expect_message("图片关闭");
  // Once the user has closed a picture, later runs leave the remaining window as it was, so it
  // still says "second". Only reset lets pictures be shown again.
  EXPECT_EQ(run_formulas("third")[0]->windowTitle(), "second(a.png)t.dbf");
  pictures.reset();
  EXPECT_EQ(run_formulas("fourth")[0]->windowTitle(), "fourth(a.png)t.dbf");
}

}  // namespace
}  // namespace quarn

/*
 * Tests how the shell keeps, activates, arranges and closes its windows, with SampleDocument in
 * place of real editors. The fixture adds documents through the window list, which then owns them,
 * and they note their saving and closing in events. Tests press keys or choose menus and compare
 * those events, the current window and the window menu. An action run by act may still be waiting
 * in a dialog when the test goes on to answer it.
 */
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenuBar>

#include "app/sample_document.h"
#include "platform/text/error.h"
#include "support/journey/journey_test.h"

namespace quarn {
namespace {

using testing::ElementsAre;

class Windows : public JourneyTest {
 protected:
  // The documents hold a reference to events, so the program has to be given up here, before the
  // members are destroyed; the base destructor would come too late.
  ~Windows() override { abandon(); }

  SampleDocument& open(const std::string& title, DocumentKind kind = DocumentKind::Table) {
    SampleDocument* document = nullptr;
    // The reference stays usable only until the document is closed and deleted.
    act([&] { document = &shell().windows.add(std::make_unique<SampleDocument>(kind, title, events)); });
    return *document;
  }
  std::string current() {
    const DocumentWindow* document = shell().windows.curef();
    return document ? document->windowTitle().toStdString() : "";
  }

  std::vector<std::string> events;
};

TEST_F(Windows, ListFollowsOpeningClosingAndFocus) {
  // With no window open the key must simply do nothing.
  press("Ctrl+Tab");
  SampleDocument& a = open("a");
  open("b");
  open("c");
  menu({"窗口", "b"});
  press("Ctrl+Q");
  EXPECT_EQ(current(), "c");
  open("d");
  EXPECT_THAT(menu_bars({"窗口"}), ElementsAre("重排窗口", "-", "a", "c", "✓d"));

  act([&] { WindowList::frame_of(a)->showMinimized(); });
  menu({"窗口", "d"});
  // The step from d, the last in the list, wraps round to a and also restores it from its
  // minimised state.
  press("Ctrl+Tab");
  EXPECT_EQ(current(), "a");
  EXPECT_FALSE(WindowList::frame_of(a)->isMinimized());
  EXPECT_TRUE(a.isAncestorOf(QApplication::focusWidget()));

  // The box belongs to the main window, so clicking it leaves no document current.
  click("screeneditbox");
  EXPECT_EQ(current(), "");
  click(*a.findChild<QWidget*>("content"));
  EXPECT_EQ(current(), "a");
}

TEST_F(Windows, KeysObeyTheRulesOfTheirBarsWhenPressed) {
  press("Ctrl+S");
  EXPECT_FALSE(menu_enabled({"数据/", "保存"}));
  SampleDocument& a = open("a");
  press("Ctrl+S");
  a.read_only = true;
  // A read-only document ignores this key, while saving under another name still works; hence only
  // two events.
  press("Ctrl+S");
  press("Ctrl+W");
  EXPECT_THAT(events, ElementsAre("a:save", "a:save as"));
  EXPECT_FALSE(menu_enabled({"设置定义", "系统设置"}));

  auto tool = std::make_unique<Dialog>("tool", "tool");
  tool->setLayout(vbox({new LineBox("line")}));
  act([&] { shell().windows.add_tool(std::move(tool), Tool::Calculator); });
  // A tool is not a document: a stays current, but leaving the program is barred until Esc has
  // closed the tool.
  EXPECT_EQ(current(), "a");
  press("Ctrl+Q");
  EXPECT_FALSE(menu_enabled({"数据/", "退出"}));
  press("Esc");
  EXPECT_EQ(shell().windows.tool(Tool::Calculator), nullptr);
  EXPECT_TRUE(menu_enabled({"数据/", "退出"}));

  open("definitions", DocumentKind::Definitions);
  press("Ctrl+O");
  // The key opened no file dialog, since a window of definitions blocks that command but not the
  // help.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(menu_enabled({"====帮助", "关于"}));
}

TEST_F(Windows, ExitClosesKindByKindAndStopsAtARefusal) {
  open("query", DocumentKind::Query);
  open("first");
  open("script", DocumentKind::Script);
  open("middle").changed = true;
  open("last");

  menu({"数据/", "退出"});
  answer("close middle", Answer::No);
  EXPECT_TRUE(running());
  EXPECT_EQ(current(), "middle");
  // Tables are closed first, the newest before the older. The refusal of middle stops the exit,
  // but last is already gone and does not come back.
  EXPECT_THAT(events, ElementsAre("last:closed"));

  menu({"数据/", "退出"});
  answer("close middle", Answer::Yes);
  EXPECT_FALSE(running());
  EXPECT_THAT(events, ElementsAre("last:closed", "middle:closed", "first:closed", "script:closed", "query:closed"));
}

TEST_F(Windows, AnErrorInTheEventLoopIsShownAndTheOrdinaryExitFollows) {
  open("a").changed = true;
  // The error is thrown from a command in the event loop. After its message the exit still asks
  // about changed documents.
  shell().commands.bind(Command::Backup, [] { throw Error(ErrorCode::Overflow, "数值溢出"_gbk); });
  menu({"工具箱", "备份压缩"});
  expect_message("数值溢出");
  answer("close a", Answer::Yes);
  EXPECT_FALSE(running());
}

TEST_F(Windows, AModalDocumentSavesByKeyAndGivesTheCurrentOneBack) {
  open("a");
  auto modal = std::make_unique<SampleDocument>(DocumentKind::Table, "modal", events);
  modal->changed = true;
  act([&] {
    // Returns only when the modal document has closed, so the event after it marks that moment.
    shell().windows.run_modal(std::move(modal));
    events.push_back("returned");
  });
  EXPECT_EQ(current(), "modal");
  press("Ctrl+S");
  // Esc does not close a document, and the first answer No below keeps it open too.
  press("Esc");
  for (const Answer closing : {Answer::No, Answer::Yes}) {
    act([this] { front().close(); });
    answer("close modal", closing);
  }
  EXPECT_THAT(events, ElementsAre("modal:save", "modal:closed", "returned"));
  EXPECT_EQ(current(), "a");
}

// A window closed during an action is deleted only when the action ends.
TEST_F(Windows, AClosedMaximisedWindowLeavesItsNameNeitherInTheTitleNorInTheMenuBar) {
  const std::string title = shell().main_window.windowTitle().toStdString();
  // One action for the whole sequence, so that the closed windows still exist while the later
  // calls run.
  act([&] {
    SampleDocument& a = shell().windows.add(std::make_unique<SampleDocument>(DocumentKind::Script, "a", events));
    WindowList::frame_of(a)->showMaximized();
    SampleDocument& b = shell().windows.add(std::make_unique<SampleDocument>(DocumentKind::Script, "b", events));
    WindowList::frame_of(b)->showMaximized();
    a.close();
    WindowList::frame_of(b)->showNormal();
    b.close();
  });
  EXPECT_EQ(shell().main_window.windowTitle().toStdString(), title);
  QMenuBar& bar = *static_cast<QMainWindow&>(shell().main_window).menuBar();
  // Qt puts the buttons of a maximised inner window into this corner, and none may be left behind.
  EXPECT_EQ(bar.cornerWidget(Qt::TopRightCorner), nullptr);
}

TEST_F(Windows, ArrangingResizesTableEditorsOnly) {
  const QWidget* table = WindowList::frame_of(open("table"));
  const QWidget* query = WindowList::frame_of(open("query", DocumentKind::Query));
  const QSize query_size = query->size();
  const int half = table->parentWidget()->width() / 2;
  menu({"窗口", "重排窗口", "竖排"});
  // The query keeps its size and only moves to the corner, while the table is fitted into the
  // right half.
  EXPECT_EQ(query->geometry(), QRect({0, 0}, query_size));
  EXPECT_EQ(table->pos(), QPoint(half, 0));
  EXPECT_EQ(table->width(), half - 10);
}

TEST(Cascade, TurnsBackInsteadOfLeavingTheArea) {
  std::vector<int> tops;
  for (const QRect& place : arranged(Arrangement::Cascade, std::vector(8, QSize(50, 50)), {200, 100}, 25)) {
    tops.push_back(place.top());
  }
  // With steps of 25 in a height of 100, the next top after 75 would be 100, at the edge, so the
  // direction turns there and again at 0.
  EXPECT_THAT(tops, ElementsAre(0, 25, 50, 75, 50, 25, 0, 25));
}

}  // namespace
}  // namespace quarn

/*
 * Drives menus, dialogs, message boxes and keys through the journey fixture and checks what shows
 * on screen and which callbacks run. A call that waits for the user, such as show_message() or
 * show_question(), runs inside act(), so the test body can go on and supply the answer with
 * press() or expect_message(). Results come back through locals captured by reference, which must
 * therefore outlive the waiting call.
 */
#include <QMessageBox>
#include <QStyle>
#include <QTest>

#include "platform/text/error.h"
#include "support/journey/journey_test.h"
#include "ui/widgets/dialog.h"
#include "ui/widgets/qt_host.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using InteractionTest = JourneyTest;

TEST_F(InteractionTest, PopUpsShowTheirRulesAndRunTheChosenBar) {
  int chosen = 0;
  const MenuEntries entries{
      {"甲(\\<A)"_gbk, {}, false},
      {.caption = "隐"_gbk, .shown = false},
      menu_separator(),
      {.caption = "\\-", .literal = true, .separator = true},
      built_menu("乙"_gbk, [&] { return MenuEntries{{.caption = "x", .action = [&] { ++chosen; }, .marked = true}}; }),
  };
  act([&] { show_popup(&shell().main_window, entries); });
  // Five entries give four bars because the one with shown = false is left out. The "~" marks a
  // bar whose rule is false, and the "\<" before the A does not appear in the caption.
  EXPECT_THAT(popup_bars(), ElementsAre("~甲(A)", "-", "-", "乙"));
  EXPECT_THAT(popup_bars({"乙"}), ElementsAre("✓x"));
  choose({"乙", "x"});
  EXPECT_EQ(chosen, 1);
}

TEST_F(InteractionTest, AKeyAsksItsRuleWhenPressedAndAHotKeyComesFirst) {
  bool allowed = false;
  std::string ran;
  auto& window = dynamic_cast<QMainWindow&>(shell().main_window);
  const MenuEntry bar{.caption = "k", .action = [&] { ran += "menu "; }, .key = "Ctrl+F9"};
  // The rule is a callback, so its result can change after the bar is built. The three presses
  // give nothing while allowed is false, then "menu ", then "hot" alone, because the hot key takes
  // the press from the bar.
  fill_menu_bar(window.menuBar(), {sub_menu("test", {bar}, [&] { return allowed; })});
  EXPECT_THAT(menu_bars({"test"}), ElementsAre("~k"));
  press("Ctrl+F9");
  allowed = true;
  press("Ctrl+F9");
  add_hot_key(&window, "Ctrl+F9", [&] { ran += "hot"; });
  press("Ctrl+F9");
  EXPECT_EQ(ran, "menu hot");
}

TEST_F(InteractionTest, AWindowClosedWhileAnActionWaitsGoesOnlyAfterIt) {
  // QPointer turns null once the dialog is deleted, which lets the last check see the deletion
  // without touching a dangling pointer.
  QPointer<Dialog> window;
  act([&] {
    window = new Dialog("closing", "closing");
    window->show_modeless();
  });
  bool alive_after_the_answer = false;
  act([&] {
    guarded([&] {
      show_message("等候"_gbk);
      // Read after the answer but still inside guarded(), so the close must not have deleted the
      // dialog yet. The flag starts false, so it also proves that the action resumed.
      alive_after_the_answer = window;
    });
  });
  // The user closes the window while the action waits for the answer.
  act([&] { window->close(); });
  expect_message("等候");
  EXPECT_TRUE(alive_after_the_answer);
  EXPECT_FALSE(window);
}

TEST_F(InteractionTest, FailuresOfActionsReachTheHandlerButAnAbortDoesNot) {
  std::vector<std::string> reported;
  const GlobalErrorHandler handler([&](const std::string& text) { reported.push_back(text); });
  std::unique_ptr<QPushButton>(make_button("", "", [] { throw Error(ErrorCode::Syntax, "bad"); }))->click();
  guarded([] { throw Aborted(); });
  EXPECT_THAT(reported, ElementsAre("bad"));
}

TEST_F(InteractionTest, EnterGivesTheDefaultAnswerAndEscapeTheSafeOne) {
  std::vector<Answer> answers;
  const Question question{.text = "?", .buttons = Buttons::YesNoCancel, .default_answer = Answer::No};
  for (const char* key : {"Return", "Esc"}) {
    // The push happens only when show_question() returns, that is, after the key press below.
    act([&] { answers.push_back(show_question(question)); });
    press(key);
  }
  EXPECT_THAT(answers, ElementsAre(Answer::No, Answer::Cancel));
}

// The window manager draws the title in bold between the frame's icon and its three buttons.
TEST_F(InteractionTest, AMessageBoxWithAShortTextHasRoomForItsWholeTitle) {
  QFont bold = QApplication::font("QMdiSubWindowTitleBar");
  bold.setBold(true);
  for (const std::string title : {"", "记录集表达式的计算结果"}) {
    act([&] { show_message("完"_gbk, Icon::Information, to_gbk(title)); });
    act([&] {
      const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // One title bar height stands for the width of the icon and of each button. With a height of
      // 30 and a title 200 wide, the box must be at least 320 wide.
      const int button = box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box);
      EXPECT_GE(box->width(), QFontMetrics(bold).horizontalAdvance(box->windowTitle()) + 4 * button) << title;
    });
    expect_message("完");
  }
}

TEST_F(InteractionTest, ALongRunAdmitsNothingButEscape) {
  LineBox box("box");
  box.show();
  // postEvent() takes ownership of the event, so it must be on the heap and is not deleted here.
  QApplication::postEvent(&box, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
  EXPECT_FALSE(QtHost().poll_escape());
  QApplication::postEvent(&box, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  EXPECT_TRUE(QtHost().poll_escape());
  // The typed "a" was dropped by the polling and never reached the box.
  EXPECT_EQ(box.value(), "");
}

TEST_F(InteractionTest, AWaitMessageGoesWithTheNextKey) {
  show_wait_message("稍候"_gbk);
  EXPECT_EQ(text_in("wait_message"), "稍候");
  press("Down");
  EXPECT_FALSE(is_open("wait_message"));
}

TEST_F(InteractionTest, AWaitMessageGoesWhenTheProgramAsks) {
  show_wait_message("稍候"_gbk);
  // The wait message must yield to a new message with no key pressed; the Return at the end only
  // answers that new message.
  act([] { show_message("完成"_gbk); });
  EXPECT_FALSE(is_open("wait_message"));
  press("Return");
}

}  // namespace
}  // namespace quarn

/*
 * Checks that text boxes keep GBK bytes intact although Qt works in Unicode. The adapter is tested
 * directly, and the one-line and multi-line boxes then go through the same tests, in which limits,
 * selections and carets count bytes.
 */
#include <gmock/gmock.h>

#include <QClipboard>
#include <QTest>

#include "support/journey/journey_test.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

// An impossible pair, a lone lead byte, a NUL and every kind of line end.
const std::string kDamaged = std::string("a\x81\x7F\xFF\0\r\nb\rc\nd\n\r\xB0", 15);

TEST(TextAdapter, EveryPairOfBytesComesBackUnchanged) {
  for (const LineEnds line_ends : {LineEnds::Verbatim, LineEnds::Exact}) {
    // Runs through all 65,536 pairs, including those that are no GBK character.
    for (int code = 0; code < 0x10000; ++code) {
      const std::string bytes{static_cast<char>(code >> 8), static_cast<char>(code)};
      ASSERT_EQ(from_qt(to_qt(bytes, line_ends), line_ends), bytes) << code;
    }
  }
}

TEST(TextAdapter, CaptionsMarkAccessLettersByWholeCharacters) {
  // The second byte of 誠 in GBK is a backslash, so a search by bytes would take 誠< for the access
  // mark \<. A plain & is doubled, as Qt would read a single one as a mark.
  EXPECT_EQ(to_qt_caption("誠<A&B(\\<S)"_gbk), "誠<A&&B(&S)");
}

// Runs each test on a one-line and on a multi-line box, named "box" and limited to 7 bytes.
class BoxTest : public JourneyTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    start();
    act([this] {
      // The cast gives both branches a common type; true makes the multi-line box.
      box = GetParam() ? static_cast<TextInput*>(new TextBox("box", {}, 7)) : new LineBox("box", {}, 7);
      box->on_edit([this] { ++edits; });
      auto* dialog = new Dialog("dialog", "");
      dialog->setLayout(vbox({box->widget()}));
      dialog->show_modeless();
    });
    click("box");
  }

  void paste(const QString& text) {
    QApplication::clipboard()->setText(text);
    press("Ctrl+V");
  }

  TextInput* box = nullptr;
  int edits = 0;
};

TEST_P(BoxTest, TheLimitCountsBytesAndDropsWholeCharacters) {
  type("ab");
  press("Left");
  // ab, 一 and 二 take 6 of the 7 bytes, so 三 no longer fits and is dropped whole. Of the pasted xy,
  // x fills the last byte.
  type("一二三");
  EXPECT_EQ(box->value(), "a一二b"_gbk);
  paste("xy");
  type("z");
  EXPECT_EQ(box->value(), "a一二xb"_gbk);
  EXPECT_EQ(box->caret(), 6u);
}

TEST_P(BoxTest, RefusesWhatGbkLacksHoweverItArrives) {
  type("a");
  box->select({0, 1});
  paste("한");
  expect_message("“한”");
  EXPECT_EQ(box->value(), "a");
  box->set_caret(1);
  type("😀");
  expect_message("“😀”");
  // Sends the character as the text of a key event, a third way in besides pasting and typing.
  act([this] { QTest::sendKeyEvent(QTest::Click, box->widget(), Qt::Key_unknown, QString("ß"), Qt::NoModifier); });
  expect_message("“ß”");
  EXPECT_EQ(box->value(), "a");
}

TEST_P(BoxTest, KeepsTheBytesThatWereNotEdited) {
  box->set_value(kDamaged);
  // Setting the value from code does not count as an edit.
  EXPECT_EQ(edits, 0);
  box->set_caret(0);
  press("Del");
  EXPECT_EQ(box->value(), kDamaged.substr(1));
  EXPECT_EQ(edits, 1);
  press("Ctrl+Z");
  EXPECT_EQ(box->value(), kDamaged);
}

TEST_P(BoxTest, SelectionsCountBytes) {
  box->set_value("一\r\n二三"_gbk);
  box->select({4, 2});
  EXPECT_EQ(box->selected_text(), "二"_gbk);
  box->replace_selection("x");
  EXPECT_EQ(box->value(), "一\r\nx三"_gbk);
  // The text is now 一 in bytes 0 and 1, CR LF, x at 4 and 三 at 5 and 6, so 6 falls inside 三 and
  // the caret goes back to 5.
  box->set_caret(6);
  EXPECT_EQ(box->caret(), 5u) << "inside a character";
}

INSTANTIATE_TEST_SUITE_P(LineAndText, BoxTest, testing::Bool());

}  // namespace
}  // namespace quarn

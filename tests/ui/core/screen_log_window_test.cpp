/*
 * Covers the window that shows the program's running output: how it limits its length, how it sums
 * numbers the user drags over, and how its font size is changed. Text enters through screendisp,
 * as program output does, while the mouse and keys act on the box itself.
 */
#include "ui/core/screen_log_window.h"

#include "core/screen_log.h"
#include "support/journey/journey_test.h"
#include "ui/core/appearance.h"
#include "ui/widgets/text_box.h"

namespace quarn {
namespace {

class ScreenLogWindowTest : public JourneyTest {
 protected:
  TextBox& box() { return find<TextBox>("screeneditbox"); }
  void write(std::string_view text) {
    act([&] { screendisp(context(), text); });
  }

  // Empties the box first, so that the line stands at the top, where the fixed drag points hit it.
  void drag_over_new_line(std::string_view line, Qt::KeyboardModifiers modifiers = {}) {
    box().set_value({});
    write(line);
    drag(box(), {1, 10}, {600, 10}, modifiers);
  }
};

TEST_F(ScreenLogWindowTest, KeepsItsLastCharactersUnlessTheUserHasASelection) {
  std::string lines;
  for (int line = 0; line < 8000; ++line) lines += "一二三四五六七八九\r\n"_gbk;
  write(lines);
  EXPECT_EQ(box().value(), lines) << "a text that is too long by itself is shown whole";
  write("end");
  type("x\n");
  // Adding to the text cuts it to its capacity, with the newest part kept. The typed x leaves no
  // trace.
  EXPECT_EQ(box().toPlainText().size(), ScreenLogWindow::kCapacity);
  EXPECT_TRUE(box().text_before_caret().ends_with("end"));

  box().set_caret(0);
  press("Shift+End");
  write("!");
  // While a selection exists nothing is cut, so the text grows one character past its capacity.
  EXPECT_EQ(box().toPlainText().size(), ScreenLogWindow::kCapacity + 1);
  EXPECT_EQ(box().selection(), (ByteRange{0, 0}));
}

TEST_F(ScreenLogWindowTest, SumsSelectionsAndHandsThemToTheCalculator) {
  std::string handed;
  shell().services.docomputenumber = [&](std::string_view value) { handed = value; };
  drag_over_new_line("12 word 3");
  EXPECT_EQ(box().toolTip(), "合计:15");
  drag_over_new_line("-20.5", Qt::ControlModifier);
  // Ctrl adds to the sum before: 15 - 20.5 = -5.5. The click below clears the tip but not this
  // total, which the menu still offers.
  EXPECT_EQ(box().toolTip(), "与前合计15相加,累计合计:-5.5");
  click(box());
  EXPECT_EQ(box().toolTip(), "");
  right_click(box());
  choose({"复制累计负合计数:--5.5至计算器"});
  // The parentheses keep the two minus signs apart.
  EXPECT_EQ(handed, "-(-5.5)");
}

TEST_F(ScreenLogWindowTest, AFontSizeIsPreviewedAndBroughtIntoRange) {
  const auto open_dialog = [this] { act([this] { fontsizemodify(default_font_size_target(shell())); }); };
  open_dialog();
  press("Up");
  // Shown in the box before anything is confirmed, so cancelling has to bring 16 back.
  EXPECT_EQ(box().font().pointSize(), 17);
  click("取消");
  EXPECT_EQ(box().font().pointSize(), 16);

  open_dialog();
  press("Ctrl+A");
  type("99");
  click("确定");
  EXPECT_EQ(context().settings.jbxx_backfontsize, 40);
  EXPECT_EQ(box().font().pointSize(), 40);
}

}  // namespace
}  // namespace quarn

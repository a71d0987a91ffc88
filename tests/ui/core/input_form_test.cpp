/*
 * Exercises the form that asks for a text or a number, along with its find and replace commands,
 * its templates and the notepad. Opening a form returns at once, and the answer reaches the
 * fixture when the form is confirmed or cancelled, so it is checked only after that click.
 */
#include "ui/core/input_form.h"

#include "support/journey/journey_test.h"
#include "ui/widgets/text_box.h"

namespace quarn {
namespace {

using testing::Contains;
using testing::Not;

class InputFormTest : public JourneyTest {
 protected:
  void open(const InputRequest& request) {
    act([this, request] { result = inputform(shell(), request); });
  }
  // Enters a search command: text/=/new replaces step by step, text/==/new replaces everything at
  // once.
  void find_in_text(std::string_view command) {
    press("Ctrl+F");
    fill("Text1", command);
    press("Return");
  }
  TextBox& text() { return find<TextBox>("Edit1"); }

  // Differs from both a cancelled form, which gives nullopt, and the texts expected here, so a
  // form that never answered is noticed.
  std::optional<std::string> result = "unset";
};

TEST_F(InputFormTest, GivesTheTextWithoutTrailingBlanksOrNothing) {
  open({.ok_caption = "好"_gbk});
  type("  甲\nb  ");
  click("好");
  EXPECT_EQ(result, "  甲\r\nb"_gbk);
  open({.value = "x", .ok_caption = "好"_gbk});
  click("取消");
  EXPECT_EQ(result, std::nullopt);
}

TEST_F(InputFormTest, BringsANumberIntoItsRange) {
  // Typing replaces the initial 1, or "x7" would not end as 7; the mask refuses the x. The values
  // 0 and 3000 end at the limits 1 and 250.
  for (const auto& [typed, expected] : {std::pair{"0", "1"}, {"3000", "250"}, {"x7", "7"}}) {
    open({.value = "1", .shape = InputShape::Line, .mask = "999", .range = NumberRange{1, 250}});
    type(typed);
    press("Return");
    EXPECT_EQ(result, expected);
  }
}

TEST_F(InputFormTest, ReplacingStepByStepResumesBehindTheReplacement) {
  open({.value = "Ab ab", .ok_caption = "好"_gbk});
  find_in_text("ab/=/abc");
  EXPECT_EQ(text().selection(), (ByteRange{0, 2}));
  EXPECT_FALSE(is_open("Command1"));
  // The first search only selects. Each click replaces the selection and looks on behind it; as
  // "abc" contains "ab", starting inside the replacement would find it again.
  click("再查找/替换");
  click("再查找/替换");
  expect_message("未发现字串:AB");
  EXPECT_EQ(text().value(), "abc abc");
  find_in_text("ABC/==/X");
  click("好");
  EXPECT_EQ(result, "X X");
}

TEST_F(InputFormTest, AReadOnlyTextCannotBeChangedByAnyRoute) {
  open({.value = "ab", .shape = InputShape::ReadOnlyText, .ok_caption = "好"_gbk});
  type("x");
  find_in_text("a/==/b");
  right_click(text());
  EXPECT_THAT(popup_bars(), Not(Contains("剪切")));
  press("Esc");
  EXPECT_EQ(text().value(), "ab");
}

TEST_F(InputFormTest, OffersTheUsersTemplates) {
  context().settings.jbxx_keyinputmacro = "\\<&\r\n[{}]";
  open({.value = "a\r\nb", .ok_caption = "好"_gbk});
  press("Ctrl+A");
  right_click(text());
  choose({"（所选内容）快捷字符串处理", "[{}]"});
  // The template is applied to each selected line, with {} standing for the line's text, and a
  // line break follows each result.
  EXPECT_EQ(text().value(), "[a]\r\n[b]\r\n");
}

TEST_F(InputFormTest, TheNotepadOpensOnceAndKeepsItsText) {
  press("F12");
  type("备忘");
  act([this] { editnotepad(shell(), NotepadMode::Modal); });
  expect_message("便签文本已经打开!");
  click("确认");
  restart();
  EXPECT_EQ(context().settings.jb_notepad, "备忘"_gbk);
}

}  // namespace
}  // namespace quarn

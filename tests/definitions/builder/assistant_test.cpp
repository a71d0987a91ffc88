/*
 * Checks what the builder's assistant proposes while an expression is half typed. A helper makes a
 * request for one mode, puts the caret behind the last byte of the text and asks for advice once.
 * The tests read different parts of that one result: the snippets that may come next, the record
 * set found before the caret, the list of rows to show, and the note or stop for text that cannot
 * go on. Texts are written in UTF-8 and turned into GBK on the way in, then back for comparison.
 */
#include "definitions/builder/assistant.h"

#include <gmock/gmock.h>

#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

using enum BuilderMode;

Advice advice_for(BuilderMode mode, std::string_view utf8, LastInput last = LastInput::Typed) {
  // Sort options are on for field lists alone, which is why [/D], [/B] and [/C] appear in the
  // FieldList cases and not elsewhere.
  BuilderRequest request{.mode = mode, .sort_options = mode == FieldList};
  if (mode != RecordSet && mode != RecordSetOrField) request.source.emplace();
  const std::string text = to_gbk(utf8);
  const std::vector<std::string> rows{"部门"_gbk};
  // The caret counts GBK bytes, so it must come from the converted text: 誠 takes two bytes there
  // but three in UTF-8.
  return advise({.request = request, .text = text, .caret = text.size(), .state = {last}, .context_rows = rows});
}

TEST(AssistantTest, OffersWhatMayComeNext) {
  const std::tuple<BuilderMode, const char*, const char*> cases[] = {
      {RecordSet, "", "<<"},
      {Condition, "", "<<|(|IN|!|iif("},
      {RecordSet, "<<", "<<|>>"},
      {RecordSet, "<<%", "<<|>>"},
      {RecordSet, "<<记录集.月(1,", ""},
      {RecordSet, "<<a>>", "+|-|U|N|*|(|."},
      {RecordSet, "<<%<<a>>", "+|-|U|N|*|(|.|，|>>|<<"},
      {Condition, "IN<<a>>", "(| AND | OR |，"},
      {RecordSet, "<<a>>u", "<<"},
      {RecordSet, "<<a>> (x>1)\r\n+", "<<"},
      {RecordSet, "<<a>>(x>1)", "+|-|U|N|*|."},
      {RecordSet, "<<a>>(x>1 and ", "<<|(|IN|!|iif("},
      {RecordSet, "<<a>>(x>1", " AND | OR |>|<|=|$|+|-|*|/|#|，|)"},
      {RecordSet, "<<a>>.", "(|iif("},
      {Condition, "x=\"a(", ""},
      {Condition, "x=!", "<<|(|iif("},
      {Condition, "誠", ">|<|=|$|.|+|-|*|/|#|，| AND | OR "},
      {Condition, "誠 ", "AND |OR |iif("},
      {Condition, "x>1 or 癠", ">|<|=|$|.|+|-|*|/|#|，| AND | OR "},  // its second byte is a letter
      {FieldList, "left(a,2)", "+|-|*|/|#|=|，| AND | OR |[/D]|[/B]|[/C]"},
      {FieldList, "a[/d]", "，|[/D]|[/B]|[/C]|iif("},
      {Formulas, "a=<<b>>(x>1)", "."},
      {Formulas, "a=<<b>>.(x", "+|-|*|/|，| AND | OR |)"},
  };
  for (const auto& [mode, text, offers] : cases) {
    // Joining the offers makes their order count as well as their presence.
    EXPECT_EQ(to_utf8(join(advice_for(mode, text).offers, "|")), offers) << text;
  }
}

TEST(AssistantTest, FindsTheRecordSetAtTheCaret) {
  const std::tuple<BuilderMode, const char*, const char*> cases[] = {
      {RecordSet, "<<a>>(", "<<a>>"},
      {RecordSet, "<<a>>+<<b>>(x>", "<<b>>"},
      {RecordSet, "<<%<<a>>+<<b>>,", "<<a>>+<<b>>"},
      {RecordSet, "<<甲>>=<<a>>+<<甲>>(", "<<a>>"},
      {Condition, "x>", ""},
      {Formulas, "x=<<b>>(y>1).", "<<b>>"},
      {Formulas, "x=<<b>>.y+", ""},
  };
  for (const auto& [mode, text, set] : cases) {
    const Advice advice = advice_for(mode, text);
    // A context is required even where the expected set is empty, as for x>, and the next lines
    // dereference it.
    ASSERT_TRUE(advice.context) << text;
    EXPECT_EQ(to_utf8(advice.context->record_set), set) << text;
    EXPECT_TRUE(advice.context_enabled) << text;
  }
  // Of the items k=a+1, b and (c), just the one with an assignment is reported.
  EXPECT_EQ(advice_for(FieldList, "k=a+1,b,(c).").context->items, "k=a+1");
}

TEST(AssistantTest, SwitchesTheListsOrStops) {
  // The line break completes a=1, so the advice goes back to choosing a target.
  const Advice next_formula = advice_for(Formulas, "a=1\r\n");
  EXPECT_EQ(next_formula.rows, ContextRows::FormulaTarget);
  EXPECT_FALSE(next_formula.help_enabled);
  EXPECT_EQ(advice_for(Formulas, "a=", LastInput::Field).rows, ContextRows::RecordSet);
  EXPECT_EQ(advice_for(Condition, "部门.").rows, ContextRows::ValueGroupings);

  EXPECT_EQ(advice_for(RecordSet, "a+").note, "不可输入该记录集,请将有关记录集填写准确完整"_gbk);
  EXPECT_EQ(advice_for(RecordSet, "(").note, "不可输入该记录集，请将有关记录集填写完整2"_gbk);
  // A lone < stops the assistant without a word, unlike the two refusals above, which carry a
  // note.
  EXPECT_TRUE(advice_for(RecordSet, "<").stopped);
  EXPECT_EQ(advice_for(RecordSet, "<").note, "");
}

}  // namespace
}  // namespace quarn

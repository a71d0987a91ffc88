#include "core/terms.h"

#include "platform/language/interpreter.h"
#include "platform/table/table_store.h"
#include "support/core/core_test.h"
#include "support/table/tables.h"

namespace quarn {
namespace {

using TermSplitting = CoreTest;

TEST_F(TermSplitting, KeepsWhatCanBeEvaluated) {
  const std::pair<const char*, const char*> cases[] = {
      {"\r\n12 词 3", "12+3"},
      {"1,234  5\t-6\r\n7 ", "5+-6+7"},
      {"max(1, 2) (3) 2*4", "max(1, 2)+(3)+2*4"},
      {"1 [2 3] 4 (非空5个) 6 (非零 7", "1+4+6"},
      {"合计: 8 乕 9 [10", "8+9"},
      {"'a' 'b c' {^2024.01.02 03:04:05}", "'a'+'b c'+{^2024.01.02 03:04:05}"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(to_utf8(tranaandpofcomputenumber(context, to_gbk(text)).expression), expected) << text;
  }
  EXPECT_EQ(tranaandpofcomputenumber(context, "1 x 2").count, 2U);
}

// A term that changes something runs when the text is split, and the terms come back as the values that they had then,
// so that evaluating them runs nothing again.
TEST_F(TermSplitting, RunsATermThatChangesSomethingOnce) {
  const Path q = data_folder / "q.dbf";
  context.tables.write(q, make_table("A N(3)", {"1"}));
  const auto records = [&] { return text_of(context.tables.read(q)); };
  const auto split_and_sum = [&](std::string_view text) {
    const Terms terms = tranaandpofcomputenumber(context, to_gbk(text));
    return std::to_string(terms.count) + " " + to_utf8(context.interpreter.evaluate(terms.expression).display_text());
  };

  EXPECT_EQ(split_and_sum("screendisp('a') 'b' nothing screendisp(chr(13)+'c')"), "3 ab\rc");
  EXPECT_EQ(host.log, "a\rc");
  EXPECT_EQ(split_and_sum("fhappenddata('q',1,1)"), "1 T");
  EXPECT_EQ(records(), "1; 1");
  EXPECT_EQ(eval("tranaandpofcomputenumber(\"screendisp('d') 1\", 0)"), "screendisp('d')+1");
  EXPECT_EQ(host.log, "a\rcd");
}

// Each term runs once to find what is kept. The calculator is given each term that may change something as the value
// that it had, and the others as written; the by-name routine gives every term as written.
TEST_F(TermSplitting, GivesTheTermsThatChangeNothingAsWritten) {
  const struct {
    std::string text, to_evaluate, by_name, log;
  } cases[] = {
      {"1 2=3 len(screendisp('x'))-1", "1+2=3+0", "1+2=3+len(screendisp('x'))-1", "x"},
      {"1 2=3 screendisp('d') date() nothing", "1+2=3+\"d\"+date()", "1+2=3+screendisp('d')+date()", "d"},
  };
  for (const auto& [text, to_evaluate, by_name, log] : cases) {
    host.log.clear();
    EXPECT_EQ(to_utf8(tranaandpofcomputenumber(context, to_gbk(text)).expression), to_evaluate) << text;
    EXPECT_EQ(eval("tranaandpofcomputenumber(\"" + text + "\", 0)"), by_name) << text;
    EXPECT_EQ(host.log, log + log) << text;
  }
}

TEST_F(TermSplitting, ASelectionIsSummedWithoutSettingAnythingOff) {
  EXPECT_EQ(sum_of_selection(context, "0.1 len(screendisp('x')) abs(-0.2)").value().text(), "0.3");
  EXPECT_EQ(host.log, "");
  EXPECT_EQ(sum_of_selection(context, "2 dbfstruto('missing') strtodim('x',@jb_notepad)").value().text(), "2");
  EXPECT_THAT(host.messages, testing::IsEmpty());
  EXPECT_EQ(settings.jb_notepad, "");
  EXPECT_FALSE(sum_of_selection(context, "'a' 1"));
  EXPECT_FALSE(sum_of_selection(context, "1,234"));
}

}  // namespace
}  // namespace quarn

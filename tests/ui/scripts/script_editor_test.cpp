/*
 * Drives the script editor from typing and saving to running, and checks the caption, the files,
 * the log and the payroll table. Scripts are mostly composed by calculation and opened with
 * open_script, and commands are chosen from the context menu of the text box. A run first checks
 * the script, then as a rule asks whether its changes are agreed, and only then touches a table,
 * so the tests answer the boxes in that order. The caption tells the state of the text: a star for
 * unsaved changes and (只读) for a file that cannot be written.
 */
#include <chrono>
#include <thread>

#include "platform/language/interpreter.h"
#include "platform/language/registry.h"
#include "support/files/held_elsewhere.h"
#include "ui/core/replacer_drop.h"
#include "ui/scripts/script_journey.h"

namespace quarn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// Builds one calculation block: an empty first line, the remark, eight lines of parameters and the
// command, then the closing *. Since each block begins with a line end, blocks can be joined to
// each other or put behind a loop's opening line, and the line numbers in the tests follow from
// this layout.
std::string calculation(const std::string& remark, const std::string& formulas, const std::string& table = "工资") {
  return "\n*" + remark + "\n数据表名称=[$/" + table +
         ".dbf]\n计算范围=[]\n数据表与计算范围中所含表的关联字段表达式=[]\n" +
         "若有重复的记录只处理第一个=否\n计算公式=[" + formulas +
         "]\n数据表与计算公式中所含表的关联字段表达式=[]\n生成文件=[]\n表字段计算\n*";
}

class ScriptEditor : public ScriptJourney {
 protected:
  // The order matters: 发 subtracts the 扣除 that 扣 has filled in from 扣款.dbf. Stopping between the
  // two leaves 实发 at zero.
  void open_payroll() {
    open_script(calculation("扣", "扣除=<<$/扣款.dbf>>.应处理额") + calculation("发", "实发=应发-扣除"));
  }
  // Reads the table from disk, so it shows what a run has really written.
  std::string payroll() { return text_of(context().tables.read(file("工资.dbf"))); }
  void close_editor() {
    act([this] { find("MAKEPROGRAMFM0").close(); });
  }
};

TEST_F(ScriptEditor, ANewScriptIsSavedAndHeld) {
  menu({"数据/过程/查询文件", "新建过程脚本程序"});
  EXPECT_EQ(caption(), "程序录入");
  type("*甲\nx=1");
  EXPECT_THAT(caption(), EndsWith("*"));
  press("Ctrl+S");
  // The name is given without an extension; the save adds .prg and writes CR LF line ends.
  choose_file(file("new"));
  EXPECT_EQ(saved("new.prg"), "*甲\r\nx=1");
  EXPECT_EQ(caption(), placed("new.prg<路径:$>"));
  // An open script is held so firmly that not even shared access is left to others. Closing the
  // window releases it, as the last line of the test checks.
  EXPECT_FALSE(context().locks.available(file("new.prg"), Access::Shared));

  menu({"数据/过程/查询文件", "(所见记录)导出另存"});
  choose_file(file("copy.txt"));
  EXPECT_EQ(saved("copy.txt"), "*甲\r\nx=1");
  // Handing over a script that is already open must lead to its window instead of opening a second
  // one.
  hand_over(file("new.prg"));
  EXPECT_EQ(shell().windows.documents().size(), 1);
  close_editor();
  EXPECT_TRUE(context().locks.available(file("new.prg"), Access::Exclusive));
}

TEST_F(ScriptEditor, ClosingNeverLosesTextThatWasToBeSaved) {
  write_data_file("old.prg", "old");
  menu({"数据/过程/查询文件", "新建过程脚本程序"});
  type("new");
  close_editor();
  answer("已经修改,是否存储该文件?", Answer::Yes);
  choose_file(file("old.prg"));
  answer("是否覆盖?", Answer::No);
  EXPECT_EQ(script(), "new");

  // The file can no longer be written, so agreeing to overwrite it ends in an error. The window,
  // its text and the star must survive, and the log must not claim a save.
  context().files.set_permissions(file("old.prg"), 0444);
  close_editor();
  answer("已经修改", Answer::Yes);
  choose_file(file("old.prg"));
  answer("是否覆盖?", Answer::Yes);
  expect_message("old.prg");
  EXPECT_THAT(caption(), EndsWith("*"));
  EXPECT_THAT(log(), Not(HasSubstr("已存为")));

  close_editor();
  answer("已经修改", Answer::Yes);
  choose_file(file("other.prg"));
  EXPECT_FALSE(is_open("MAKEPROGRAMFM0"));
  EXPECT_EQ(saved("other.prg"), "new");

  // A read-only script keeps its own file, and its changes can go to another.
  hand_over(file("old.prg"));
  EXPECT_THAT(caption(), EndsWith("(只读)"));
  // old.prg is still write-protected here. Without changes the window closes with no question,
  // read-only or not.
  close_editor();
  EXPECT_FALSE(is_open("MAKEPROGRAMFM0"));
  hand_over(file("old.prg"));
  type("x");
  close_editor();
  answer("已经修改,是否存储该文件?", Answer::Cancel);
  EXPECT_TRUE(is_open("MAKEPROGRAMFM0"));
  close_editor();
  answer("已经修改", Answer::Yes);
  choose_file(file("old.prg"));
  answer("是否覆盖?", Answer::Yes);
  expect_message("old.prg");
  EXPECT_TRUE(is_open("MAKEPROGRAMFM0"));
  close_editor();
  answer("已经修改", Answer::Yes);
  choose_file(file("copy.prg"));
  EXPECT_FALSE(is_open("MAKEPROGRAMFM0"));
  EXPECT_EQ(saved("old.prg"), "old");
  // The caret of a newly opened script is at its start, hence x before old.
  EXPECT_EQ(saved("copy.prg"), "xold");
}

TEST_F(ScriptEditor, AScriptThatAnotherUserHasOpenTakesTypingAndSaysItCannotBeSaved) {
  HeldElsewhere first_user(write_data_file(to_gbk("月结.prg"), "old"), Access::Window);
  hand_over(file("月结.prg"));
  EXPECT_EQ(caption(), placed("月结.prg<路径:$>(只读)"));
  type("x");
  EXPECT_EQ(caption(), placed("月结.prg<路径:$>(只读)*"));
  press("Ctrl+S");
  expect_message(placed("文件:$/月结.prg可能该文件正被使用或只读等，无法保存"));
  EXPECT_THAT(caption(), EndsWith("*"));
  EXPECT_THAT(log(), Not(HasSubstr("保存文件")));

  menu({"数据/过程/查询文件", "(所见记录)导出另存"});
  choose_file(file("copy.prg"));
  EXPECT_EQ(saved("copy.prg"), "xold");
  // The hold is given up before the file is read back; its old content shows that the refused save
  // wrote nothing.
  first_user.release();
  EXPECT_EQ(saved("月结.prg"), "old");
}

TEST_F(ScriptEditor, BlocksAreProtectedFromTypingButNotFromPasting) {
  const std::string text = "x\n*\n清空文件(\"a\")\n*";
  open_script(text);
  put_caret_behind("\"a");
  // The caret is inside the command between the two * lines, where typing, a line end, Backspace
  // and Del must all leave the text alone.
  type("b汉\n");
  press("Backspace");
  press("Del");
  EXPECT_EQ(script(), text);
  set_clipboard_text("1\r2");
  right_click(box());
  EXPECT_THAT(popup_bars(), Not(Contains("粘贴")));
  choose({"if()"});
  answer("请把表达式放在if()的括号里面", Answer::No);
  // The template goes behind the protected block as a block of its own, although the caret was
  // within the command.
  EXPECT_EQ(script(), text + "\n**\nif(  )\n\nelse\n\nendif **\n*\n\n*");

  put_caret_behind("\"a");
  // Ctrl+V does work inside the block, though the menu offers no pasting there. The lone CR of the
  // clipboard becomes a full line end, which script() gives back as "\n".
  press("Ctrl+V");
  // The typed character is put in front of the selected x and does not replace it.
  box().select({0, 1});
  type("汉");
  EXPECT_THAT(script(), testing::StartsWith("汉x\n*\n清空文件(\"a1\n2\")"));
}

TEST_F(ScriptEditor, SearchesAndReplaces) {
  open_script("abc ABC abc");
  press("Ctrl+F");
  type("abc\n");
  click("find");
  // Offset 4 and length 3 are the ABC in capitals: the search ignores case.
  EXPECT_EQ(box().selection(), (ByteRange{4, 3}));
  EXPECT_EQ(text_in("find"), "查找并选中(2次)");
  fill("replacement", "甲");
  click("选中内容替换");
  // Replacing the second match has already moved on to the third, so the next search meets the end
  // of the text. Two matches, the first and the third, are left for replacing all.
  click("find");
  expect_message("已找到文件尾，没有发现");
  click("全部替换");
  EXPECT_EQ(script(), "甲 甲 甲");
  EXPECT_EQ(text_in("count"), "2");
}

TEST_F(ScriptEditor, RunsToTheCursorAndToTheEndOnceTheChangesAreAgreed) {
  open_payroll();
  const std::string before = payroll();
  put_caret_behind("*扣");
  command("★当前光标在第2行");
  answer(placed("是否需要继续执行\n$/工资.dbf"), Answer::No);
  EXPECT_EQ(payroll(), before);

  command("★当前光标在第2行");
  answer("将要变动如下数据表:", Answer::Yes);
  expect_message("已将该过程执行至当前光标所在的位置");
  EXPECT_EQ(payroll(), "01|张三|100.00|30.00|0.00; 02|李四|200.00|0.00|0.00");

  command("★★运行过程程序至程序结束");
  answer("将要变动如下数据表:", Answer::Yes);
  expect_message("执行完毕");
  // With 扣除 filled in, 实发 is 100 - 30 = 70 for 张三 and 200 - 0 = 200 for 李四, who has no record in
  // 扣款.dbf.
  EXPECT_EQ(payroll(), "01|张三|100.00|30.00|70.00; 02|李四|200.00|0.00|200.00");
}

TEST_F(ScriptEditor, RunsNothingWhileAnotherProgramHoldsATableOfTheScript) {
  open_payroll();
  const std::string before = payroll();
  {
    // The script merely reads 扣款.dbf, and a hold on it is still enough to refuse the run before
    // anything is calculated.
    const HeldElsewhere other(file("扣款.dbf"), Access::Window);
    command("★★运行过程程序至程序结束");
    expect_message(placed("不能运行:以下文件正被其他用户或程序使用\n$/扣款.dbf\n请关闭相关文件后再运行"));
  }
  EXPECT_EQ(payroll(), before);
}

TEST_F(ScriptEditor, EscapeOnABoxThatEveryPassShowsStopsTheRun) {
  // The table does not exist, so each of the 50 passes would show the same box. Escape is the way
  // out of answering them all.
  open_script("枚举开始(=(50))" + calculation("算", "实发=应发", "无此表") + "\n枚举结束");
  command("★★运行过程程序至程序结束");
  answer("将要变动如下数据表:", Answer::Yes);
  ASSERT_THAT(box_text(), HasSubstr("不存在文件:"));
  press("Esc");
  ASSERT_EQ(box_text(), "是否中断执行");
  // A Yes/No question has no answer for Escape.
  press("Esc");
  ASSERT_EQ(box_text(), "是否中断执行");
  answer("是否中断执行", Answer::Yes);
  expect_message("请调试有关程序\n脚本第10行:表字段计算");
  EXPECT_THAT(log(), HasSubstr("****本程序执行被中断"));
  EXPECT_FALSE(file_exists(context().files, file("无此表.dbf")));
}

TEST_F(ScriptEditor, EscapeOnAQuestionOfTheRunLeavesTheAnswerToTheUser) {
  write_data_file("t.txt", "new");
  write_data_file("u.txt", "old");
  open_script("源文件名=\"$/t.txt\"\n操作方式=复制\n目标文件名=\"$/u.txt\"\n文件操作\n*甲");
  command("★★运行过程程序至程序结束");
  if (!box_text().ends_with("覆盖?")) answer("将要变动如下数据表:", Answer::Yes);
  // Escape puts the question about stopping on top of the one about overwriting. After No, the
  // first question is still waiting, and only the user's own Yes overwrites u.txt.
  press("Esc");
  answer("是否中断执行", Answer::No);
  answer("覆盖?", Answer::Yes);
  expect_message("执行完毕");
  EXPECT_THAT(log(), HasSubstr("\n甲"));
  EXPECT_EQ(saved("u.txt"), "new");
}

TEST_F(ScriptEditor, TheRunsOwnQuestionsWhetherToStopTakeEscapeAsTheirOwn) {
  // The pause takes it as an answer other than Yes.
  open_script("暂停执行程序('一')\n*甲");
  command("★★运行过程程序至程序结束");
  if (!box_text().starts_with("一")) answer("将要变动如下数据表:", Answer::Yes);
  press("Esc");
  expect_message("请调试有关程序\n脚本第1行:暂停执行程序('一')");
  // A remark is written to the log when the run reaches it, so its absence shows that nothing
  // after the pause was run.
  EXPECT_THAT(log(), Not(HasSubstr("\n甲")));
  close_editor();

  // The question after an error keeps waiting for Yes or No.
  open_script("x=1+'a'\n*甲");
  command("★★运行过程程序至程序结束");
  if (!box_text().ends_with("是否中止执行？")) answer("将要变动如下数据表:", Answer::Yes);
  press("Esc");
  ASSERT_THAT(box_text(), EndsWith("是否中止执行？"));
  answer("是否中止执行？", Answer::Yes);
  expect_message("请调试有关程序\n脚本第1行:x=1+'a'");
}

TEST_F(ScriptEditor, EscapeOrAPauseStopsTheCheckBeforeARunWithAWord) {
  // Loop counts computed at length: the user presses Escape meanwhile, or answers a pause No.
  context()
      .interpreter.functions()
      .add("escape",
           [this] {
             // Posting only queues the key, which reaches the box once events are processed and
             // not during this call. Qt takes ownership of a posted event, so it has to be created
             // with new.
             QCoreApplication::postEvent(&box(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
             // The windows are looked at no sooner than 40 ms after the last time.
             std::this_thread::sleep_for(std::chrono::milliseconds(50));
           })
      .with_side_effects();
  context().interpreter.attach(
      Program(to_gbk("function long\nescape()\nx=1\nreturn 2\n"
                     "function paused\n暂停执行程序('停')\nreturn 2")));
  const std::string before = payroll();
  // The loop count is a function call, which the check has to evaluate before the run. The Escape
  // therefore falls into the check and the question speaks of 检测, not 执行.
  open_script("枚举开始(=(long()))" + calculation("算", "实发=应发") + "\n枚举结束");
  command("★★运行过程程序至程序结束");
  answer("是否中断检测", Answer::Yes);
  expect_message("本程序检测被中断");
  EXPECT_THAT(log(), HasSubstr("****本程序检测被中断"));
  close_editor();

  open_script("枚举开始(=(paused()))" + calculation("算", "实发=应发") + "\n枚举结束");
  command("★★运行过程程序至程序结束");
  answer("停", Answer::No);
  expect_message("本程序检测被中断");
  EXPECT_EQ(payroll(), before);

  // Told to go on, the check does, and so does the run once its changes are agreed.
  command("★★运行过程程序至程序结束");
  answer("停", Answer::Yes);
  answer("将要变动如下数据表:", Answer::Yes);
  // The count is evaluated once by the check and again by the run, so the same pause is answered
  // on both sides of the agreement to the changes.
  answer("停", Answer::Yes);
  expect_message("执行完毕");
  EXPECT_EQ(payroll(), "01|张三|100.00|0.00|100.00; 02|李四|200.00|0.00|200.00");
}

TEST_F(ScriptEditor, TheWaitMessageStaysUpWhileTheRunGoesOn) {
  // Each call of note() stores the text of the wait message, or an empty string if it is not up.
  // The calls before, between and after the pauses must find the same text.
  std::vector<std::string> notes;
  context()
      .interpreter.functions()
      .add("note", [&] { notes.push_back(is_open("wait_message") ? text_in("wait_message") : ""); })
      .with_side_effects();
  open_script("note()\n暂停执行程序('一')\nnote()\n暂停执行程序('二')\nnote()");
  command("★★运行过程程序至程序结束");
  if (!box_text().starts_with("一")) answer("将要变动如下数据表:", Answer::Yes);
  answer("一", Answer::Yes);
  answer("二", Answer::Yes);
  expect_message("执行完毕");
  const std::string note = "程序" + placed("$/a.prg") + "正在运行....(按ESC键中止运行.)";
  EXPECT_THAT(notes, ElementsAre(note, note, note));
  EXPECT_FALSE(is_open("wait_message"));
}

TEST_F(ScriptEditor, BacksUpTheTablesThatWillChange) {
  open_payroll();
  command("备份当前程序中将被修改的数据表");
  choose_file(file("safe"));
  expect_message("已形成备份文件:");
  EXPECT_TRUE(file_exists(context().files, file("safe.hmxbkf")));
}

TEST_F(ScriptEditor, TheIndexLeadsToItsLinesAndSummarisesItsFiles) {
  open_payroll();
  command("显示/隐藏备注及数据表情况目录");
  auto& list = find<ListBox>("List1");
  std::vector<std::string> rows;
  for (int row = 0; row < list.count(); ++row) rows.push_back(to_utf8(list.item(row)));
  ASSERT_THAT(rows, ElementsAre("本脚本中需要被修改的文件为：", placed("$/工资.dbf"), "本脚本中数据表处理过程简示：",
                                "扣", "表:工资.dbf", "<-:扣款.dbf", "发", "表:工资.dbf"));
  // Row 4 is the table of the first calculation, behind two headings, the changed file and the
  // remark. Clicking it puts the caret just below the line *扣.
  const QPoint on_table = list.visualRect(list.model()->index(4, 0)).center();
  click(list, on_table);
  EXPECT_EQ(to_utf8(box().text_before_caret()), "\r\n*扣\r\n");
  right_click(list, on_table);
  choose({"汇总文件至屏幕"});
  EXPECT_THAT(log(), HasSubstr("300.00"));
}

TEST_F(ScriptEditor, RenamesAFileOnTheDiskAndInTheText) {
  open_payroll();
  // The whole text is selected so that the files of both calculations are offered for renaming.
  // The new names are matched by line: 扣款 becomes 罚款 and 工资 becomes 薪金.
  press("Ctrl+A");
  command("重命名（移动）");
  press("Ctrl+A");
  type(placed("$/罚款.dbf\n$/薪金.dbf"));
  click("确认");
  expect_message("该文件的名称和程序文本中相应文件名已修改");
  EXPECT_EQ(script(), to_utf8(replace_all(to_gbk(calculation("扣", "扣除=<<$/罚款.dbf>>.应处理额") +
                                                 calculation("发", "实发=应发-扣除")),
                                          "工资"_gbk, "薪金"_gbk)));
  EXPECT_EQ(context().tables.read(file("薪金.dbf")).row_count(), 2);
}

TEST_F(ScriptEditor, TakesTheNameReplacersDrop) {
  open_script("a a");
  ReplacementLines lines("{a}=>{b}");
  act([&] { drop_replacer_on(&box(), lines); });
  expect_message("已替换操作累计2次");
  EXPECT_EQ(script(), "b b");
  EXPECT_THAT(caption(), EndsWith("*"));
}

TEST_F(ScriptEditor, DecomposesTheFormulasOfATable) {
  open_payroll();
  command("解析程序中所计算数据表");
  click("显示为逗号分隔的字段(表达式)列表");
  EXPECT_THAT(text_in("lines"), HasSubstr("扣除,__其中001_扣款=<<"));
  click("export");
  choose_file(file("parts.dbf"));
  expect_message("已形成文件");
  EXPECT_FALSE(is_open("decomposition"));
}

TEST_F(ScriptEditor, ABadLineIsShownInTheCompilersLog) {
  open_script("乱 写");
  command("★★运行过程程序至程序结束");
  answer("是否继续运行?", Answer::No);
  expect_message("请调试有关程序");
  EXPECT_THAT(text_in("Edit1"), HasSubstr("乱 写"));
}

TEST_F(ScriptEditor, OpensWhatTheSelectionNamesWithTheDefinitionsAbove) {
  const std::string use = "<<*记录集.甲>>"_gbk;
  open_script("段内自定义(<<*记录集.甲>>=<<$/工资>>)\n*<<*记录集.甲>>");
  // The text ends with the name, so the selection starts its length before the end. Both are
  // counted in GBK bytes, as use is converted already. The name means something only through the
  // definition in the line above.
  box().select({box().value().size() - use.size(), use.size()});
  command("打开选定文本");
  click("Command3");
  answer("记录2个", Answer::Yes);
  EXPECT_EQ(shell().windows.documents(DocumentKind::Table).size(), 1);

  // The opened table took the front, so the script is shown again first. A run is refused while a
  // table window is open.
  act([this] { shell().windows.show(*shell().windows.documents(DocumentKind::Script).front()); });
  command("★★运行过程程序至程序结束");
  expect_message("必须要求关闭所有的数据表才能运行!");
}

TEST_F(ScriptEditor, TheCustomFunctionFileIsCreatedAndTakesEffectWhenSaved) {
  menu({"设置定义", "编缉自定义函数文件"});
  close_editor();
  restart();
  menu({"设置定义", "编缉自定义函数文件"});
  type("function seven()\nreturn 7");
  press("Ctrl+S");
  // Saving alone makes the function known: the interpreter finds seven() without a restart.
  EXPECT_EQ(context().interpreter.evaluate("seven()").display_text(), "7");

  menu({"设置定义", "当前窗口内字型大小"});
  fill("Spinner1", "21\t");
  click("确定");
  EXPECT_EQ(box().font().pointSize(), 21);
  EXPECT_EQ(context().settings.jbxx_makepfontsize, 21);
}

TEST_F(ScriptEditor, TheMainMenuDeletesEmptyColumns) {
  menu({"数据表操作", "删除某数据表所有空列"});
  choose_file(file("工资.dbf"));
  // The table is stored with values for the first three fields only, so 扣除 and 实发 are empty in
  // each record and are the columns offered.
  answer("扣除,实发", Answer::Yes);
  expect_message("该数据表已删除空列");
  EXPECT_EQ(payroll(), "01|张三|100.00; 02|李四|200.00");
}

TEST_F(ScriptEditor, ARunCanShowATableAndEndTheProgram) {
  open_script("编缉数据表(\"$/工资.dbf\")\n 程序结束");
  command("★★运行过程程序至程序结束");
  if (!box_text().empty()) answer("将要变动如下数据表:", Answer::Yes);
  ASSERT_EQ(shell().windows.documents(DocumentKind::Table).size(), 1);
  act([this] { shell().windows.curef()->close(); });
  // The run may end before or after the table window is closed, so the closing message is awaited
  // only if the run still goes on.
  if (running()) expect_message("执行完毕");
  EXPECT_FALSE(running());
}

}  // namespace
}  // namespace quarn

/*
 * Checks that script blocks can be read into statements and written back without loss. Text is
 * converted to the script's form, parsed by read_block or read_one_line_block, and turned back by
 * block_text. Comparing with the starting text covers reader and writer together.
 */
#include "scripts/format/blocks.h"

#include "platform/files/file_operations.h"
#include "scripts/script_test.h"

namespace quarn {
namespace {

class BlocksTest : public ScriptTest {
 protected:
  // Cuts two bytes from the front and three from the end, the frame that block_text puts around a
  // block. The input must have at least five.
  static std::string unframed(const std::string& inserted) { return inserted.substr(2, inserted.size() - 5); }

  std::string rewritten(std::string_view block) {
    return relative(
        to_utf8(unframed(block_text(host, {}, read_block(context.interpreter, script_text(block)).value()))));
  }
};

TEST_F(BlocksTest, EveryKindReadsBackToTheSameBytes) {
  // The remark after the star, such as 追加, has to come back too, as do the different quotes around
  // values.
  for (const char* block : {
           "*追加\n数据表名称=[a]\n欲追加的记录集=[<<b>>]\n是否计算并追加后按主键值汇总=是\n"
           "是否将所追加的记录集的所有字段合并到数据表中=否\n限定追加记录集的字段列表=[\\x]\n公式列表=[乕=1]"
           "\n追加记录集",
           "*\n数据表名称=[a]\n计算范围='[条件.在职]'\n数据表与计算范围中所含表的关联字段表达式=[1<=>1]\n"
           "若有重复的记录只处理第一个=是\n计算公式=\"x=[a]+'b'\"\n数据表与计算公式中所含表的关联字段表达式=[]\n"
           "生成文件=[<S>]\n表字段计算",
           "*扣\n操作类型=扣减\n扣补目的表=[a]\n扣补目的表范围=[]\n扣补构成字段表达式=[s(a)r#结果字段限额#8]\n"
           "扣补来源表=[d]\n扣补来源表范围=[x>1]\n扣补处理号=2\n扣补处理",
           "*\n记录集=[<<a>>]\n输出字段表达式=[x]\n排序字段表达式=[y]\n汇总分组字段表达式=[,]\n输出表名称=[o]\n"
           "记录集（排序汇总）形成数据表",
           "*\n查询_标题名=[题]\n查询_记录集=[<<a>>]\n查询_输出样式=清单式输出\n查询_表式_表头分组字段=[a]\n"
           "查询_表式_表肩分组字段=[b]\n查询_表式_表体合计字段=[c]\n查询_表式_表肩压缩分组=否\n"
           "查询_表式_禁止汇总个数_NUM=是\n查询_凭证式_分组汇总字段=[d]\n查询_凭证式_输出字段=[e]\n"
           "查询_凭证式_合计字段=[f]\n查询_凭证式_每行记录数=3\n查询_凭证式_分组时重新排序否=0\n"
           "查询_凭证式_打印方式=形成分组值文件\n查询_输出文件名=[o]\n记录集查询输出",
           "*\n源文件名=\"a/*.txt\"\n操作方式=移动或重命名\n目标文件名=\"\"\n文件操作",
       }) {
    EXPECT_EQ(rewritten(block), block);
  }
}

TEST_F(BlocksTest, AnyTextSurvivesWritingAndReading) {
  for (const char* text : {"a]b", "a[b", "[a]'b'\"c\"", "誠"}) {
    // Brackets and quotes inside a value must not end it early. The line break becomes a single
    // space, because a value stays on one line.
    const std::string written = block_text(host, {}, {"", SortedTotals{.record_set = to_gbk(text) + "\r\n."}});
    const StatementBlock block = read_block(context.interpreter, unframed(written)).value();
    EXPECT_EQ(to_utf8(std::get<SortedTotals>(block.statement).record_set), text + std::string(" ."));
  }
  // A value equal to a defined macro is written under the macro's name and not as its expansion.
  const ScriptDefinitions macrodim = {{"<<*记录集.甲>>"_gbk, "<<<<a>>([条件.乙])>>"_gbk}};
  EXPECT_THAT(to_utf8(block_text(host, macrodim, {"", SortedTotals{.record_set = macrodim[0].name}})),
              testing::HasSubstr("记录集='<<*记录集.甲>>'"));
}

TEST_F(BlocksTest, ReadingRunsNothingAndPassesOverBadValues) {
  const Path file = program_folder / "x.txt";
  write_file(context.files, file, "kept");
  // The source name is a call that would empty x.txt if it were evaluated. It reads as empty text,
  // as does the number 7, and the missing mode falls back to 复制.
  EXPECT_EQ(rewritten("*\n源文件名=清空文件('x.txt')\n操作方式=\n目标文件名=7\n文件操作"),
            "*\n源文件名=\"\"\n操作方式=复制\n目标文件名=\"\"\n文件操作");
  EXPECT_EQ(contents(file), "kept");
}

TEST_F(BlocksTest, OneLineStatementsKeepTheirRemark) {
  const std::string block = script_text("*先枚举开始(一)\n枚举开始((1,2),(\")\",b))");
  const OneLineBlock read = read_one_line_block(block).value();
  EXPECT_EQ(read.kind, StatementKind::Enumeration);
  // The argument runs to the matching parenthesis, so the one inside quotes does not close it.
  EXPECT_EQ(read.argument, "(1,2),(\")\",b)");
  EXPECT_EQ(unframed(block_text(read)), block);
  EXPECT_EQ(kind_of_block(script_text("*\n源文件名=[]\n文件操作")), std::nullopt);
}

}  // namespace
}  // namespace quarn

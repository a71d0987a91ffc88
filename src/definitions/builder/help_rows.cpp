#include "definitions/builder/help_rows.h"

#include <algorithm>

#include "core/context.h"
#include "core/custom_functions.h"
#include "core/text/set_references.h"
#include "engine/engine.h"
#include "engine/functions/help_list.h"
#include "engine/library/definitions_library.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// The operators of record sets, and the functions that only conditions and formulas have.
std::vector<HelpRow> language_rows() {
  return {
      {"<<@", ":各记录集字段合并"_gbk, "<<@记录集表达式>>:形成的数据表的字段系记录集表达式内各记录集的字段合并"_gbk},
      {"<<%", ":按表达式列表排序记录"_gbk,
       "<<%记录集表达式[,[%][自定字段名1=]表达式1[,[%][自定字段名2=]表达式2[,....]]>>:对形成的数据表的所有记录行按各表达式值进行排序,即第一顺序为表达式1，第二顺序为表达式2。无表达式时按记录号逆向排序。"_gbk +
           "{}每个表达式后面可有[/D][/B][/C]选项。其中[/D]为逆序,[/B]为笔划,[/C]为忽略大小写。表达式参数前缀“%”:以表达式值在表中首次出现的记录号排序(即压缩排序)"_gbk},
      {"<<#", ":增加__数据表名"_gbk,
       "<<#记录集表达式>>:在形成的数据表中增加一个字段“__数据表名”,该字段值为记录来自的数据表名称"_gbk},
      {"<<!", ":唯一记录"_gbk,
       "<<!记录集表达式[,[自定字段名1=]表达式1[,[自定字段名2=]表达式2....]]>>:在形成的数据表中返还所有记录中唯一表达式值的记录,相同值的记录取第一个。无表达式时默认按元素关键字值滤取。如有多个表达式，则只要其中一个表达式值不重复即为符合条件"_gbk},
      {"<<$", ":按表达式汇总记录"_gbk,
       "<<$记录集表达式[,[!%][自定关键名0=]关键表达式][,[![自定字段名1=]表达式1[$分隔符$]][,[!][自定字段名2=]...]>>:按关键表达式的值对各记录进行分组汇总,其中“!%”不排序,%或缺省为排序。之后的表达式，皆为组中各记录的去掉后部空格的字符值的汇集"_gbk +
           "{}汇集时分隔符“/”为回车换行,“//”为“/”,无分隔符时默认为“,”。注:所有原字段被默认保留,其中对数字型字段进行分组汇总,对非数字型字段取组内首记录的值。“!”定义数据型字段组内平均值,或定义非数字型字段的组内尾记录值。无参数则形成一个无关联汇总记录"_gbk},
      {"<<*", ":增加或计算字段"_gbk,
       "<<*记录集表达式[,[[自定字段名1=|关联=]表达式1[,[自定字段名2=|关联=]表达式2[,[自定字段名3=]...]][,-]>>:(1)无表达式时返回原记录集(2)当自定字段名为“关联”时,表间优先通过同有的该字段建立关联,而非默认的主键(3)当参数为“-”时,记录集所有数值型字段取负"_gbk},
      {"<<:", ":限定字段列表"_gbk,
       "<<:记录集表达式[,[!][字段1,字段2,*...]]>>:返还限定为列表中所列字段的记录集。前缀!为排除列表中所列字段的标记。若无合适字段,则返还一个字段为“未命名字段”的记录集。★注意：无字段列表时,即<<:记录表达式>>,返还至少在一个记录中有非空值的字段"_gbk +
           "{}不含所有记录均空值的字段;只有前缀!时,取<<:记录集表达式,!>>,则返还所有记录均为空值的字段。字段以“*”代替时，表示为“其余字段”"_gbk},
      {"<<1", ":无关联地返还记录集第一个记录"_gbk,
       "<<1记录集表达式>>:不管外部记录集对本记录集是否有关联，总是返还本记录集第一个记录"_gbk},
      {"<<?>>", ":返还空记录的记录集"_gbk,
       "<<[N]?>>:返还N个空记录的记录集,<<>><<?>><<1?>>为返还一个空记录，<<0?>>为返还0个空记录"_gbk},
      {"相隔N个记录后的字段表达式值(表达式A,相对记录偏移范围N[,被检测字段表达式C[,值4]])"_gbk, "",
       "返还相隔N个记录后(内)的表达式A值。相对记录偏移范围N可为正负整数值。若有“被检测字段表达式C”,则在当前记录偏移范围N内如遇该表达式C值为“值4”或原记录对应的字段表达式C的值(无“值4”时),则返回相应的表达式A值，若未找到则返还空值。"_gbk +
           "{}若无字段表达式C，则取偏移N个记录后的表达式A值。"_gbk},
      {"=显示图片(文件名字符表达式[,图片标题])"_gbk, "",
       "格式:返回值为字符型图片文件名。可省略“=”号左边的应变量字段"_gbk},
      {"=提醒信息(字符表达式[,方式])"_gbk, "",
       "格式:显示一个字符表达式值。如果方式值为1时,则只提醒非空的字符表达式值."_gbk},
      {"\"内容1{{表达式}}内容2\""_gbk, "",
       "返还字符串。字符串中所含的表达式的位置处替换为该表达式的计算结果值。字符串中,表达式以“{{”作标记符开始，以“}}”作标记符终止。如“xxxx{{3+5}}yyyy”返还为“xxxx8yyyy”。注意输入的字符串两端必须为引号"_gbk},
      {"记录集记录个数([某记录集表达式])"_gbk, "", "返还该记录集表达式的记录个数."_gbk},
      {"iferror(表达式1[,表达式2,...,表达式N])"_gbk, "",
       "先取表达式1值，若该值不合法则取表达式2值，若表达式2值不合法则取下一个。若都不合法则返回0。该功能可用于返还系列字段名中第一个有效的字段"_gbk},
  };
}

void add_functions(std::vector<HelpRow>& rows, Context& context) {
  std::vector<FunctionHelp> functions;
  formimportlistfunction(functions);
  for (const auto& [signature, help] : functions) rows.push_back({.entry = signature, .help = help});
  if (context.sdffilename.empty()) return;
  for (const auto& [head, help] : extractsdffilefunction(context, context.sdffilename)) {
    if (std::ranges::count(rows, head, &HelpRow::entry) == 0) rows.push_back({.entry = head, .help = help});
  }
}

}  // namespace

std::vector<HelpRow> builder_help_rows(Engine& engine, const ScriptDefinitions& macrodim, EditorSets editor_sets) {
  std::vector<HelpRow> rows{{"数据表文件"_gbk}};
  for (const ScriptDefinition& definition : macrodim) {
    if (definition.name.starts_with(script_set_prefix())) rows.push_back({definition.name});
  }
  if (editor_sets == EditorSets::Offered) {
    rows.push_back({"<<" + visible_records_set_name() + ">>"});
    rows.push_back({"<<" + current_record_set_name() + ">>"});
  }
  for (const NamedSet& set : engine.definitions().sets) {
    rows.push_back({.entry = set.reference(), .definition = std::string(trim(set.text))});
  }
  std::ranges::move(language_rows(), std::back_inserter(rows));
  add_functions(rows, engine.context());
  return rows;
}

const std::string& set_operator_help() {
  return "对记录集表达式<<A>>op<<B>>,op符及运算结果(均基于<<A>>)如下:+(加:记录追加,字段不变),-(减:减去对等元素记录,字段不变),U(并:只增加新字段及新元素记录),N(交:提取对应关联记录共有字段值相同的记录),*(乘:记录不变,增加新字段,两表相同字段的内容取B表)"_gbk;
}

}  // namespace quarn

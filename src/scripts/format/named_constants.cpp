/*
 * Holds the names for each ChoiceOf in one table, from which numbers are turned into names and the
 * interpreter's public constants are set, so that both agree on the number of a name.
 */
#include "scripts/format/named_constants.h"

#include <map>

#include "platform/language/interpreter.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

const std::map<ChoiceOf, NamedChoices>& all_choices() {
  static const std::map<ChoiceOf, NamedChoices> choices = {
      {ChoiceOf::YesNo, {0, {"否"_gbk, "是"_gbk}}},
      {ChoiceOf::DeductionMode, {1, {"扣减"_gbk, "补加"_gbk}}},
      {ChoiceOf::OutputStyle, {1, {"表式汇总"_gbk, "清单式输出"_gbk}}},
      {ChoiceOf::PrintMode,
       {1,
        {"不分页打印"_gbk, "按分组名称分页打印"_gbk, "形成分组值文件"_gbk, "标签式连续打印"_gbk, "标签式分页打印"_gbk,
         "列表打印"_gbk, "系统数据格式"_gbk, "多级分组编号"_gbk}}},
      {ChoiceOf::GroupingOrder, {1, {"自然分组"_gbk, "压缩分组"_gbk, "重排分组"_gbk}}},
      {ChoiceOf::FileAction, {1, {"复制"_gbk, "删除"_gbk, "移动或重命名"_gbk}}},
  };
  return choices;
}

}  // namespace

std::string NamedChoices::name_of(int number) const {
  // For DeductionMode, with first 1 and two names, 2 gives names[1], 补加, while 0 and 3 come back
  // as digits.
  const bool named = number >= first && number - first < std::ssize(names);
  return named ? names[number - first] : std::to_string(number);
}

const NamedChoices& named_choices(ChoiceOf choice) { return all_choices().at(choice); }

void 程序初始化(Interpreter& interpreter) {
  for (const auto& [choice, choices] : all_choices()) {
    // Names count up from first, so 否 is 0 and 是 is 1. A name must not occur in two choices,
    // because all are set in one interpreter.
    int number = choices.first;
    for (const std::string& name : choices.names) interpreter.set_public(name, Value(number++));
  }
}

}  // namespace quarn

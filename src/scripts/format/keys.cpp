/*
 * Ties each key line of a statement block to one member of the statement through a getter and a
 * setter. keys_of visits the alternative that the variant holds and so picks the matching keys
 * overload, whose order is that of the lines. The builders turn texts, numbers, flags, bits and
 * enumerations into Values and back, and their functions refer to the statement itself. kind_of
 * and blank_statement link the alternatives to their kinds.
 */
#include "scripts/format/keys.h"

#include <array>

#include "platform/text/error.h"
#include "platform/text/gbk.h"
#include "queries/query_options.h"

namespace quarn {
namespace {

// For each alternative of KeyedStatement.
constexpr std::array kKinds = {StatementKind::Append,       StatementKind::Calculation, StatementKind::Deduction,
                               StatementKind::SortedTotals, StatementKind::Query,       StatementKind::FileOperation};

// A logical value counts as 1 for true and 0 for false, so a key that expects a number accepts it
// too.
int whole_number(const Value& value) {
  return value.is_logical() ? value.logical() : static_cast<int>(value.number().to_int());
}

// Both functions hold text by reference, so set writes straight into the statement and get gives
// what was set last.
StatementKey text_key(const std::string& name, std::string& text) {
  return {name, [&text] { return Value(text); }, [&text](const Value& value) { text = value.text(); }};
}

// set does not compare the number with the range of the choice, which serves only for writing it
// as a name.
StatementKey number_key(const std::string& name, int& number, std::optional<ChoiceOf> choice = std::nullopt) {
  return {name, [&number] { return Value(number); }, [&number](const Value& value) { number = whole_number(value); },
          choice};
}

// Only 1 or a true logical means yes; 0, 2 and other numbers set the flag to false.
StatementKey yes_no_key(const std::string& name, bool& yes) {
  return {name, [&yes] { return Value(yes ? 1 : 0); }, [&yes](const Value& value) { yes = whole_number(value) == 1; },
          ChoiceOf::YesNo};
}

// Lets several keys share one int: set changes its own bit and keeps the others. With bits 1 and
// bit 2, a value of 1 gives 3, and a value of 0 then gives 1 again. bit is captured by value
// because the parameter ends with this call, while bits refers to a member of the statement.
StatementKey bit_key(const std::string& name, int& bits, int bit) {
  const auto set = [&bits, bit](const Value& value) { bits = whole_number(value) == 1 ? bits | bit : bits & ~bit; };
  return {name, [&bits, bit] { return Value(bits & bit ? 1 : 0); }, set, ChoiceOf::YesNo};
}

// 1 stands for Deduct and other numbers become Supplement, so set cannot leave mode outside its
// two values.
StatementKey mode_key(const std::string& name, DeductionMode& mode) {
  const auto set = [&mode](const Value& value) {
    mode = whole_number(value) == 1 ? DeductionMode::Deduct : DeductionMode::Supplement;
  };
  return {name, [&mode] { return Value(static_cast<int>(mode)); }, set, ChoiceOf::DeductionMode};
}

// Unlike mode_key, this refuses an unknown number: file_action_of throws before the assignment, so
// action keeps its old value.
StatementKey action_key(const std::string& name, FileAction& action) {
  const auto set = [&action](const Value& value) { action = file_action_of(whole_number(value)); };
  return {name, [&action] { return Value(static_cast<int>(action)); }, set, ChoiceOf::FileAction};
}

std::vector<StatementKey> keys(AppendStatement& append) {
  return {text_key("数据表名称"_gbk, append.table),
          text_key("欲追加的记录集"_gbk, append.record_set),
          yes_no_key("是否计算并追加后按主键值汇总"_gbk, append.total_by_key),
          yes_no_key("是否将所追加的记录集的所有字段合并到数据表中"_gbk, append.merge_fields),
          text_key("限定追加记录集的字段列表"_gbk, append.fields),
          text_key("公式列表"_gbk, append.formulas)};
}

std::vector<StatementKey> keys(CalculationStatement& calculation) {
  return {text_key("数据表名称"_gbk, calculation.table),
          text_key("计算范围"_gbk, calculation.range),
          text_key("数据表与计算范围中所含表的关联字段表达式"_gbk, calculation.range_keys),
          yes_no_key("若有重复的记录只处理第一个"_gbk, calculation.first_per_key),
          text_key("计算公式"_gbk, calculation.formulas),
          text_key("数据表与计算公式中所含表的关联字段表达式"_gbk, calculation.formula_keys),
          text_key("生成文件"_gbk, calculation.output)};
}

std::vector<StatementKey> keys(DeductionStatement& deduction) {
  return {mode_key("操作类型"_gbk, deduction.mode),
          text_key("扣补目的表"_gbk, deduction.target_table),
          text_key("扣补目的表范围"_gbk, deduction.target_range),
          text_key("扣补构成字段表达式"_gbk, deduction.expression),
          text_key("扣补来源表"_gbk, deduction.source_table),
          text_key("扣补来源表范围"_gbk, deduction.source_range),
          number_key("扣补处理号"_gbk, deduction.pass)};
}

std::vector<StatementKey> keys(SortedTotals& totals) {
  return {text_key("记录集"_gbk, totals.record_set), text_key("输出字段表达式"_gbk, totals.output_list),
          text_key("排序字段表达式"_gbk, totals.sort_list), text_key("汇总分组字段表达式"_gbk, totals.group_list),
          text_key("输出表名称"_gbk, totals.output)};
}

// Two of these keys write to cx_dybym, each to its own bit, so neither may assign the whole
// number.
std::vector<StatementKey> keys(QuerySettings& query) {
  return {text_key("查询_标题名"_gbk, query.cx_btm),
          text_key("查询_记录集"_gbk, query.cx_jlj),
          number_key("查询_输出样式"_gbk, query.cx_pagenumber, ChoiceOf::OutputStyle),
          text_key("查询_表式_表头分组字段"_gbk, query.cx_btfzzd),
          text_key("查询_表式_表肩分组字段"_gbk, query.cx_bjfzzd),
          text_key("查询_表式_表体合计字段"_gbk, query.cx_bthjzd),
          bit_key("查询_表式_表肩压缩分组"_gbk, query.cx_dybym, kRowsInFirstAppearance),
          bit_key(no_count_column_key(), query.cx_dybym, kNoCountColumn),
          text_key("查询_凭证式_分组汇总字段"_gbk, query.cx_fzhzzd),
          text_key("查询_凭证式_输出字段"_gbk, query.cx_sczd),
          text_key("查询_凭证式_合计字段"_gbk, query.cx_hjzd),
          number_key("查询_凭证式_每行记录数"_gbk, query.cx_mhjls),
          number_key("查询_凭证式_分组时重新排序否"_gbk, query.cx_fzscxpx, ChoiceOf::GroupingOrder),
          number_key("查询_凭证式_打印方式"_gbk, query.cx_dyfs, ChoiceOf::PrintMode),
          text_key("查询_输出文件名"_gbk, query.cx_scwjm)};
}

std::vector<StatementKey> keys(FileStatement& file) {
  return {text_key("源文件名"_gbk, file.source), action_key("操作方式"_gbk, file.action),
          text_key("目标文件名"_gbk, file.target)};
}

}  // namespace

// index() counts from 0 in the order of the variant's alternatives, so kKinds must keep that
// order: a FileStatement is the sixth and gives kKinds[5].
StatementKind kind_of(const KeyedStatement& statement) { return kKinds[statement.index()]; }

FileAction file_action_of(int number) {
  // The range test relies on Copy, Delete and Move being consecutive from 1 to 3, so 0 and 4 both
  // throw.
  const auto action = static_cast<FileAction>(number);
  if (action < FileAction::Copy || action > FileAction::Move)
    throw Error(ErrorCode::BadArgument, "操作方式应为复制、删除或移动或重命名"_gbk);
  return action;
}

std::vector<StatementKey> keys_of(KeyedStatement& statement) {
  // held is bound by reference, so that the keys point into the caller's statement and not into a
  // copy.
  return std::visit([](auto& held) { return keys(held); }, statement);
}

std::optional<KeyedStatement> blank_statement(StatementKind kind) {
  // A new alternative must be added here too, or its kind would count as having no keys and
  // make_forms would leave it a one-line statement.
  for (const KeyedStatement& blank :
       std::initializer_list<KeyedStatement>{AppendStatement(), CalculationStatement(), DeductionStatement(),
                                             SortedTotals(), QuerySettings(), FileStatement()}) {
    if (kind_of(blank) == kind) return blank;
  }
  return std::nullopt;
}

// pattern_of finds the key to leave out by comparing names, so the key list and the pattern both
// take the name from here.
const std::string& no_count_column_key() { return "查询_表式_禁止汇总个数_NUM"_gbk; }

}  // namespace quarn

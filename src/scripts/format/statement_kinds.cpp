/*
 * Keeps the list of statement forms and recognises a block by wildcard patterns made from it.
 * make_forms builds the list once, at the first call of strpro, and takes the keys from a blank
 * statement of each kind; a form left without keys is a one-line statement. statement_form finds a
 * form by its number, and kind_of_block tries the forms in order.
 */
#include "scripts/format/statement_kinds.h"

#include "platform/text/chars.h"
#include "platform/text/gbk.h"
#include "scripts/format/keys.h"

namespace quarn {
namespace {

std::vector<StatementForm> make_forms() {
  // The order must be that of StatementKind, without gaps, since statement_form uses the number
  // less 1 as the index: Pause is 12 and stands at 11.
  std::vector<StatementForm> forms = {{StatementKind::Append, "追加记录集"_gbk},
                                      {StatementKind::Calculation, "表字段计算"_gbk},
                                      {StatementKind::Deduction, "扣补处理"_gbk},
                                      {StatementKind::SortedTotals, "记录集（排序汇总）形成数据表"_gbk},
                                      {StatementKind::Query, "记录集查询输出"_gbk},
                                      {StatementKind::EmptyFile, "清空文件"_gbk},
                                      {StatementKind::Enumeration, "枚举开始"_gbk},
                                      {StatementKind::EditTable, "编缉数据表"_gbk},
                                      {StatementKind::RunRecord, "设定运行记录文件"_gbk},
                                      {StatementKind::DefinitionsFile, "设定扩展字段条件记录集文件"_gbk},
                                      {StatementKind::FileOperation, "文件操作"_gbk},
                                      {StatementKind::Pause, "暂停执行程序"_gbk},
                                      {StatementKind::ScriptDefinition, "段内自定义"_gbk}};
  for (StatementForm& form : forms) {
    std::optional<KeyedStatement> blank = blank_statement(form.kind);
    if (!blank) continue;
    for (const StatementKey& key : keys_of(*blank)) form.keys.push_back(key.name);
  }
  return forms;
}

// For example, 文件操作 gives "*源文件名=*操作方式=*目标文件名=*文件操作", and 暂停执行程序 gives "*暂停执行程序(*)".
std::string pattern_of(const StatementForm& form) {
  if (form.one_line()) return "*" + form.name + "(*)";
  std::string pattern = "*";
  for (const std::string& key : form.keys) {
    // Leaving this key out lets blocks with and without its line match: where the line is present,
    // the "*" behind the key before it takes it in.
    if (key != no_count_column_key()) pattern += key + "=*";
  }
  return pattern + form.name;
}

}  // namespace

std::span<const StatementForm> strpro() {
  static const std::vector<StatementForm> forms = make_forms();
  return forms;
}

const StatementForm& statement_form(StatementKind kind) { return strpro()[static_cast<std::size_t>(kind) - 1]; }

std::optional<StatementKind> kind_of_block(std::string_view block) {
  for (const StatementForm& form : strpro()) {
    if (matches_wildcards(pattern_of(form), block)) return form.kind;
  }
  return std::nullopt;
}

}  // namespace quarn

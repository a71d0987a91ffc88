#include "engine/executor/selection.h"

#include "core/context.h"
#include "core/text/identifiers.h"
#include "engine/failure.h"
#include "platform/language/evaluation/failures.h"
#include "platform/language/interpreter.h"
#include "platform/table/groups.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// The text of error, with the text from the place of a syntax mistake on as the user wrote it.
std::string written_reason(const RelatedScope& scope, const Error& error) {
  const std::string& text = error.text();
  const std::string& statement = error.statement();
  const std::string opening = "语法错误:无法识别“"_gbk;
  const std::string closing = "”"_gbk;
  if (error.code() != ErrorCode::Syntax || !text.starts_with(opening) || !text.ends_with(closing)) return text;
  const std::string_view shown =
      std::string_view(text).substr(opening.size(), text.size() - opening.size() - closing.size());
  // It is the end of the statement, unless it was cut short.
  const std::size_t at = statement.ends_with(shown) ? statement.size() - shown.size() : find_text(statement, shown);
  return at == kNotFound ? text : language::syntax_error(scope.written(statement, at)).text();
}

}  // namespace

Rows rows_meeting(RelatedScope& scope, std::string_view condition, std::string_view statement) {
  if (is_blank(condition)) return scope.table().all_rows();
  try {
    const BoundExpression test = scope.bind(condition);
    Rows rows;
    for (Row row = 0; row < scope.table().row_count(); ++row) {
      scope.move_to(row);
      if (test.test()) rows.push_back(row);
    }
    return rows;
  } catch (const Error& error) {
    fail(scope.engine(), tjerrhandle(scope, error, statement, condition));
  }
}

Rows first_rows_per_key(const RelatedScope& scope, Rows rows, std::string_view key_pair) {
  const JoinKey key = uniqueness_key(scope.engine(), scope.table(), key_pair);
  if (!key.column) return rows;
  return group_rows_sorted({&*key.column, 1}, std::move(rows), Collation::Bytes).first_rows;
}

Rows other_rows(const Table& table, const Rows& rows) {
  std::vector<bool> listed(table.row_count());
  for (const Row row : rows) listed.at(row) = true;
  Rows others = table.all_rows();
  std::erase_if(others, [&](Row row) { return listed[row]; });
  return others;
}

std::string tjerrhandle(const RelatedScope& scope, const Error& error, std::string_view statement,
                        std::string_view condition) {
  const std::string hint = error.code() == ErrorCode::UnknownName ? "(可能是原表达式中有无法计算的字段)"_gbk : "";
  return tjerrhandle(scope, error.statement(), written_reason(scope, error) + hint, statement, condition);
}

std::string tjerrhandle(const RelatedScope& scope, std::string_view code, std::string_view reason,
                        std::string_view statement, std::string_view condition) {
  // A table that no file holds, such as the records that a dialog evaluated for the user, has no name to give.
  const std::string& name = scope.linking().table_name;
  const std::string table = name.empty() ? "" : "正在计算数据表:<<"_gbk + name + ">>\n";
  return "tjerrhandle出错代码段:"_gbk + scope.written(code) + "\n" + "其中:"_gbk + std::string(statement) + "\n" +
         " 其中condi2是:"_gbk + std::string(condition) + "\n" + table + "出错原因:"_gbk + std::string(reason) + "\n";
}

std::vector<std::string> unknown_names(RelatedScope& scope, const std::string& expression) {
  std::vector<std::string> missing;
  if (Expression::try_parse(expression)) missing = scope.bind(expression).dependencies().other_names;
  const Interpreter& interpreter = scope.engine().context().interpreter;
  std::erase_if(missing, [&](const std::string& name) { return interpreter.variable(name).has_value(); });
  return missing;
}

std::string unknown_names_text(const RelatedScope& scope, std::vector<std::string> names,
                               const std::string& expression) {
  // A field read through a set is named with the set as the user wrote it, not with the alias it was read under.
  for (std::string& name : names) name = scope.written(written_name(name, expression));
  return "字段“"_gbk + join(names, ",") + "” 不存在"_gbk;
}

std::string uncomputable_message(RelatedScope& scope, const std::string& expression) {
  if (std::vector<std::string> missing = unknown_names(scope, expression); !missing.empty()) {
    return unknown_names_text(scope, std::move(missing), expression);
  }
  return "表达式["_gbk + scope.written(expression) + "]无法计算"_gbk + "\n" +
         "请检查表达式/字段/字段类型等方面是否有问题"_gbk;
}

}  // namespace quarn

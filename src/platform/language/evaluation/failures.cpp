/*
 * Builds the language's errors with their GBK messages, and checks the two limits that throw by
 * themselves. The functions that return an Error only make it, so the caller has to throw or store
 * it; finite() and check_text_size() throw on their own.
 */
#include "platform/language/evaluation/failures.h"

#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn::language {
namespace {

// In bytes: 67,108,864. A text of exactly this size still passes.
constexpr std::size_t kMaxTextSize = 64 << 20;
constexpr std::size_t kMaxQuotedSize = 60;

std::string in_quotes(std::string_view text) { return "“"_gbk + std::string(cut(text, kMaxQuotedSize)) + "”"_gbk; }

}  // namespace

Error type_mismatch() { return {ErrorCode::TypeMismatch, "数据类型不匹配"_gbk}; }

Error syntax_error(std::string_view rest) {
  // The text ended where more was needed, as after "1 +", so there is nothing to quote.
  if (is_blank(rest)) return {ErrorCode::Syntax, "语法错误:表达式或语句不完整"_gbk};
  return {ErrorCode::Syntax, "语法错误:无法识别"_gbk + in_quotes(rest)};
}

Error bad_argument(std::string_view function) {
  return {ErrorCode::BadArgument, "函数"_gbk + in_quotes(function) + "的参数值无效"_gbk};
}

Error wrong_argument_count(std::string_view function) {
  return {ErrorCode::BadArgument, "函数"_gbk + in_quotes(function) + "的参数个数不对"_gbk};
}

Error unknown_name(std::string_view name) { return {ErrorCode::UnknownName, "找不到字段或变量"_gbk + in_quotes(name)}; }

Error unknown_alias(std::string_view alias) { return {ErrorCode::UnknownAlias, "找不到别名"_gbk + in_quotes(alias)}; }

Error too_deep() { return {ErrorCode::TooDeep, "嵌套或递归的层数太多"_gbk}; }

Error incomparable_number() { return {ErrorCode::Overflow, "数值溢出(可能除数为0),无法比较大小"_gbk}; }

Error unusable_number() { return {ErrorCode::Overflow, "数值溢出(可能除数为0)"_gbk}; }

// Hands back the reference it was given, so the result lives no longer than the argument.
const Decimal& finite(const Decimal& number) {
  if (!number.finite()) throw unusable_number();
  return number;
}

void check_text_size(std::size_t size) {
  if (size > kMaxTextSize) throw Error(ErrorCode::TooLarge, "字符串太长"_gbk);
}

}  // namespace quarn::language

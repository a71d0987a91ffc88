/*
 * Turns the text of a calculator into sums, captions and amounts in Chinese capital numerals.
 * lines_to_sum picks the block to add up; calculate has its terms gathered into one expression,
 * evaluates that through the Context's interpreter and returns a Calculation, whose methods only
 * word the stored count and result. selection_summary and bigwrite build their text from the small
 * helpers in the unnamed namespace. Those helpers count on GBK, where a Chinese character takes
 * two bytes, so the numeral and unit strings can be indexed by position.
 */
#include "toolbox/calculator/calculation.h"

#include <algorithm>

#include "core/custom_functions.h"
#include "core/terms.h"
#include "platform/language/interpreter.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr std::string_view kDigits = "0123456789";

// The lines that begin with a character that is not blank; the first one with any counts however it begins.
std::size_t counted_lines(std::string_view text) {
  std::size_t count = 0;
  // Until a line has counted, the whole line is tested; from then on only its first byte is. Of
  // the lines " 5", " 6" and "7", the first and the last count, which gives 2.
  for (const std::string_view line : split_lines(text)) count += !is_blank(count == 0 ? line : line.substr(0, 1));
  return count;
}

Decimal sum_of_plain_numbers(Context& context, std::string_view text) {
  constexpr std::string_view kNumberCharacters = ".0123456789+-";
  Decimal sum;
  for (std::size_t start = 0; (start = text.find_first_of(kNumberCharacters, start)) != kNotFound;) {
    // At the last run find_first_not_of returns npos, and substr shortens the oversized length to
    // what is left.
    std::string_view run = text.substr(start, text.find_first_not_of(kNumberCharacters, start) - start);
    start += run.size();
    // Cuts signs and points after the last digit, so "12+" is evaluated as "12". Without any digit
    // find_last_of gives npos, adding 1 wraps it to 0, and the run becomes empty and is skipped.
    run = run.substr(0, run.find_last_of(kDigits) + 1);
    const std::optional<Value> value = run.empty() ? std::nullopt : context.interpreter.try_evaluate(run);
    if (value && value->is_number()) sum += value->number();
  }
  return sum;
}

std::string byte_list(std::string_view text) {
  constexpr std::size_t kLongestList = 120;
  std::string list;
  // Reading 120 bytes is enough: each gives at least one digit, so with the 119 commas the list
  // has at least 239 characters, and a longer text is bound to end in "...".
  for (const unsigned char byte : text.substr(0, kLongestList))
    list += (list.empty() ? "" : ",") + std::to_string(byte);
  return list.size() > kLongestList ? list.substr(0, kLongestList) + "..." : list;
}

std::string nth_character(const std::string& chinese, std::size_t index) { return chinese.substr(2 * index, 2); }

std::string capital(char digit) { return nth_character("零壹贰叁肆伍陆柒捌玖"_gbk, digit - '0'); }

std::string without_final_zeros(std::string text) {
  while (ends_with(text, "零"_gbk)) text.resize(text.size() - 2);
  return text;
}

// Walks from the units digit upwards and puts each numeral with its unit in front. Zeros write no
// unit, except at 万 and 亿, and a run of them shrinks to one 零: "1005" grows from 伍元 over 零伍元 to
// 壹仟零伍元.
std::string capital_yuan(std::string_view digits) {
  const auto is_group = [](std::string_view text) {
    return begins_with(text, "万"_gbk) || begins_with(text, "亿"_gbk);
  };
  std::string text;
  for (std::size_t place = 0; place < digits.size(); ++place) {
    const char digit = digits[digits.size() - 1 - place];
    // The string has 15 units, one for each digit that bigwrite lets through as kMostDigits; the
    // two limits must change together.
    const std::string unit = nth_character("元拾佰仟万拾佰仟亿拾佰仟万拾佰"_gbk, place);
    if (digit != '0') {
      text = capital(digit) + unit + text;
    } else if (is_group(unit)) {
      text = unit + text;
    } else if (!is_group(text) && !begins_with(text, "零"_gbk)) {
      text = "零"_gbk + text;
    }
  }
  // When all four digits of the 万 group are zero, 亿 and 万 end up side by side. "100000005" gives
  // 壹亿万零伍元, then 壹亿零零伍元, then 壹亿零伍元, so the double zeros must be merged after the first
  // replacement.
  text = without_final_zeros(replace_all(replace_all(text, "亿万"_gbk, "亿零"_gbk), "零零"_gbk, "零"_gbk));
  // An amount without whole yuan stays empty, so that 0.5 reads 伍角 with no 元 before it.
  return text.empty() || ends_with(text, "元"_gbk) ? text : text + "元"_gbk;
}

std::string capital_fraction(std::string_view digits) {
  std::string text;
  for (std::size_t place = 0; place < digits.size(); ++place) {
    // A zero in the first place is left out, so "05" gives 伍分. Digits after the second place
    // follow without a unit.
    if (digits[place] == '0' && place == 0) continue;
    text += capital(digits[place]);
    if (digits[place] != '0' && place < 2) text += nth_character("角分"_gbk, place);
  }
  return without_final_zeros(text);
}

}  // namespace

std::string lines_to_sum(std::string_view before_caret) {
  const std::string text = replace_all(before_caret, "\n", "");
  // With the LFs gone, an empty line shows as two CRs in a row: "1\r\r2\r3" leaves "2\r3".
  const std::size_t empty_line = text.rfind("\r\r");
  return empty_line == kNotFound ? text : text.substr(empty_line + 2);
}

std::string sent_value_text(std::string_view text, std::string_view value) {
  // Only a blank, a line break or an operator that awaits its operand keeps the value apart from what stands before it.
  // After anything else, a number, a word, a bracket group, a quoted text or a date, the value would run into it and
  // make a term that cannot be evaluated, which would leave both out of the sum.
  constexpr std::string_view kAwaitingOperand = " \t\r\n+-*/^%$=<>#!,(";
  // Takes the whole last character, not its last byte, because the second byte of a Chinese
  // character can have the code of an operator such as ^.
  const std::string_view last = text.empty() ? text : text.substr(char_start(text, text.size() - 1));
  const bool joins = last.size() > 1 || (last.size() == 1 && kAwaitingOperand.find(last) == kNotFound);
  return (joins ? kCrLf : "") + std::string(trim(value));
}

std::string Calculation::type_caption() const {
  if (!result) return "结果非法无效"_gbk;
  switch (result->type()) {
    case ValueType::Number:
      return "结果为数字型"_gbk;
    case ValueType::Text:
      return "结果为字符型"_gbk;
    case ValueType::Date:
      return "结果为日期型"_gbk;
    case ValueType::Logical:
      return "结果为逻辑型"_gbk;
    case ValueType::DateTime:
      return "结果为时间型"_gbk;
  }
  return {};
}

std::string Calculation::result_text(int decimals) const {
  constexpr int kResultWidth = 20;
  if (!result) return {};
  if (!result->is_number()) return result->display_text();
  // As ltrim(str(number, 20, decimals)) has it, except that a whole part too long for that is shown whole, not as
  // stars that would hide the answer.
  const Decimal& number = result->number();
  const std::optional<std::string> fixed = number.fixed_text(kResultWidth, decimals);
  return fixed ? std::string(trim_left(*fixed)) : number.text(decimals);
}

std::string Calculation::terms_caption() const { return "共"_gbk + std::to_string(terms) + "个数字相加"_gbk; }

Calculation calculate(Context& context, std::string_view text) {
  const Terms terms = tranaandpofcomputenumber(context, text);
  // The count is kept even when the expression cannot be evaluated; result is then empty and
  // type_caption reports it as invalid.
  return {terms.count, context.interpreter.try_evaluate(terms.expression)};
}

std::string selection_summary(Context& context, std::string_view selection, std::size_t terms) {
  constexpr std::size_t kLongestSummary = 240;
  std::string summary = "共"_gbk + std::to_string(counted_lines(selection)) + "行"_gbk;
  if (terms > 0) {
    summary += std::to_string(terms) + "个数字相加，所选"_gbk + std::to_string(char_count(selection)) +
               "个字符，包含+-号的纯数字之和为"_gbk + sum_of_plain_numbers(context, selection).text() + ",共"_gbk;
  }
  summary += std::to_string(selection.size()) + "个字节,asc码列表:"_gbk + byte_list(selection);
  return std::string(cut(summary, kLongestSummary));
}

std::vector<FunctionHelp> calculator_functions(Context& context) {
  std::vector<FunctionHelp> functions;
  formimportlistfunction(functions, StringListRow::LeftOut);
  if (context.sdffilename.empty()) return functions;
  for (const CustomFunctionHelp& custom : extractsdffilefunction(context, context.sdffilename)) {
    // The search covers custom functions already added too, so a repeated head is listed once, and
    // a built-in function wins over a custom one of the same signature.
    const bool listed = std::ranges::count(functions, custom.head, &FunctionHelp::signature) > 0;
    if (!listed) functions.push_back({custom.head, custom.help});
  }
  return functions;
}

std::optional<std::string> bigwrite(std::string_view text) {
  constexpr std::size_t kMostDigits = 15;
  const std::optional<Decimal> number = Decimal::parse(text);
  if (!number || !number->finite()) return std::nullopt;
  if (number->is_zero()) return "零元"_gbk;

  // The sign is taken off first because capital accepts digits only; it comes back as 负 in front.
  // "-20.05" gives 负贰拾元伍分.
  const std::string digits = number->abs().text();
  const std::vector<std::string_view> halves = split(digits, ".");
  if (halves[0].size() > kMostDigits) return std::nullopt;
  return (number->is_negative() ? "负"_gbk : "") + capital_yuan(halves[0]) +
         capital_fraction(halves.size() > 1 ? halves[1] : "");
}

}  // namespace quarn

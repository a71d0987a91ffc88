#include "definitions/builder/text_checks.h"

#include "core/host.h"
#include "core/settings/history.h"
#include "core/text/lists.h"
#include "core/text/literals.h"
#include "core/text/scanning.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

std::string normalised(const BuilderRequest& request, std::string_view box_text) {
  std::string text = sstrtran(trim(box_text), ">> (", ">>(");
  text = replace_all(replace_all(text, kCrLf, "\r"), "\n", "\r");
  std::erase_if(text, [](unsigned char byte) { return byte < ' ' && byte != '\t' && byte != '\r'; });
  text.erase(text.find_last_not_of("\r\t, ") + 1);
  return request.lines_are_items() ? seperatetextwith(text, ",", "\r") : text;
}

// Help entries write an optional argument as "[,name]".
std::optional<std::string_view> unfilled_argument(std::string_view text) {
  const std::size_t start = find_text(transtringto1(text, "0"), "[,");
  if (start == kNotFound) return std::nullopt;
  const std::size_t end = find_text(text, "]", start);
  return text.substr(start, end == kNotFound ? end : end + 1 - start);
}

// False when the item is refused.
bool check_item(Host& host, std::string_view item) {
  const std::string plain = transtringto1(item);
  const auto count = [&plain](std::string_view sign) { return count_occurrences(plain, sign); };
  if (count("\"") > 0 && count("'") > 0 && count("[") > 0) {
    host.message(leftc120s(item) + "....\n" + "不允许双引号与单引号同时出现,建议将单引号用字符表达式chr(39)代替"_gbk);
    return false;
  }
  const auto warn = [&](const std::string& warning) { host.message(leftc120s(item) + "\n" + warning); };
  if (count("(") != count(")")) warn("左括号的数目和右括号的数目不一样多，其中文件名的括号必须成对出现"_gbk);
  if (count("<<") != count(">>")) warn("<<的数目和>>的数目不一样多"_gbk);
  if (count("[") != count("]")) warn("\"[\"的数目和\"]\"的数目不一样多，其中文件名中的[]必须成对出现"_gbk);
  if (count("\"") % 2 != 0) warn("引号不成对，注意其中文件名中的引号必须成对出现"_gbk);
  return true;
}

}  // namespace

bool is_data_list(BuilderMode mode, std::string_view text) {
  return mode == BuilderMode::RecordSet &&
         (find_any(text, "\t\r") != kNotFound || find_top_level(text, ",") != kNotFound);
}

std::optional<std::string> checked_text(Host& host, const BuilderRequest& request, std::string_view box_text) {
  const std::string text = normalised(request, box_text);
  if (const auto argument = unfilled_argument(text)) {
    host.message("注意，函数参数可选项“"_gbk + std::string(*argument) + "”要么删除，要么设定该参数值(须去掉[])"_gbk);
    return std::nullopt;
  }
  if (is_data_list(request.mode, text)) return text;
  for (const std::string& item : strtodim(replace_all(replace_all(text, "\t", ","), "\r", ","))) {
    if (!check_item(host, item)) return std::nullopt;
  }
  return text;
}

}  // namespace quarn

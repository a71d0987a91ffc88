#include "core/custom_field_text.h"

#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {

std::string valfzbzchr18zdz(std::string_view stored) {
  const std::size_t separator = stored.find('\x02');
  const std::string key_pair(separator == kNotFound ? "" : trim(stored.substr(separator + 1)));
  return custom_field_description(std::string(stored.substr(0, separator)), key_pair);
}

std::string custom_field_description(const std::string& expression, const std::string& key_pair) {
  return "返还的字段表达式:"_gbk + expression + "\n关联字段表达式:"_gbk +
         (key_pair.empty() ? "(默认)"_gbk : key_pair + "    (后者是关联记录集中的字段表达式)"_gbk) + "\n\n";
}

}  // namespace quarn

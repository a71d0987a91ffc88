#include "core/custom_field_text.h"

#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {

std::string valfzbzchr18zdz(std::string_view stored) {
  const std::size_t separator = stored.find('\x02');
  const std::string returned(stored.substr(0, separator));
  const std::string related(separator == kNotFound ? "" : trim(stored.substr(separator + 1)));
  return "返还的字段表达式:"_gbk + returned + "\n关联字段表达式:"_gbk +
         (related.empty() ? "(默认)"_gbk : related + "    (后者是关联记录集中的字段表达式)"_gbk) + "\n\n";
}

}  // namespace quarn

#include "definitions/builder/request.h"

#include "core/text/lists.h"
#include "engine/library/definitions_library.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {

std::string BuilderRequest::window_caption() const {
  if (!caption.empty()) return caption;
  if (mode == BuilderMode::Condition) return "条件表达式"_gbk;
  if (mode == BuilderMode::Formulas) return "格式:字段1=表达式1,字段2=表达式2,...,字段n=表达式n"_gbk;
  if (mode == BuilderMode::FieldList) return "格式:(字段a=)表达式1,(字段b=)表达式2,....,(字段c=)表达式n"_gbk;
  const std::string& record_set = "记录集表达式(或数据文本列表,分隔符可含换行回车符/制表符/逗号)"_gbk;
  return mode == BuilderMode::RecordSet ? record_set : record_set + "或记录集的字段表达式"_gbk;
}

std::string BuilderRequest::defined_name() const {
  return definition.empty() ? computed_field_name(excludefzm) : definition;
}

std::string BuilderRequest::box_text() const {
  if (!is_item_list()) return text;
  const bool line_to_type_into = mode == BuilderMode::FieldList && !text.empty();
  return seperatetextwith(line_to_type_into ? text + "," : text, kCrLf, ",");
}

}  // namespace quarn

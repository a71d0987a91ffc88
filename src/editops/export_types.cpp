#include "editops/export_types.h"

#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

std::string or_any_file(const std::string& filter) { return filter + ";所有文件(*.*):*.*"_gbk; }

ExportDescription table_type(const std::string& version) {
  return {"数据表(.dbf)-"_gbk + version, "dbf", or_any_file("数据表(*.dbf):*.dbf"_gbk), version + "数据表"_gbk,
          ExportExtra::Settings};
}

ExportDescription workbook_type(const std::string& caption, const std::string& log_text) {
  return {caption, "xls", or_any_file("电子表格(*.xls):*.xls"_gbk), log_text};
}

ExportDescription text_type(const std::string& caption, ExportExtra extra) {
  return {caption, "txt", or_any_file("文本文件(*.txt):*.txt"_gbk), "文本文件"_gbk, extra};
}

ExportDescription named_type(const std::string& name) {
  return {name, name, or_any_file(name + "文件:*."_gbk + name), name};
}

}  // namespace

const std::vector<ExportDescription>& export_descriptions() {
  static const std::vector<ExportDescription> descriptions{
      table_type("标准格式"_gbk),
      table_type("dBASE III"),
      table_type("2.x格式"_gbk),
      {.caption = "模板"_gbk, .extra = ExportExtra::Settings},
      workbook_type("电子表格-XLS"_gbk, "excel97-2000"),
      workbook_type("电子表格-xls(5.0/95)"_gbk, "excel5.0/95"),
      workbook_type("电子表格-xls(2.0)"_gbk, "excel2.1工作表"_gbk),
      text_type("文本(.txt)-分隔符为逗号"_gbk, ExportExtra::Quoting),
      text_type("文本(.txt)-分隔符为TAB"_gbk, ExportExtra::Quoting),
      text_type("文本(.txt)-分隔符为空格"_gbk, ExportExtra::Quoting),
      text_type("文本(.txt)-无分隔符"_gbk, ExportExtra::None),
      {"数据交换格式(.dif)"_gbk, "dif", or_any_file("数据交换格式(*.dif):*.dif"_gbk), "数据交换格式"_gbk},
      {.caption = "路径（存入编缉文件及支持文件的副本)"_gbk, .log_text = "文件路径名"_gbk},
      named_type("csv"),
      named_type("mod"),
      named_type("sylk"),
      named_type("wk1"),
      named_type("wks"),
      named_type("wr1"),
      named_type("wrk"),
  };
  return descriptions;
}

const ExportDescription& description_of(ExportType type) { return export_descriptions().at(static_cast<int>(type)); }

std::string with_export_extension(std::string_view target, ExportType type) {
  if (is_blank(target)) return {};
  target = trim(target);
  const std::size_t last = find_last_any(target, "./\\");
  if (last != kNotFound && target[last] == '.') target = target.substr(0, last);
  return std::string(target) + "." + description_of(type).extension;
}

}  // namespace quarn

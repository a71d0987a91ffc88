/*
 * Builds the texts by which an editor describes itself. The caption and the tool tip share
 * current_row_text, so they always name the current row alike. The properties text is gathered as
 * a list of lines and joined at the end; its definitions are found by passing the table's field
 * names to the engine's library.
 */
#include "editor/window_texts.h"

#include "core/files/path_texts.h"
#include "core/settings/settings.h"
#include "core/text/display_text.h"
#include "editor/files/structure_text.h"
#include "engine/analysis/usable_definitions.h"
#include "platform/files/file_system.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

// As in "3):张三"; both texts open the parenthesis themselves.
std::string current_row_text(const Document& document) {
  const Row record = document.current().record;
  // The identifying value comes from the name column if dbfisryb is set and the grid has that
  // column, else from column 0. An unbound column gives an empty value, which leaves only the
  // number.
  const std::optional<std::size_t> name =
      document.kind.dbfisryb ? document.gridexistfieldnumber(document.context().settings.jbxx_recordname)
                             : std::nullopt;
  const std::size_t column = name.value_or(0);
  const std::string value = document.column(column).bound() ? e_s(document.value({record, column})) : "";
  // Row 2 is told as 3, and 0 stands for no current record.
  return std::to_string(record == kNoRow ? 0 : document.current_row() + 1) + "):" + leftc120s(value);
}

std::string table_class(const Document& document) {
  const std::string& element = document.context().settings.jbxx_basiccaption;
  // This test comes first, so a table with both flags set is called a basic one.
  if (document.kind.dbfisryjbxx) return element + "基本元素数据表"_gbk;
  return document.kind.dbfisryb ? element + "扩展元素数据表"_gbk : "非元素数据表"_gbk;
}

}  // namespace

std::string dispeditdbftitle(const Document& document) {
  return dispcap(document.file.editpredbf) + (document.file.fileisreadonly ? "(只读)"_gbk : "") +
         (document.datachanged() ? "*" : "") + "(激活记录:"_gbk + current_row_text(document);
}

std::string window_list_prompt(const Document& document) {
  // The limit counts bytes, and a Chinese character takes two in GBK, so at most 30 of them fit.
  constexpr std::size_t kOriginBytes = 60;
  const DocumentFile& file = document.file;
  const std::string prompt = leftc120s(dispcap(file.editpredbf));
  return file.is_temporary() ? prompt + ":" + std::string(cut(file.fileproperty, kOriginBytes)) : prompt;
}

std::string current_row_tip(const Document& document) { return "当前活动记录("_gbk + current_row_text(document); }

std::string watchwindowproperty(const Document& document) {
  std::vector<std::string> lines = {"本数据窗口的数据来源为:"_gbk, document.file.fileproperty,
                                    "数据表分类:"_gbk + table_class(document)};
  const std::optional<FileInfo> file = document.context().files.info(document.file.editpredbf);
  // The time is left out for a temporary table, and also when the file's details cannot be had.
  if (file && !document.file.is_temporary()) {
    lines.push_back("最后修改时间:"_gbk + replace_all(file->modified.text(), " ", "-"));
  }

  // An empty list drops its heading too, so no heading stands alone.
  const auto add_list = [&lines](const std::string& heading, const std::string& list) {
    if (!list.empty()) lines.push_back(heading + "\n" + list);
  };
  const std::vector<Field> fields = document.table().fields();
  // The same names serve the count, the field list and both searches for usable definitions.
  FieldNames names;
  for (const Field& field : fields) names.push_back(field.name);
  Engine& engine = document.engine();
  add_list("当前数据表的字段有"_gbk + std::to_string(names.size()) + "个:"_gbk, join(names, ","));
  add_list("其字段及结构如下:"_gbk, structure_text(fields));
  add_list("扩展字段有:"_gbk, join(extractfz(engine.definitions(), engine.host(), names), ","));
  add_list("可供使用的条件有:"_gbk, join(extracttj(engine.definitions(), names), ","));
  return join(lines, "\n");
}

}  // namespace quarn

#include "definitions/builder/picked_tables.h"

#include <filesystem>

#include "core/host.h"
#include "core/settings/settings.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

bool brackets_pair_up(std::string_view name) {
  return count_occurrences(name, "(") == count_occurrences(name, ")") &&
         count_occurrences(name, "[") == count_occurrences(name, "]");
}

bool signs_pair_up(std::string_view name) { return brackets_pair_up(name) && count_occurrences(name, "'") % 2 == 0; }

bool changes_expression(std::string_view name) {
  return contains(name, "<<") || contains(name, ">>") || find_any(name, "\"?") != kNotFound;
}

Path as_written(const Context& context, const BuilderRequest& request, const Path& file) {
  const Path& data_folder = context.settings.jbxx_dir;
  if (!request.relative_paths || data_folder.empty()) return file;
  const Path relative =
      Path::from_native(std::filesystem::path(file.native()).lexically_relative(data_folder.native()));
  const std::string name = relative.text();
  // Such a name would read as a temporary table, an operator or a named record set, or lose its blank.
  const bool misleading = find_any(name, "~!%$*#:@ ") == 0 || name.starts_with("记录集."_gbk);
  return name.empty() || misleading ? file : relative;
}

std::string operand_for(const Path& file) { return "<<" + TableStore::name_of(file) + ">>"; }

std::string one_table_text(Host& host, const Path& file) {
  if (signs_pair_up(file.name()) && signs_pair_up(file.parent().text()) && !changes_expression(file.text())) {
    return operand_for(file);
  }
  host.message(file.text() + "\n" + "文件名非法提示：文件名中小括号(),方括号[],单引号'必须成对出现"_gbk);
  return {};
}

std::vector<std::string> operands_for(Context& context, const BuilderRequest& request, std::span<const Path> files) {
  const std::string folder = files.front().parent().text();
  if (!brackets_pair_up(folder)) {
    context.host.message(folder + "\n" + "文件夹目录名非法提示：小括号()方括号[]必须成对出现"_gbk);
  }
  std::vector<std::string> operands;
  for (const Path& file : files) {
    const Path written = as_written(context, request, file);
    const bool refused = changes_expression(written.text());
    if (refused || !brackets_pair_up(file.name())) {
      context.host.message(file.name() + "\n" + "文件名非法提示：文件名中小括号(),方括号[]必须成对出现"_gbk);
    }
    if (!refused) operands.push_back(operand_for(written));
  }
  return operands;
}

}  // namespace

std::string picked_tables_text(Context& context, const BuilderRequest& request, std::span<const Path> files) {
  if (files.empty()) return {};
  if (files.size() == 1) return one_table_text(context.host, as_written(context, request, files.front()));

  const Question how{.text = "是：仅形成记录集累加   否：形成元素汇总记录集列表用于多行公式列表录入 "_gbk,
                     .buttons = Buttons::YesNoCancel};
  const Answer as_sum = request.is_item_list() ? context.host.ask(how) : Answer::Yes;
  if (as_sum == Answer::Cancel) return {};
  const std::vector<std::string> operands = operands_for(context, request, files);
  if (as_sum == Answer::Yes) return join(operands, "+");

  const std::string& key = context.settings.jbxx_key;
  std::string lines;
  for (const std::string& operand : operands) lines += "<<$" + operand + (key.empty() ? "" : "," + key) + ">>." + kCrLf;
  return lines;
}

std::string open_table_name(const Context& context, const Path& table) {
  return TableStore::name_of(context.tables.is_temporary(table) ? Path::from_native(table.native_name()) : table);
}

}  // namespace quarn

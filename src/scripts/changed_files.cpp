#include "scripts/changed_files.h"

#include <algorithm>
#include <set>

#include "core/context.h"
#include "core/host.h"
#include "core/pack/archive_writer.h"
#include "platform/files/file_operations.h"
#include "platform/table/companions.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"
#include "scripts/script_runner.h"

namespace quarn {
namespace {

using State = ChangedFile::State;

std::optional<std::vector<std::string>> lines_naming_files(Engine& engine, std::string_view script) {
  const std::string prefixes[] = {"设定运行记录文件("_gbk, "数据表名称="_gbk, "清空文件("_gbk,
                                  "扣补来源表="_gbk,       "扣补目的表="_gbk, "输出表名="_gbk,
                                  "输出表名称="_gbk,       "生成文件="_gbk,   "查询_输出文件名="_gbk};
  return mpr_doprogram(engine, script, prefixes);
}

// Empty when the line names none.
std::string_view file_name_in(std::string_view line) {
  std::string_view name = trim_right(line.substr(find_any(line, "(=") + 1));
  if (char_count(name) < 2) return {};
  name.remove_prefix(char_size(name, 0));
  name = name.substr(0, char_start(name, name.size() - 1));
  if (!name.empty() && find_last_any(name, "]'\"") == name.size() - 1) name.remove_suffix(1);
  if (equal_ignoring_case(trim(name), "<S>")) return {};
  name = trim(name.substr(0, find_any(name, ">")));
  if (name.ends_with("(3)")) name.remove_suffix(3);
  return name;
}

std::vector<ChangedFile> files_named_in(Context& context, const std::vector<std::string>& lines) {
  std::vector<ChangedFile> files;
  std::set<Path> listed;
  const auto add = [&](const Path& path, State state) {
    if (listed.insert(path).second) files.push_back({path, state});
  };
  for (const std::string& line : lines) {
    const std::string_view name = file_name_in(line);
    if (name.empty()) continue;
    const Path path = context.tables.locate(name);
    if (!file_exists(context.files, path)) {
      add(path, begins_with(line, "扣补"_gbk) ? State::NotFound : State::New);
    } else if (!listed.contains(path)) {
      add(path, State::Exists);
      for (const Path& companion : existing_companions(context.files, path)) add(companion, State::Exists);
    }
  }
  return files;
}

bool pack(Context& context, const Path& archive, std::vector<std::string> names) {
  const PackResult result = packfztjjlj(context, archive, {.names = std::move(names)});
  const bool complete = result.outcome == ArchiveOutcome::Finished && result.unreadable.empty();
  if (complete) {
    context.host.message("已形成备份文件:"_gbk + archive.text());
  } else {
    context.host.message("未能形成完整的备份文件:"_gbk + archive.text() + "\n" + join(result.unreadable, "\n"),
                         Icon::Warning);
  }
  return complete;
}

}  // namespace

std::string ChangedFile::caption() const {
  if (state == State::Exists) return path.text();
  return (state == State::New ? "新增文件:"_gbk : "未找到文件:"_gbk) + path.text();
}

std::optional<std::vector<ChangedFile>> mpr_backupdbf(Engine& engine, std::string_view script) {
  const auto lines = lines_naming_files(engine, script);
  if (!lines) return std::nullopt;
  return files_named_in(engine.context(), *lines);
}

bool mpr_backupdbf(Engine& engine, std::string_view script, const Path& archive) {
  Context& context = engine.context();
  const auto lines = lines_naming_files(engine, script);
  if (!lines) return false;
  std::vector<std::string> names;
  for (const ChangedFile& file : files_named_in(context, *lines)) {
    if (file.state == State::Exists) names.push_back(file.path.text());
  }
  if (!names.empty()) return pack(context, archive.with_default_extension("hmxbkf"), std::move(names));
  context.host.message(lines->empty() ? "没发现所需要修改的文件"_gbk : "未发现将被修改的文件"_gbk);
  return false;
}

}  // namespace quarn

#include "scripts/changed_files.h"

#include <algorithm>
#include <set>
#include <unordered_set>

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

// The files of the lines that name one, each once, as the detection finds them.
class NamedFiles {
 public:
  explicit NamedFiles(Context& context) : context_(context) {}

  // A loop may give one line many times: it is looked up once.
  void add_line(std::string_view line) {
    ++lines_;
    if (!seen_lines_.emplace(line).second) return;
    const std::string_view name = file_name_in(line);
    if (name.empty()) return;
    const Path path = context_.tables.locate(name);
    if (!file_exists(context_.files, path)) {
      add(path, begins_with(line, "扣补"_gbk) ? State::NotFound : State::New);
    } else if (!listed_.contains(path)) {
      add(path, State::Exists);
      for (const Path& companion : existing_companions(context_.files, path)) add(companion, State::Exists);
    }
  }

  std::size_t line_count() const { return lines_; }
  std::vector<ChangedFile>& files() { return files_; }

 private:
  void add(const Path& path, State state) {
    if (listed_.insert(path).second) files_.push_back({path, state});
  }

  Context& context_;
  std::size_t lines_ = 0;
  std::unordered_set<std::string> seen_lines_;
  std::set<Path> listed_;
  std::vector<ChangedFile> files_;
};

std::optional<NamedFiles> files_named_in(Engine& engine, std::string_view script) {
  const std::string prefixes[] = {"设定运行记录文件("_gbk, "数据表名称="_gbk, "清空文件("_gbk,
                                  "扣补来源表="_gbk,       "扣补目的表="_gbk, "输出表名="_gbk,
                                  "输出表名称="_gbk,       "生成文件="_gbk,   "查询_输出文件名="_gbk};
  NamedFiles files(engine.context());
  if (!mpr_doprogram(engine, script, prefixes, [&](std::string_view line) { files.add_line(line); })) {
    return std::nullopt;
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
  std::optional<NamedFiles> named = files_named_in(engine, script);
  if (!named) return std::nullopt;
  return std::move(named->files());
}

bool mpr_backupdbf(Engine& engine, std::string_view script, const Path& archive) {
  Context& context = engine.context();
  std::optional<NamedFiles> named = files_named_in(engine, script);
  if (!named) return false;
  std::vector<std::string> names;
  for (const ChangedFile& file : named->files()) {
    if (file.state == State::Exists) names.push_back(file.path.text());
  }
  if (!names.empty()) return pack(context, archive.with_default_extension("hmxbkf"), std::move(names));
  context.host.message(named->line_count() == 0 ? "没发现所需要修改的文件"_gbk : "未发现将被修改的文件"_gbk);
  return false;
}

}  // namespace quarn

/*
 * Works out which files a script would change or read, so that they can be listed or backed up
 * beforehand. mpr_doprogram goes through the script and hands over the lines that begin with given
 * prefixes. NamedFiles turns the lines that name an output into changed files, and ReachedFiles
 * collects record sets and file statements from the others. The file statements are resolved after
 * the last line, because their masks may match files that the script itself is going to make. Both
 * forms of mpr_backupdbf need the changed files alone; files_of_run gathers everything in one
 * pass.
 */
#include "scripts/changed_files.h"

#include <algorithm>
#include <set>
#include <unordered_set>

#include "core/context.h"
#include "core/host.h"
#include "core/pack/archive_writer.h"
#include "platform/files/file_operations.h"
#include "platform/files/walk.h"
#include "platform/table/companions.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"
#include "scripts/commands/file_operation.h"
#include "scripts/editing/script_texts.h"
#include "scripts/format/named_constants.h"
#include "scripts/script_runner.h"
#include "scripts/translator/translator.h"

namespace quarn {
namespace {

using State = ChangedFile::State;

// Empty when the line names none.
std::string_view file_name_in(std::string_view line) {
  // Traced for 清空文件("x.dbf"): what follows the parenthesis is "x.dbf") with its opening quote.
  // Dropping the first and the last character leaves x.dbf", and the quote goes next. With a key
  // and [x.dbf] behind it, the two brackets are what is dropped.
  std::string_view name = trim_right(line.substr(find_any(line, "(=") + 1));
  if (char_count(name) < 2) return {};
  // Whole characters are removed, as a GBK character can take two bytes.
  name.remove_prefix(char_size(name, 0));
  name = name.substr(0, char_start(name, name.size() - 1));
  if (!name.empty() && find_last_any(name, "]'\"") == name.size() - 1) name.remove_suffix(1);
  // Output to the screen names no file. This must be tested before the cut at ">", which would
  // turn "<S>" into "<S".
  if (equal_ignoring_case(trim(name), "<S>")) return {};
  // Drops a sheet or an accessory mark: "x.xls>a" becomes "x.xls", and "x.dbf(3)>+" becomes
  // "x.dbf(3)", which then loses its "(3)".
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
    // Counts repeated lines and those without a file name too, so a count of 0 means that no line
    // was handed over.
    ++lines_;
    if (!seen_lines_.emplace(line).second) return;
    const std::string_view name = file_name_in(line);
    if (name.empty()) return;
    const Path path = context_.tables.locate(name);
    if (!file_exists(context_.files, path)) {
      // The tables of a 扣补 statement have to exist already, so a missing one is reported as not
      // found. Elsewhere a missing file is one that the run will create.
      add(path, begins_with(line, "扣补"_gbk) ? State::NotFound : State::New);
    } else if (!listed_.contains(path)) {
      add(path, State::Exists);
      // The companions of a table change along with it, so they are listed as well.
      for (const Path& companion : existing_companions(context_.files, path)) add(companion, State::Exists);
    }
  }

  std::size_t line_count() const { return lines_; }
  // Not const, so that the callers can move the list out.
  std::vector<ChangedFile>& files() { return files_; }

 private:
  void add(const Path& path, State state) {
    // The first state recorded for a path stays.
    if (listed_.insert(path).second) files_.push_back({path, state});
  }

  Context& context_;
  std::size_t lines_ = 0;
  std::unordered_set<std::string> seen_lines_;
  std::set<Path> listed_;
  std::vector<ChangedFile> files_;
};

// These prefixes select the lines to detect, and in files_of_run they also decide which collector
// gets a line.
const std::vector<std::string>& changing_prefixes() {
  static const std::vector<std::string> prefixes = {"设定运行记录文件("_gbk, "数据表名称="_gbk, "清空文件("_gbk,
                                                    "扣补来源表="_gbk,       "扣补目的表="_gbk, "输出表名="_gbk,
                                                    "输出表名称="_gbk,       "生成文件="_gbk,   "查询_输出文件名="_gbk};
  return prefixes;
}

// Gives nothing when the script could not be gone through, and drops what had been found until
// then.
std::optional<NamedFiles> files_named_in(Engine& engine, std::string_view script) {
  NamedFiles files(engine.context());
  if (!mpr_doprogram(engine, script, changing_prefixes(), [&](std::string_view line) { files.add_line(line); })) {
    return std::nullopt;
  }
  return files;
}

// The keys whose values hold the record sets that statements read.
const std::vector<std::string>& reading_prefixes() {
  static const std::vector<std::string> prefixes = {
      "欲追加的记录集="_gbk, "公式列表="_gbk,           "计算范围="_gbk, "计算公式="_gbk,       "扣补目的表范围="_gbk,
      "扣补来源表范围="_gbk, "扣补构成字段表达式="_gbk, "记录集="_gbk,   "输出字段表达式="_gbk, "查询_记录集="_gbk};
  return prefixes;
}

const std::string& kSourceKey = "源文件名="_gbk;
const std::string& kActionKey = "操作方式="_gbk;
const std::string& kTargetKey = "目标文件名="_gbk;

// Accepts the name of an action or its number as text. If the numbering starts at 1, the third
// name and "3" mean the same. Text that matches neither counts as Copy.
FileAction action_named(std::string_view text) {
  const NamedChoices& choices = named_choices(ChoiceOf::FileAction);
  for (std::size_t at = 0; at < choices.names.size(); ++at) {
    if (text == choices.names[at] || text == std::to_string(choices.first + at))
      return static_cast<FileAction>(choices.first + at);
  }
  return FileAction::Copy;
}

// What the lines beyond the changed files name, as the detection finds them.
class ReachedFiles {
 public:
  explicit ReachedFiles(Context& context) : context_(context) {}

  // A file statement is spread over several lines. The source line opens it, as a copy without a
  // target, and the action and target lines complete the latest one; they are ignored while there
  // is none.
  void add_line(std::string_view line) {
    if (begins_with(line, kSourceKey)) {
      statements_.push_back({std::string(trim(value_behind_key(line, kSourceKey))), FileAction::Copy, ""});
    } else if (begins_with(line, kActionKey)) {
      if (!statements_.empty()) statements_.back().action = action_named(trim(line.substr(kActionKey.size())));
    } else if (begins_with(line, kTargetKey)) {
      if (!statements_.empty()) statements_.back().target = trim(value_behind_key(line, kTargetKey));
    } else {
      for (const std::string& name : innermost_sets(line)) add_table(name);
    }
  }

  // The files that the file statements reach, those that the run will make among them.
  void add_file_statements(const std::vector<ChangedFile>& made, std::vector<Path>& written) {
    for (const FileStatement& statement : statements_) {
      if (statement.source.empty()) continue;
      const Path pattern = Path::from_text(statement.source);
      // A source that is a folder is passed over.
      if (folder_exists(context_.files, pattern)) continue;
      std::vector<Path> sources;
      for (const FileInfo& file : find_files(context_.files, pattern)) sources.push_back(file.path);
      const Path folder = context_.files.locate(pattern).parent();
      // Files that the run has yet to make cannot be found on disk, so the changed files are
      // matched against the folder and the mask by hand. One that exists already may come up
      // twice, which add_read filters out, but written can then hold a path more than once.
      for (const ChangedFile& file : made) {
        if (file.path.parent() == folder && matches_mask(pattern.name(), file.path.name()))
          sources.push_back(file.path);
      }
      for (const Path& source : sources) add_source(source, statement, written);
    }
  }

  std::vector<Path>& tables() { return read_; }

 private:
  void add_table(std::string_view name) {
    name = trim(name);
    // Skips names that begin with "*" or "~" or contain "?" or "记录集.", which are not looked up as
    // table files.
    if (name.empty() || name.starts_with('*') || name.starts_with('~') || contains(name, "?") ||
        contains(name, "记录集."_gbk))
      return;
    add_read(context_.tables.locate(name));
  }

  void add_read(const Path& path) {
    // Keeps existing files, each once and in the order in which they were found.
    if (file_exists(context_.files, path) && std::ranges::find(read_, path) == read_.end()) read_.push_back(path);
  }

  void add_source(const Path& source, const FileStatement& statement, std::vector<Path>& written) {
    add_read(source);
    // Anything but a copy also changes or removes the source.
    if (statement.action != FileAction::Copy) written.push_back(source);
    // A deletion has no target, and without a target text there is no further path to record.
    if (statement.action == FileAction::Delete || statement.target.empty()) return;
    const std::string target = fileoperate_target(source.name(), statement);
    written.push_back(context_.files.locate(Path::from_text(target)));
  }

  Context& context_;
  std::vector<FileStatement> statements_;
  std::vector<Path> read_;
};

bool pack(Context& context, const Path& archive, std::vector<std::string> names) {
  const PackResult result = packfztjjlj(context, archive, {.names = std::move(names)});
  // An archive that was finished but had to leave out unreadable files still counts as incomplete;
  // the warning lists them.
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

std::optional<RunFiles> files_of_run(Engine& engine, std::string_view script) {
  Context& context = engine.context();
  std::vector<std::string> prefixes = changing_prefixes();
  prefixes.insert(prefixes.end(), reading_prefixes().begin(), reading_prefixes().end());
  prefixes.insert(prefixes.end(), {kSourceKey, kActionKey, kTargetKey});
  NamedFiles changed(context);
  ReachedFiles reached(context);
  const auto take = [&](std::string_view line) {
    // The "=" in the prefixes keeps similar keys apart: "扣补来源表=" is a changed table, while
    // "扣补来源表范围=" goes to the record sets.
    if (is_detected(line, changing_prefixes())) {
      changed.add_line(line);
    } else {
      reached.add_line(line);
    }
  };
  if (!mpr_doprogram(engine, script, prefixes, take)) return std::nullopt;
  // The order matters: the file statements need the finished list of changed files, and they still
  // add to the tables read, which are therefore moved out last.
  RunFiles files{.changed = std::move(changed.files())};
  reached.add_file_statements(files.changed, files.written);
  files.read = std::move(reached.tables());
  return files;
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
    // Files that are new or not found have nothing to back up.
    if (file.state == State::Exists) names.push_back(file.path.text());
  }
  if (!names.empty()) return pack(context, archive.with_default_extension("hmxbkf"), std::move(names));
  // Tells a script without any changing statement from one whose statements name no existing file.
  // Both return false, as no archive was made.
  context.host.message(named->line_count() == 0 ? "没发现所需要修改的文件"_gbk : "未发现将被修改的文件"_gbk);
  return false;
}

}  // namespace quarn

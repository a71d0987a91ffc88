/*
 * Sorts out what a piece of text means and passes it to the service that opens it. openafile sends
 * a record-set expression straight on; otherwise files_meant turns the text into files, asking the
 * user if need be, and opener_of picks the opener for each. Tables are collected and opened last,
 * because several of them may be joined into one record set. openafile22 prepares the first line
 * of a longer text, climbs to an existing folder when the path is missing, and then goes through
 * openafile.
 */
#include "ui/core/open_dispatch.h"

#include <ranges>

#include "core/files/file_tests.h"
#include "core/host.h"
#include "core/screen_log.h"
#include "core/settings/recent.h"
#include "core/settings/settings.h"
#include "platform/files/file_system.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "ui/core/file_dialogs.h"

namespace quarn {
namespace {

enum class Opener { Table, Query, Script, Desktop };

constexpr std::pair<std::string_view, Opener> kOpeners[] = {
    {"dbf", Opener::Table},  {"del", Opener::Table},  {"ry", Opener::Table},      {"inq", Opener::Query},
    {"txt", Opener::Script}, {"prg", Opener::Script}, {"sdfprg", Opener::Script},
};

// A listed extension decides by itself; the table store is asked to probe the file when none
// matches, and what it does not recognise is left to the desktop.
Opener opener_of(Context& context, const Path& file) {
  for (const auto& [extension, opener] : kOpeners) {
    if (file.has_extension(extension)) return opener;
  }
  return context.tables.probe(file) ? Opener::Table : Opener::Desktop;
}

// An empty path counts as Nothing without being tested.
PathKind kind_of(Context& context, const Path& path) {
  return path.empty() ? PathKind::Nothing : testfiletype(context, path.text());
}

std::vector<Path> ask_for_files(Context& context, bool all_files_first) {
  const std::string& all = "所有文件(*.*):*.*"_gbk;
  const std::string& known =
      "文件(*.dbf,*.del,*.ry,*.prg,*.txt,*.inq):*.dbf,*.del,*.ry,*.prg,*.txt,*.inq;数据表(*.dbf):*.dbf;基本元素数据表(*.ry):*.ry;基本元素删除表(*.del):*.del;程序脚本(*.prg):*.prg;文本(*.txt):*.txt;查询(*.inq):*.inq"_gbk;
  return predirgetfiles(context, all_files_first ? all + ";" + known : known + ";" + all, "打开文件"_gbk);
}

std::vector<Path> files_meant(Context& context, const Path& path, bool all_files_first) {
  if (path.empty()) return ask_for_files(context, all_files_first);
  if (kind_of(context, path) == PathKind::Folder) {
    // The folder is stored as the previous directory before the dialog opens, which makes it the
    // starting place.
    context.settings.jbxx_predir = context.files.locate(path);
    return ask_for_files(context, all_files_first);
  }
  // The name with the default extension goes first: if both "stock.dbf" and "stock" exist, "stock"
  // opens the table. If neither is a file, the user is asked.
  for (const Path& candidate : {path.with_default_extension("dbf"), path}) {
    if (kind_of(context, candidate) != PathKind::File) continue;
    const Path file = context.files.locate(candidate);
    mhrefresh(context, file.parent().text(), HistoryKind::Folders);
    return {file};
  }
  return ask_for_files(context, all_files_first);
}

void open_with_desktop(Context& context, const Path& file, bool allowed) {
  if (!allowed) {
    context.host.message("本程序暂不支持右键自动打开该类后缀"_gbk + upper(file.extension()) + "文件:"_gbk +
                         file.text());
    return;
  }
  context.host.open_with_desktop(file);
  log_event(context, ":操作系统打开文件:"_gbk + file.text());
  recordhasopenedfile(context, file);
}

void open_tables(Shell& shell, const std::vector<Path>& tables) {
  if (tables.size() > 1 && shell.context.host.ask({.text = "这多个数据表文件是否形成记录集?"_gbk}) == Answer::Yes) {
    std::vector<std::string> operands;
    // Two tables named a and b give the expression <<#<<a>>+<<b>>>>.
    for (const Path& table : tables) operands.push_back("<<" + TableStore::name_of(table) + ">>");
    shell.services.open_record_set("<<#" + join(operands, "+") + ">>");
    return;
  }
  // Goes backwards, so the first table of the list is opened last.
  for (const Path& table : tables | std::views::reverse) shell.services.open_table(table);
}

// Empty when no part of the path exists.
Path nearest_existing(Context& context, Path path) {
  while (!path.empty() && kind_of(context, path) == PathKind::Nothing) {
    // A root can be its own parent; turning it into an empty path ends the loop when even the root
    // does not exist.
    path = path.parent() == path ? Path() : path.parent();
  }
  return path;
}

}  // namespace

void openafile(Shell& shell, std::string_view what, OpenOptions options) {
  if (what.starts_with("<<")) return shell.services.open_record_set(what);

  Context& context = shell.context;
  std::vector<Path> tables;
  for (const Path& file : files_meant(context, Path::from_text(trim(what)), options.all_files_first)) {
    // Names that come from the dialog have not been tested yet. A missing one is reported, and the
    // remaining files are still opened.
    if (kind_of(context, file) != PathKind::File) {
      context.host.message(file.text() + "\n文件不存在"_gbk);
      continue;
    }
    switch (opener_of(context, file)) {
      case Opener::Table:
        tables.push_back(file);
        break;
      case Opener::Query:
        shell.services.openinquire(file);
        break;
      case Opener::Script:
        shell.services.openprogram(file, MissingFile::Report);
        break;
      case Opener::Desktop:
        open_with_desktop(context, file, options.use_desktop);
        break;
    }
  }
  open_tables(shell, tables);
}

void openafile22(Shell& shell, std::string_view text) {
  constexpr std::size_t kShownBytes = 253;
  const std::string_view line = trim(text.substr(0, find_any(text, "\r\n")));
  // The marks may stand anywhere in the line here, whereas openafile looks for them at the start.
  if (contains(line, "<<") || contains(line, ">>")) return shell.services.open_record_set(line);

  Context& context = shell.context;
  Path path = Path::from_text(line);
  if (kind_of(context, path) == PathKind::Nothing) {
    const std::string missing = "不存在此文件(夹)："_gbk + std::string(cut(line, kShownBytes));
    const std::size_t separator = find_any(line, "\\/");
    // "x.dbf" and "data\" have nothing after a separator, so there is no folder above to offer and
    // the message is all. "data\x.dbf" leads to the question.
    if (separator == kNotFound || separator + 1 == line.size()) return context.host.message(missing);
    if (context.host.ask({.text = missing + "\n是否打开其上的目录？"_gbk}) == Answer::No) return;
    path = nearest_existing(context, path);
    if (path.empty()) return context.host.message("无法解析其中的文件夹"_gbk);
  }
  // If path is now a folder, openafile does not open it as such but shows the file dialog there.
  openafile(shell, path.text(), {.all_files_first = true});
}

}  // namespace quarn

/*
 * Composes the text that describes one search row. found_file_details looks the path up again, as
 * the row may be out of date, and then branches: a folder gets its direct contents, a table that
 * no editor holds gets its record count, times and fields, and anything else gets its times alone.
 * The excerpt and the occurrences of the searched words follow for files. The helpers return
 * finished text blocks, so their order in the concatenations is the order on screen.
 */
#include "toolbox/search/file_details.h"

#include <algorithm>

#include "core/files/file_search.h"
#include "core/files/folder_listing.h"
#include "core/files/path_texts.h"
#include "core/host.h"
#include "core/settings/settings.h"
#include "core/tables/table_access.h"
#include "core/tables/table_files.h"
#include "core/tables/temp_names.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"
#include "queries/deduction_summary.h"

namespace quarn {
namespace {

std::string name_block(const std::string& heading, const std::vector<std::string>& names) {
  return names.empty() ? "" : heading + kCrLf + join(names, kCrLf) + kCrLf;
}

std::string folder_details(Context& context, const std::string& path) {
  std::vector<std::string> folders;
  std::vector<std::string> files;
  for (const ListedEntry& entry : readdirfile(context, folder_text(Path::from_text(path)), ListingDepth::OneLevel)) {
    (entry.info.is_folder() ? folders : files).push_back(entry.info.path.name());
  }
  const std::string gap = kCrLf + kCrLf;
  return "文件目录:"_gbk + path + kCrLf + "共含"_gbk + std::to_string(folders.size()) + "个目录，"_gbk +
         std::to_string(files.size()) + "个文件"_gbk + gap + name_block("[所含目录列表如下:]"_gbk, folders) + gap +
         name_block("[所含文件列表如下:]"_gbk, files);
}

std::string time_lines(const Settings& settings, const FoundFile& row, const FileInfo& file) {
  // A file in the history shows when this program opened it, and its modification time comes from
  // the fresh FileInfo. The row's time would not do there, since recent_files fills it with the
  // time of opening.
  const auto opened = std::ranges::find(settings.jb_openedfile, file.path, &OpenedFile::path);
  if (opened == settings.jb_openedfile.end()) {
    return "最后修改时间:"_gbk + row.time.text() + kCrLf + "文件长度"_gbk + std::to_string(row.length) + kCrLf;
  }
  return "通过本系统访问时间:"_gbk + opened->opened.text() + kCrLf + "最后修改时间:"_gbk + file.modified.text() + kCrLf;
}

std::string field_lines(const Table& table) {
  std::string lines;
  int number = 0;
  for (const Field& field : table.fields()) {
    lines += pad_left(std::to_string(++number), 3) + ":" + field.name + " " + static_cast<char>(field.type) + "(" +
             std::to_string(field.width);
    // A number field shows its decimals even when they are 0, as in (12,0); other types show them
    // only when they are not.
    if (field.type == FieldType::Number || field.decimals != 0) lines += "," + std::to_string(field.decimals);
    lines += ")" + kCrLf;
  }
  return lines;
}

std::string table_details(Context& context, const Table& table, const Path& file, const std::string& times) {
  return "共有记录"_gbk + std::to_string(table.row_count()) + "个"_gbk + kCrLf + times + "文件类型:"_gbk +
         dbffiletype(context, file) + kCrLf + "字段列表如下:"_gbk + kCrLf + field_lines(table) +
         sumdeduct0(context, table, "");
}

std::string occurrences(Context& context, const ReadableTable& readable, const Path& file, std::string_view words) {
  // The search needs a path. A table held by an editor is therefore stored as a temporary table
  // first, and that one is searched in place of the file.
  const Path searched = readable.editor ? context.tables.locate(store_temp_table(context, readable.table)) : file;
  const std::string found = search_char_all(context, words, searched);
  if (found.empty()) return "";
  return kCrLf + kCrLf + "[包含“"_gbk + std::string(words) + "”详细最近内容]"_gbk + kCrLf + found;
}

}  // namespace

std::optional<std::string> found_file_details(Context& context, const SearchList& list, std::size_t position,
                                              std::string_view words) {
  const FoundFile& row = list.at(position);
  const std::optional<FileInfo> file = context.files.info(Path::from_text(row.path));
  if (!file) {
    context.host.message("文件找不到"_gbk);
    return std::nullopt;
  }
  if (file->is_folder()) return folder_details(context, row.path);

  const std::optional<ReadableTable> readable = checkdbfeditform(context, TableStore::name_of(file->path));
  // An open table only causes this message here; the description goes on, but without the record
  // count and the fields.
  if (readable && readable->editor) context.host.message("该文件正处于被打开的状态"_gbk);
  const std::string times = time_lines(context.settings, row, *file);
  std::string text = row.path + kCrLf;
  text += readable && !readable->editor ? table_details(context, readable->table, file->path, times) : times;
  if (const std::string excerpt = list.excerpt(position); !excerpt.empty()) text += "[简要]"_gbk + excerpt;
  // Applies to open tables as well. Without a content filter or without words there is nothing to
  // look for, and the search is spared.
  if (readable && list.last_filter_was_content() && !words.empty()) {
    text += occurrences(context, *readable, file->path, words);
  }
  return text;
}

}  // namespace quarn

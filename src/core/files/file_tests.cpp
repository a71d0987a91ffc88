#include "core/files/file_tests.h"

#include "core/host.h"
#include "platform/files/file_operations.h"
#include "platform/files/walk.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

bool is_memory_table(Context& context, const Path& path) {
  return context.tables.in_memory(context.files.locate(path));
}

}  // namespace

PathKind testfiletype(Context& context, std::string_view text) {
  if (has_wildcards(text)) return PathKind::Nothing;
  const Path path = Path::from_text(trim_right(text));
  if (folder_exists(context.files, path)) return PathKind::Folder;
  return file_exists(context.files, path) || is_memory_table(context, path) ? PathKind::File : PathKind::Nothing;
}

std::uint64_t filegreatlen(Context& context, const Path& file) {
  context.tables.materialize(context.files.locate(file));
  const auto info = context.files.info(file);
  return info && info->is_file() ? info->size : 0;
}

bool testfilereadonly(Context& context, const Path& file) {
  const auto info = context.files.info(file);
  const bool writable = is_memory_table(context, file) || (info && info->is_file() && !info->read_only());
  return !writable || !context.locks.available(file, Access::Exclusive);
}

std::string cannot_save_text(const Path& file) {
  return "文件:"_gbk + file.text() + "可能该文件正被使用或只读等，无法保存"_gbk;
}

bool testmddirectory(Context& context, const Path& folder) {
  try {
    context.files.create_folders(folder);
    return true;
  } catch (const Error&) {
    context.host.message("无法制造该目录:"_gbk + folder.text());
    return false;
  }
}

std::string cannotopenfileproperty(Context& context, std::string_view kind, const Path& file) {
  const auto info = context.files.info(file);
  const std::string modified = info ? replace_all(info->modified.text(), " ", "-") : "";
  return "作为"_gbk + std::string(kind) + "文件打开失败:"_gbk + "\n" + "此文件的全部路径文件名为:"_gbk + "\n" +
         context.files.locate(file).text() + "\n" + "文件修改时间:"_gbk + modified;
}

Path desktoptempfile(const Context& context) { return context.folders.desktop / "TEMP"; }

Path desktop_output_file(const Context& context, std::string_view extension) {
  return desktoptempfile(context).with_suffix("." + upper(extension));
}

}  // namespace quarn

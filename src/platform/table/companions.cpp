#include "platform/table/companions.h"

#include "platform/files/file_operations.h"
#include "platform/table/table_layout.h"
#include "platform/text/error.h"

namespace quarn {
namespace {

std::string memo_extension(MemoFormat format) { return format == MemoFormat::Fpt ? "fpt" : "dbt"; }

}  // namespace

Path memo_path(const Path& table, MemoFormat format) {
  const std::string extension = memo_extension(format);
  const bool usual_name_is_taken = table.has_extension("del") || table.has_extension(extension);
  return usual_name_is_taken ? table.with_suffix("." + extension) : table.with_extension(extension);
}

std::optional<Path> find_memo_file(FileSystem& files, const Path& table, MemoFormat format) {
  for (const Path& candidate : {memo_path(table, format), table.with_extension(memo_extension(format))}) {
    if (file_exists(files, candidate)) return files.locate(candidate);
  }
  return std::nullopt;
}

Path accessory_path(const Path& table) {
  return table.with_suffix(table.extension().empty() ? "..quarnacc" : ".quarnacc");
}

std::vector<MemoFormat> memo_formats_of(FileSystem& files, const Path& table) {
  if (!file_exists(files, table)) return {};
  try {
    const TableHeader header = read_layout(*files.open_read(table)).header;
    if (!header.has_memos()) return {};
    return {memo_format(header.version())};
  } catch (const Error& error) {
    if (error.code() != ErrorCode::NotATable && error.code() != ErrorCode::DamagedFile) throw;
    return {MemoFormat::Fpt, MemoFormat::Dbt};
  }
}

std::vector<Path> existing_companions(FileSystem& files, const Path& table) {
  std::vector<Path> companions;
  for (const MemoFormat format : memo_formats_of(files, table)) {
    if (const auto memo = find_memo_file(files, table, format)) companions.push_back(*memo);
  }
  if (file_exists(files, accessory_path(table))) companions.push_back(files.locate(accessory_path(table)));
  return companions;
}

}  // namespace quarn

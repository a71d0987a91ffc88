/*
 * Moves whole tables between memory and the files that belong to one path. Reading decodes the
 * layout first, because it tells whether a memo file is needed and of which format, and then hands
 * both files to read_records. write, copy_from and remove gather their changes in a
 * FileSetReplacement and commit it as the last step, while stage_write leaves the commit to its
 * caller. write_accessory deals with a single file and uses no set.
 */
#include "platform/table/table_file.h"

#include <algorithm>

#include "platform/files/file_operations.h"
#include "platform/files/replace.h"
#include "platform/table/companions.h"
#include "platform/table/table_reader.h"
#include "platform/table/table_writer.h"
#include "platform/text/error.h"

namespace quarn {
namespace {

// The readers of bytes do not know the file's name, so it is added to their complaints here.
template <typename Read>
auto naming_file(const Path& path, Read read) {
  try {
    return read();
  } catch (const Error& error) {
    const ErrorCode code = error.code();
    // Only complaints about a file's contents get the path added; other errors pass through
    // unchanged.
    if (code != ErrorCode::NotATable && code != ErrorCode::DamagedFile && code != ErrorCode::BadMemoFile) throw;
    throw Error(code, error.text() + ":" + path.text());
  }
}

}  // namespace

TableFile::TableFile(FileSystem& files, Path path) : files_(files), path_(std::move(path)) {
  recover_file_set(files_, path_);
}

bool TableFile::exists() const { return file_exists(files_, path_); }

TableHeader TableFile::header() const {
  return naming_file(path_, [&] { return read_layout(*files_.open_read(path_)).header; });
}

Table TableFile::read(Row limit) const {
  return naming_file(path_, [&] {
    const auto file = files_.open_read(path_);
    const TableLayout layout = read_layout(*file);
    const auto memo =
        layout.header.has_memos() ? find_memo_file(files_, path_, layout.header.memo_format()) : std::nullopt;
    // This covers a table without memo fields as well as one whose memo file cannot be found.
    if (!memo) return read_records(*file, layout, nullptr, limit);
    // For the first 10 of 100000 records, loading all the memos would be wasted work, so the
    // reader works on the file itself. The temporary that owns it lives until read_records has
    // returned.
    if (limit < layout.header.row_count) return read_records(*file, layout, files_.open_read(*memo).get(), limit);
    // One read of the whole memo file is much quicker than one for each text.
    const std::string memo_bytes = read_file(files_, *memo);
    MemoryReader memos(memo_bytes);
    return read_records(*file, layout, &memos);
  });
}

std::optional<std::string> TableFile::accessory() const {
  if (!file_exists(files_, accessory_path(path_))) return std::nullopt;
  return read_file(files_, accessory_path(path_));
}

std::string TableFile::tail() const {
  // read_layout has refused a file shorter than records_end, so the seek stays within the file.
  const std::uint64_t start = header().records_end();
  const auto file = files_.open_read(path_);
  file->seek(start);
  return file->read(file->remaining());
}

void TableFile::write(const Table& table, TableVersion version, const std::optional<std::string>& accessory) {
  FileSetReplacement set(files_, path_);
  stage_write(set, table, version, accessory);
  set.commit();
}

void TableFile::stage_write(FileSetReplacement& set, const Table& table, TableVersion version,
                            const std::optional<std::string>& accessory) const {
  // Holds one format or none. When it is empty, the encoder gets no memo writer and the old memo
  // file goes.
  std::vector<MemoFormat> formats;
  if (has_memos(table)) formats.push_back(memo_format(version));

  // If the version changes the memo format, the file of the former kind is staged for removal
  // instead of being left beside the new one.
  drop_memo_file(set, formats);
  Writer& file = set.stage(path_);
  encode_table(table, version, file, formats.empty() ? nullptr : &set.stage(memo_path(files_, path_, formats.front())));
  if (accessory) set.stage(accessory_path(path_)).write(*accessory);
}

void TableFile::write_accessory(std::string_view bytes) { write_file(files_, accessory_path(path_), bytes); }

void TableFile::copy_from(const TableFile& source) {
  FileSetReplacement set(files_, path_);
  const auto stage_copy = [&](const Path& from, const Path& to) {
    const auto reader = files_.open_read(from);
    copy_stream(*reader, set.stage(to));
  };

  stage_copy(source.path_, path_);
  std::vector<MemoFormat> formats;
  // The source may have memo files of more than one format; each one found is copied under this
  // table's name.
  for (const MemoFormat format : memo_formats_of(files_, source.path_)) {
    if (const auto memo = find_memo_file(files_, source.path_, format)) {
      stage_copy(*memo, memo_path(files_, path_, format));
      formats.push_back(format);
    }
  }
  // formats now names what was really copied, so a memo file of this table without a counterpart
  // in the source is removed.
  drop_memo_file(set, formats);
  const Path accessory = accessory_path(source.path_);
  if (file_exists(files_, accessory)) stage_copy(accessory, accessory_path(path_));
  set.commit();
}

void TableFile::remove(const Path& successor) {
  const std::optional<FileInfo> info = files_.info(path_);
  // A path that is missing or is not a file is left alone without an error.
  if (!info || !info->is_file()) return;
  FileSetReplacement set(files_, path_);
  set.remove(path_);
  const bool shares_memo_name = !successor.empty() && same_file(files_, memo_path(files_, path_, MemoFormat::Fpt),
                                                                memo_path(files_, successor, MemoFormat::Fpt));
  // The memo file stays when the successor uses the same one, and also when the path is only a
  // link. The accessory file is staged for removal in either case.
  if (!shares_memo_name && !info->is_link) drop_memo_file(set, {});
  set.remove(accessory_path(path_));
  set.commit();
}

// An empty list spares nothing: the memo file of each format that memo_formats_of reports is
// staged for removal.
void TableFile::drop_memo_file(FileSetReplacement& set, const std::vector<MemoFormat>& replaced) const {
  for (const MemoFormat format : memo_formats_of(files_, path_)) {
    if (std::ranges::count(replaced, format) == 0) set.remove(memo_path(files_, path_, format));
  }
}

}  // namespace quarn

/*
 * Converts between member paths as strings and the two forms in which an archive stores them,
 * zero-ended names and file-list tables. Joining and splitting mirror each other and share the two
 * field names, so a path stored by set_listed_path reads back the same except for blanks at its
 * end.
 */
#include "core/pack/archive_list.h"

#include <cstring>

#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

const std::string& head_field() { return "文件名1"_gbk; }
const std::string& rest_field() { return "文件名2"_gbk; }

// Most of a path field is padding, so that is passed over eight bytes at a time.
std::string_view without_padding(std::string_view cell) {
  constexpr std::uint64_t kBlanks = 0x2020202020202020;
  std::size_t end = cell.size();
  // Goes on while at least eight bytes are left. "abc" padded to 254 bytes loses 31 words here,
  // which leaves 6 bytes to trim_right.
  for (std::uint64_t word; end >= sizeof word; end -= sizeof word) {
    std::memcpy(&word, cell.data() + end - sizeof word, sizeof word);
    if (word != kBlanks) break;
  }
  return trim_right(cell.substr(0, end));
}

// Trimmed as a whole, because the first field of a long path may end in a blank that belongs to it.
std::string joined_path(std::string_view head, std::string_view rest) {
  const std::string_view tail = without_padding(rest);
  if (tail.empty()) return std::string(without_padding(head));
  // The head is kept at full width: a blank at its end stands in the middle of the path.
  std::string path(head);
  return path += tail;
}

}  // namespace

ArchiveList ArchiveList::of_file_list(Table file_list) {
  ArchiveList list;
  const Column& head = file_list.column(head_field());
  const Column& rest = file_list.column(rest_field());
  // Stopping at the first deleted record, instead of skipping it, keeps names[row] matched to
  // record row.
  for (Row row = 0; row < file_list.row_count() && !file_list.deleted(row); ++row) {
    list.names.push_back(joined_path(head.cell(row), rest.cell(row)));
  }
  list.file_list = std::move(file_list);
  return list;
}

std::vector<std::string> zero_ended_names(std::string_view text) {
  std::vector<std::string> names;
  // Text after the last zero byte is dropped: "a", a zero and "b" give just "a".
  for (std::size_t end; (end = text.find('\0')) != kNotFound; text.remove_prefix(end + 1)) {
    names.emplace_back(text.substr(0, end));
  }
  return names;
}

bool names_folder(std::string_view member_name) { return ends_with(member_name, "/") || ends_with(member_name, "\\"); }

std::vector<Field> listed_path_fields() {
  return {Field::text(head_field(), kMaxTextWidth), Field::text(rest_field(), kMaxTextWidth)};
}

std::string listed_path(const Table& file_list, Row row) {
  return joined_path(file_list.column(head_field()).cell(row), file_list.column(rest_field()).cell(row));
}

void set_listed_path(Table& file_list, Row row, std::string_view path) {
  constexpr std::size_t kWidth = kMaxTextWidth;
  if (path.size() > 2 * kWidth) throw Error(ErrorCode::TooLarge, "路径太长:"_gbk + std::string(path));
  file_list.set_cell(row, file_list.index_of(head_field()), path.substr(0, kWidth));
  // A path of 300 bytes splits into 254 and 46. For one of 100 the minimum keeps substr from
  // starting past the end, which would throw, and the second field gets an empty text.
  file_list.set_cell(row, file_list.index_of(rest_field()), path.substr(std::min(kWidth, path.size())));
}

ListedPaths::ListedPaths(const Table& file_list, Separators separators) : separators_(separators) {
  const Column& head = file_list.column(head_field());
  const Column& rest = file_list.column(rest_field());
  for (Row row = 0; row < file_list.row_count(); ++row) paths_.add(key_of(joined_path(head.cell(row), rest.cell(row))));
}

bool ListedPaths::wjm12isnewinlistfile(std::string_view path) const { return !paths_.find(key_of(path)); }

std::string ListedPaths::key_of(std::string_view path) const {
  return separators_ == Separators::Either ? replace_all(path, "\\", "/") : std::string(path);
}

}  // namespace quarn

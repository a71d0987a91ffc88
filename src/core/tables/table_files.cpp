/*
 * Does whole-table file work by name and turns most failures into plain answers. Table names are
 * trimmed and resolved to paths, context.tables does the reading, writing, moving and copying, and
 * an Error on the way becomes an empty text or false. fhappenddata differs: it lets its Errors
 * through and builds the enlarged file itself under an exclusive lock, from the old bytes, the new
 * record images and a corrected row count.
 */
#include "core/tables/table_files.h"

#include <functional>
#include <map>

#include "platform/files/file_error.h"
#include "platform/files/file_operations.h"
#include "platform/files/little_endian.h"
#include "platform/files/replace.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr std::size_t kRowCountOffset = 4;
constexpr std::size_t kRowCountSize = 4;

// Only an Error counts as failure; another exception, such as std::bad_alloc, passes through.
// Callers locate their tables inside the action, so that a name that cannot be resolved gives
// false too.
bool succeeds(const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const Error&) {
    return false;
  }
}

Path locate(const Context& context, std::string_view table) { return context.tables.locate(trim(table)); }

std::string record_image(Reader& file, const TableHeader& header, const Value& record) {
  if (record.empty()) return std::string(header.record_size, ' ');
  std::string image;
  if (!record.is_number()) {
    image = record.text();
  } else if (const std::int64_t number = record.number().to_int(); number >= 1 && number <= header.row_count) {
    file.seek(header.header_size + header.record_size * (number - 1));
    image = file.read(header.record_size);
  }
  // A record number outside 1 to row_count leaves the image empty, so it fails here along with
  // stored bytes of the wrong length.
  if (image.size() != header.record_size) throw Error(ErrorCode::BadArgument, "记录号或记录的长度不正确"_gbk);
  return image;
}

// Overwrites the tail of the image and keeps what stands before the digits, without padding them:
// " AB000" with 12 becomes " AB012", but " AB199" with 5 becomes " AB195".
std::string ending_in(std::string image, std::int64_t number) {
  const std::string digits = std::to_string(number);
  // At least the first byte must remain, because in a dbf record it is the deletion mark.
  if (digits.size() >= image.size()) throw Error(ErrorCode::Overflow, "编号超出了记录的长度"_gbk);
  return image.replace(image.size() - digits.size(), digits.size(), digits);
}

}  // namespace

std::string fhreadaccessory(Context& context, std::string_view table) {
  try {
    return context.tables.read_accessory(locate(context, table));
  } catch (const Error&) {
    return "";
  }
}

bool fhwriteaccessory(Context& context, std::string_view table, std::string_view accessory) {
  return succeeds([&] { context.tables.write_accessory(locate(context, table), accessory); });
}

bool renamedbffpt(Context& context, std::string_view from, std::string_view to) {
  return succeeds([&] { context.tables.move(locate(context, from), locate(context, to)); });
}

bool copydbffpt(Context& context, std::string_view from, std::string_view to) {
  return succeeds([&] { context.tables.copy(locate(context, from), locate(context, to)); });
}

std::string table_version_text(std::uint8_t version_byte) {
  static const std::map<std::uint8_t, std::string> texts = {
      {0x00, ""},
      {0x02, "早期格式"_gbk},
      {0x03, "dBASE III/dBASE III PLUS，无备注"_gbk},
      {0x30, "标准格式"_gbk},
      {0x43, "dBASE IV SQL 表文件，无备注"_gbk},
      {0x63, "dBASE IV SQL 系统文件，无备注"_gbk},
      {0x83, "dBASE III/dBASE III PLUS，有备注"_gbk},
      {0x8B, "dBASE IV 有备注"_gbk},
      {0xCB, "dBASE IV SQL 表文件，有备注"_gbk},
      {0xF5, "2.x格式（或更早版本）有备注"_gbk},
      {0xFB, "早期格式"_gbk},
  };
  const auto found = texts.find(version_byte);
  return found == texts.end() ? "其它未知类型"_gbk : found->second;
}

std::string dbffiletype(Context& context, const Path& file) {
  try {
    const Path path = context.files.locate(file);
    // A table in memory has no file whose first byte could be read, so its header answers.
    if (context.tables.in_memory(path)) return table_version_text(context.tables.header(path).version_byte);
    return table_version_text(from_little_endian(read_file_start(context.files, path, 1)));
  } catch (const Error&) {
    return "";
  }
}

void fhappenddata(Context& context, std::string_view table, const Value& record, std::uint32_t count,
                  std::int64_t first_number) {
  if (count == 0) return;
  const Path path = locate(context, table);
  context.tables.materialize(path);
  const FileLock lock = context.locks.acquire(path, Access::Exclusive);
  const TableHeader header = context.tables.header(path);
  // The new total has to stay below kNoRow, which stands for no row. Comparing with a difference
  // avoids a 32-bit sum that could wrap round to a small number.
  if (count >= kNoRow - header.row_count) throw Error(ErrorCode::TooLarge, "记录太多"_gbk);

  const auto file = context.files.open_read(path);
  const std::string old_records = file->read(header.records_end());
  if (old_records.size() < header.records_end()) throw file_error(ErrorCode::DamagedFile, path);
  const std::string image = record_image(*file, header, record);
  replace_file(context.files, path, [&](Writer& out) {
    out.write(old_records);
    for (std::uint32_t i = 0; i < count; ++i) {
      // The image is made afresh for each number, so digits of one record do not linger in the
      // next.
      out.write(first_number == 0 ? image : ending_in(image, (Decimal(first_number) + i).to_int()));
    }
    // old_records begins with the old header, whose row count would leave the new records out.
    out.write_at(kRowCountOffset, to_little_endian(header.row_count + count, kRowCountSize));
  });
}

}  // namespace quarn

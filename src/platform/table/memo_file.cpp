/*
 * Reads and writes memo texts in three layouts: .fpt, and the older and newer .dbt. A reader turns
 * a cell into a block number, seeks to that block, and keeps each text it has read, so cells with
 * the same block share one string. A writer puts its header down first, appends each text at a
 * block boundary and hands back the cell that points to it. finish belongs after the last text,
 * because it records the next free block in the header.
 */
#include "platform/table/memo_file.h"

#include <algorithm>
#include <charconv>

#include "platform/files/little_endian.h"
#include "platform/files/stream.h"
#include "platform/table/table_layout.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr std::size_t kFileHeaderSize = 512;
constexpr std::size_t kFptBlockSize = 64;
constexpr std::size_t kFptBlockSizeAt = 6;
constexpr std::size_t kDbtBlockSize = 512;
constexpr std::size_t kDbtBlockSizeAt = 20;
constexpr std::size_t kDbtVersionAt = 16;
constexpr std::size_t kBinaryPointerWidth = 4;
// A kind and a length stand before each text in an .fpt file, a signature and a length in a newer .dbt file. In an
// older one the text stands alone, up to an end mark.
constexpr std::size_t kTextHeaderSize = 8;
// The length is given because the literal contains a zero byte, where the view would otherwise
// end.
constexpr std::string_view kDbtSignature("\xFF\xFF\x08\x00", 4);

enum class FptKind { Picture = 0, Text = 1, Object = 2 };

[[noreturn]] void throw_bad_memo_file() { throw Error(ErrorCode::BadMemoFile, "备注文件缺少或已损坏"_gbk); }

std::string reversed(std::string_view bytes) { return {bytes.rbegin(), bytes.rend()}; }
std::uint64_t from_big_endian(std::string_view bytes) { return from_little_endian(reversed(bytes)); }
std::string to_big_endian(std::uint64_t number, std::size_t size) { return reversed(to_little_endian(number, size)); }

std::uint64_t block_in(std::string_view cell) {
  // Blank cells must be caught before the binary case, which would read four blanks as block
  // 538976288.
  if (trim(cell).empty() || cell.find_first_not_of('\0') == kNotFound) return 0;
  if (cell.size() == kBinaryPointerWidth) return from_little_endian(cell);
  const std::string_view digits = trim(cell);
  std::uint32_t block = 0;
  // A number beyond 32 bits fails here, as does a cell that does not begin with a digit.
  if (std::from_chars(digits.begin(), digits.end(), block).ec != std::errc()) throw_bad_memo_file();
  return block;
}

FptKind kind_of(const Field& field) {
  if (static_cast<char>(field.type) == 'P') return FptKind::Picture;
  return static_cast<char>(field.type) == 'G' ? FptKind::Object : FptKind::Text;
}

}  // namespace

MemoReader::MemoReader(Reader* file, MemoFormat format) : file_(file), format_(format) {
  if (!file_) return;
  const std::string header = file_->read(kFileHeaderSize);
  // The block size stays 0 then, which makes read_text throw for whatever block is asked.
  if (header.size() < kFileHeaderSize) return;
  unclaimed_ = file_->size();
  if (format_ == MemoFormat::Fpt) {
    block_size_ = from_big_endian(header.substr(kFptBlockSizeAt, 2));
    return;
  }
  // Older files leave the block size out, and may have anything in its place.
  const std::uint64_t stated = from_little_endian(header.substr(kDbtBlockSizeAt, 2));
  // A stated 1024 is taken, while 100, no multiple of 64, falls back to 512.
  const bool is_stated = header[kDbtVersionAt] == 0 && stated != 0 && stated % kFptBlockSize == 0;
  block_size_ = is_stated ? stated : kDbtBlockSize;
}

MemoText MemoReader::text(std::string_view cell) {
  const std::uint64_t block = block_in(cell);
  if (block == 0) return nullptr;
  MemoText& text = texts_[block];
  // If reading throws, the entry stays null and the next call tries again.
  if (!text) text = std::make_shared<const std::string>(read_text(block));
  return text;
}

std::string MemoReader::read_text(std::uint64_t block) {
  const std::uint64_t start = block * block_size_;
  // No text can start inside the header. With a block size of 0 the start is 0 as well, so a null
  // file_ is never reached.
  if (start < kFileHeaderSize) throw_bad_memo_file();
  file_->seek(start);
  const std::string header = file_->read(kTextHeaderSize);
  const bool whole = header.size() == kTextHeaderSize;
  if (format_ == MemoFormat::Fpt) {
    if (!whole) throw_bad_memo_file();
    return take(from_big_endian(header.substr(4)));
  }
  // The stated length includes these 8 bytes: 13 means a text of 5. A length below 8 wraps round
  // to a huge count, which take refuses.
  if (whole && header.starts_with(kDbtSignature)) return take(from_little_endian(header.substr(4)) - kTextHeaderSize);
  // The bytes just read belong to the text itself.
  file_->seek(start);
  return read_up_to_end_mark();
}

std::string MemoReader::read_up_to_end_mark() {
  const std::uint64_t start = file_->position();
  for (std::uint64_t length = 0; file_->remaining() > 0; length += kDbtBlockSize) {
    // The mark is a single byte, so it cannot straddle two reads. Found at 20 in the second read,
    // it gives a length of 532.
    if (const std::size_t end = file_->read(kDbtBlockSize).find(kEndMark); end != kNotFound) {
      file_->seek(start);
      return take(length + end);
    }
  }
  throw_bad_memo_file();
}

std::string MemoReader::take(std::uint64_t count) {
  // Testing before reading keeps a damaged length from asking for more memory than the file has
  // bytes. The shared budget also limits what many overlapping blocks can claim together.
  if (count > std::min(unclaimed_, file_->remaining())) throw_bad_memo_file();
  unclaimed_ -= count;
  return file_->read(count);
}

MemoWriter::MemoWriter(Writer& file, MemoFormat format)
    : file_(file), format_(format), block_size_(format == MemoFormat::Fpt ? kFptBlockSize : kDbtBlockSize) {
  // The header fills whole blocks, so the first text gets block 8 in an .fpt file and block 1 in a
  // .dbt file, never the 0 that means empty.
  std::string header(kFileHeaderSize, '\0');
  if (format_ == MemoFormat::Fpt) {
    header.replace(kFptBlockSizeAt, 2, to_big_endian(block_size_, 2));
  } else {
    // MemoReader trusts a stated block size only where this byte is 0, so it will use 512 for this
    // file.
    header[kDbtVersionAt] = 3;
  }
  file_.write(header);
}

std::string MemoWriter::add(const Field& field, std::string_view text, std::size_t width) {
  const bool binary = width == kBinaryPointerWidth;
  // An empty text takes no block; block_in reads either filling as block 0.
  if (text.empty()) return std::string(width, binary ? '\0' : ' ');

  const std::uint64_t block = next_block();
  if (format_ == MemoFormat::Fpt) {
    file_.write(to_big_endian(static_cast<std::uint64_t>(kind_of(field)), 4) + to_big_endian(text.size(), 4));
    file_.write(text);
  } else {
    // Such a text would be cut short at the mark, or taken for one with a stated length, when read
    // back.
    if (text.find(kEndMark) != kNotFound || text.starts_with(kDbtSignature)) {
      throw Error(ErrorCode::BadMemoFile, "备注中含有dBASE III格式无法保存的字符:"_gbk + field.name);
    }
    file_.write(text);
    file_.write(std::string(2, kEndMark));
  }
  // Fills up the last block: a first .fpt text of 100 bytes ends at 620 and is padded to 640,
  // where block 10 begins.
  file_.write(std::string(next_block() * block_size_ - file_.size(), '\0'));
  return binary ? to_little_endian(block, width) : pad_left(std::to_string(block), width);
}

void MemoWriter::finish() {
  file_.write_at(0, format_ == MemoFormat::Fpt ? to_big_endian(next_block(), 4) : to_little_endian(next_block(), 4));
}

std::uint64_t MemoWriter::next_block() const { return (file_.size() + block_size_ - 1) / block_size_; }

}  // namespace quarn

// Memo files: texts in numbered blocks, to which a table's memo cells point. Block 0 stands for the empty text.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "platform/table/column.h"
#include "platform/table/table_version.h"

namespace quarn {

class Reader;
class Writer;

class MemoReader {
 public:
  // A file that is null or damaged is a failure only once a text is asked of it.
  MemoReader(Reader* file, MemoFormat format);

  // The text that a memo cell points to. Throws the bad memo file Error.
  MemoText text(std::string_view cell);

 private:
  std::string read_text(std::uint64_t block);
  std::string read_up_to_end_mark();
  std::string take(std::uint64_t count);

  Reader* file_;
  MemoFormat format_;
  std::uint64_t block_size_ = 0;
  // Texts never overlap, so together they cannot be longer than the file.
  std::uint64_t unclaimed_ = 0;
  std::unordered_map<std::uint64_t, MemoText> texts_;
};

class MemoWriter {
 public:
  MemoWriter(Writer& file, MemoFormat format);

  // Adds the text of a cell of that field, and returns a memo cell of the width that points to it.
  std::string add(const Field& field, std::string_view text, std::size_t width);
  void finish();

 private:
  std::uint64_t next_block() const;

  Writer& file_;
  MemoFormat format_;
  std::size_t block_size_;
};

}  // namespace quarn

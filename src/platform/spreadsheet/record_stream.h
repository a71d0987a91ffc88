// The framing that all binary spreadsheet formats share: a type, a length and a body, all little-endian.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace quarn {

class RecordStream {
 public:
  // Starts a record, to whose body the calls below add.
  RecordStream& record(std::uint16_t type) {
    append_number(type, 2);
    append_number(0, 2);
    body_start_ = bytes_.size();
    return *this;
  }
  RecordStream& u8(std::uint64_t value) { return add_number(value, 1); }
  RecordStream& u16(std::uint64_t value) { return add_number(value, 2); }
  RecordStream& u32(std::uint64_t value) { return add_number(value, 4); }
  RecordStream& real(double value) { return add_number(std::bit_cast<std::uint64_t>(value), 8); }
  RecordStream& raw(std::string_view bytes) {
    bytes_ += bytes;
    return update_length();
  }
  // A length byte, then the text.
  RecordStream& short_text(std::string_view text) { return u8(text.size()).raw(text); }

  std::size_t body_size() const { return bytes_.size() - body_start_; }
  std::size_t size() const { return bytes_.size(); }
  // Fills in a position that was not known when its record was written.
  void patch_u32(std::size_t at, std::uint64_t value) { store_number(at, value, 4); }
  std::string take() { return std::move(bytes_); }

 private:
  void store_number(std::size_t at, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) bytes_[at + i] = static_cast<char>(value >> 8 * i);
  }
  void append_number(std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) bytes_ += static_cast<char>(value >> 8 * i);
  }
  RecordStream& add_number(std::uint64_t value, int size) {
    append_number(value, size);
    return update_length();
  }
  RecordStream& update_length() {
    store_number(body_start_ - 2, body_size(), 2);
    return *this;
  }

  std::string bytes_;
  std::size_t body_start_ = 0;
};

}  // namespace quarn

// Memory for whole columns. Page faults, not copying, decide how fast a large table loads, so large blocks are taken
// from the system in huge pages.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace quarn {

// Throws the too large Error. The block is not initialised.
void* allocate_block(std::size_t bytes);
void free_block(void* block, std::size_t bytes) noexcept;

// An array of fixed size whose items start out uninitialised.
template <typename Item>
requires std::is_trivially_copyable_v<Item>
class LargeBuffer {
 public:
  LargeBuffer() = default;
  explicit LargeBuffer(std::size_t size)
      : items_(static_cast<Item*>(allocate_block(size * sizeof(Item)))), size_(size) {}
  LargeBuffer(LargeBuffer&& other) noexcept { swap(other); }
  LargeBuffer& operator=(LargeBuffer&& other) noexcept {
    swap(other);
    return *this;
  }
  ~LargeBuffer() { free_block(items_, size_ * sizeof(Item)); }

  std::size_t size() const { return size_; }
  Item* data() { return items_; }
  const Item* data() const { return items_; }
  Item* begin() { return items_; }
  Item* end() { return items_ + size_; }
  Item& operator[](std::size_t index) { return items_[index]; }
  const Item& operator[](std::size_t index) const { return items_[index]; }

 private:
  void swap(LargeBuffer& other) noexcept {
    std::swap(items_, other.items_);
    std::swap(size_, other.size_);
  }

  Item* items_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace quarn

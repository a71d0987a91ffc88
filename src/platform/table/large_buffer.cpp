#include "platform/table/large_buffer.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>

#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr std::size_t kHugePage = 2 << 20;

// The system hands out huge pages only for whole, aligned stretches.
std::size_t in_whole_pages(std::size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }

void* map_huge_pages(std::size_t bytes) {
  void* block = mmap(nullptr, in_whole_pages(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (block == MAP_FAILED) return nullptr;
  madvise(block, in_whole_pages(bytes), MADV_HUGEPAGE);  // only a hint: ordinary pages work too
  return block;
}

}  // namespace

void* allocate_block(std::size_t bytes) {
  void* block = bytes < kHugePage ? std::malloc(std::max<std::size_t>(bytes, 1)) : map_huge_pages(bytes);
  if (!block) throw Error(ErrorCode::TooLarge, "内存不足"_gbk);
  return block;
}

void free_block(void* block, std::size_t bytes) noexcept {
  if (bytes < kHugePage) {
    std::free(block);
  } else {
    munmap(block, in_whole_pages(bytes));
  }
}

}  // namespace quarn

// How packing and restoring an archive report to the window that shows them, and are stopped by it.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace quarn {

struct ArchiveStep {
  std::size_t number = 0;  // of the member in hand, from 1
  std::size_t total = 0;
  std::string_view name;
};

// Called before each member and again for each block of a large one. It returns false to cancel.
using ArchiveProgress = std::function<bool(const ArchiveStep&)>;

enum class ArchiveOutcome { Finished, Cancelled, Failed };

// Unwinds a cancelled run as far as the routine that started it.
struct ArchiveCancelled {};

inline void report_step(const ArchiveProgress& progress, const ArchiveStep& step) {
  if (progress && !progress(step)) throw ArchiveCancelled();
}

}  // namespace quarn

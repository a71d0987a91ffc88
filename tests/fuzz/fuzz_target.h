// What each fuzz target includes. It defines fuzz_one_input, and catches the Error that damaged input is meant to give.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace quarn {

void fuzz_one_input(std::string_view bytes);

// Makes the input count as a finding unless the property holds.
inline void fuzz_check(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "does not hold: %s\n", property);
  std::abort();
}

}  // namespace quarn

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quarn::fuzz_one_input({reinterpret_cast<const char*>(data), size});
  return 0;
}

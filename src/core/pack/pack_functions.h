// The pack container's routines as scripts call them, with control characters in place of options.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/context.h"

namespace quarn {

class Registry;

// A number in digits 0 to 254, lowest first, so that the byte 255 can separate such numbers; and back.
std::string str0_254(std::uint64_t number);
std::uint64_t val0_254(std::string_view digits);

// The definitions library in use, which the engine holds. Both are false on failure.
struct CurrentDefinitions {
  std::function<bool(const Path& file)> save;
  std::function<bool(const Path& file)> load;
};

// packfztjjlj and unpackfztjjlj, which without a list or a prefix work on the current definitions.
void add_container_functions(Registry& functions, Context& context, const CurrentDefinitions& definitions);
// The other routines.
void add_pack_functions(Registry& functions, Context& context);

}  // namespace quarn

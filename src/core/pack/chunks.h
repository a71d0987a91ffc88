// The bytes of one member of a pack container: zlib streams, each after its 2-byte length, then the end marker FF FF.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/files/stream.h"

namespace quarn {

// The last block of a member is always shorter than this, and may be empty.
inline constexpr std::size_t kChunkBlockSize = 65'502;

void write_chunk(Writer& container, std::string_view block);
// Alone, it stands for a member that could not be read.
void write_end_marker(Writer& container);
// In place of the end marker, when reading the member failed half-way.
void write_broken_marker(Writer& container);
// A whole member.
void write_chunks(Writer& container, std::string_view bytes);

enum class MemberState {
  Whole,
  Absent,  // the end marker alone
  Broken,  // marked so, or cut off by the end of the container
};

// Steps over a member without inflating it.
MemberState skip_chunks(Reader& container);
// Hands over a member block by block. Throws the damaged file Error for a broken one or a chunk that does not inflate.
void inflate_chunks(Reader& container, const std::function<void(std::string_view)>& take);
// The same into memory; an absent member is empty. Also throws for more than 1 GB.
std::string read_chunks(Reader& container);
// How many bytes the member at the position inflates to at most, found without inflating it. The position stays.
std::uint64_t inflated_size_limit(Reader& container);

[[noreturn]] void throw_damaged_container();

}  // namespace quarn

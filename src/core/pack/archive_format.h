// The frame of a backup archive: the list before its members, and the index of their positions after them.
//
//   list      its length and the names, each ended by a zero byte; or 0, a length and an embedded file-list table
//   members   a file's chunks and attribute record; a folder's attribute record alone
//   index     optional: the embedded positions of the members, where that begins, and 0
//
// Numbers take eight bytes. What is embedded is itself an archive, of one member and without index.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/pack/archive_list.h"
#include "core/pack/attribute_record.h"
#include "core/pack/chunks.h"

namespace quarn {

// How an embedded member is labelled; readers take no notice of it.
struct EmbeddedLabel {
  std::string name;
  AttributeRecord attributes;
};

// Throws Error for an empty list of names, which would read as the other kind.
void write_archive_list(Writer& archive, const ArchiveList& list, const EmbeddedLabel& label);
void write_archive_index(Writer& archive, const std::vector<std::uint64_t>& positions, const EmbeddedLabel& label);

// Leaves the position at the first member. Throws Error for a damaged archive.
ArchiveList read_archive_list(Reader& archive);
// Nothing for an archive without index. Throws Error for a damaged one.
std::optional<std::vector<std::uint64_t>> read_archive_index(Reader& archive);

enum class MemberKind {
  File,
  Folder,
  Nameless,  // "", "." or "..": listed, but without any bytes
};
MemberKind member_kind(std::string_view name);

struct MemberOutline {
  std::uint64_t start = 0;
  std::uint64_t end = 0;
  MemberState state = MemberState::Whole;
  std::optional<AttributeRecord> attributes;
};
// Steps over the member at the position, without inflating it.
MemberOutline outline_member(Reader& archive, MemberKind kind);

}  // namespace quarn

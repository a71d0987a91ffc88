// The input is read as a definitions file, and as a backup archive.
#include "core/pack/archive_format.h"
#include "core/pack/definitions_container.h"
#include "core/pack/restore_target.h"
#include "fuzz/fuzz_target.h"
#include "platform/text/error.h"

namespace quarn {
namespace {

// Checks where the name would be restored to, then compares two ways of finding the member's end:
// outlining it and inflating it.
void read_member(Reader& archive, const std::string& name) {
  const std::string relocated = RestoreTarget{Path::from_text("/r")}.path_for(name).native();
  fuzz_check(relocated.starts_with("/r/") && relocated.find("/../") == relocated.npos, "a member stays in the folder");

  const MemberOutline member = outline_member(archive, member_kind(name));
  if (member_kind(name) != MemberKind::File || member.state != MemberState::Whole) return;
  archive.seek(member.start);
  inflate_chunks(archive, [](std::string_view) {});
  // If inflating stops at 150, the outline's end must be 150 plus the size of the attribute
  // record.
  fuzz_check(archive.position() + kAttributeRecordSize == member.end, "inflating and skipping end at the same place");
  // read_members seeks nowhere between names, so the next member is read from here.
  archive.seek(member.end);
}

void read_members(Reader& archive) {
  for (const std::string& name : read_archive_list(archive).names) read_member(archive, name);
}

// The index gives positions without names, so each member is read under a fixed one. Without an
// index the loop does nothing.
void read_indexed_members(Reader& archive) {
  for (const std::uint64_t position : read_archive_index(archive).value_or(std::vector<std::uint64_t>())) {
    archive.seek(position);
    read_member(archive, "a");
  }
}

void read_definitions(Reader& container) { decode_definitions(container); }

}  // namespace

void fuzz_one_input(std::string_view bytes) {
  for (const auto read : {read_members, read_indexed_members, read_definitions}) {
    // A fresh reader starts each reading at the first byte, even after an Error in the one before.
    MemoryReader container(bytes);
    try {
      read(container);
    } catch (const Error&) {
      // The answer that damaged input is meant to get.
    }
  }
}

}  // namespace quarn

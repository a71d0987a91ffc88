// A set is replaced in three moves: every change is staged beside its member; a journal that lists the members appears
// in one rename, which decides the matter; then the changes are carried out, by the writer or by whoever next finds the
// journal. A removal is staged too, as an empty marker. So a journal, which may come from anywhere, can only touch a
// file that has a staged change beside it. A set that is known by several main files has its journal beside the
// first; beside each of the others, written before that journal, lies a pointer to it, which goes last.
#include "platform/files/replace.h"

#include <list>
#include <set>

#include "platform/files/file_operations.h"
#include "platform/files/staged_file.h"
#include "platform/text/error.h"

namespace quarn {
namespace {

constexpr std::string_view kNewFile = "new";
constexpr std::string_view kNewMember = "next";
constexpr std::string_view kRemovedMember = "gone";
constexpr std::string_view kJournal = "journal";
constexpr std::size_t kLargestJournal = 1 << 20;
// No path begins with it.
constexpr char kPointerMark = '\x01';

Path journal_of(FileSystem& files, const Path& main_file) {
  return hidden_sibling(files.real_path(main_file), kJournal);
}

// Members beside the journal go by name alone, so that it still holds when the folder has moved.
std::string encode_journal(const Path& journal, const std::vector<Path>& members) {
  std::string bytes;
  for (const Path& member : members) {
    bytes += (member.parent() == journal.parent() ? member.native_name() : member.native()) + '\0';
  }
  return bytes;
}

std::vector<Path> decode_journal(const Path& journal, std::string_view bytes) {
  std::vector<Path> members;
  for (std::size_t start = 0, end; (end = bytes.find('\0', start)) != bytes.npos; start = end + 1) {
    members.push_back(journal.parent() / Path::from_native(std::string(bytes.substr(start, end - start))));
  }
  return members;
}

void sync_folders(FileSystem& files, const std::vector<Path>& members) {
  std::set<Path> folders;
  for (const Path& member : members) folders.insert(member.parent());
  for (const Path& folder : folders) {
    if (folder_exists(files, folder)) files.sync_folder(folder);
  }
}

// Can be repeated after an interruption at any point.
void carry_out(FileSystem& files, const Path& journal, const std::vector<Path>& members) {
  for (const Path& member : members) {
    if (const Path next = hidden_sibling(member, kNewMember); file_exists(files, next)) files.rename(next, member);
    if (const Path marker = hidden_sibling(member, kRemovedMember); file_exists(files, marker)) {
      files.remove(member);
      files.remove(marker);
    }
  }
  sync_folders(files, members);
  files.remove(journal);
}

void complete(FileSystem& files, StagedFile& staged) {
  staged.finish();
  staged.put_in_place();
  try {
    files.sync_folder(staged.path().parent());
  } catch (const Error&) {
    // The file is replaced and cannot be put back, so a failure would be the wrong thing to report.
  }
}

// Only another set's journal may be pointed to, which in turn touches only files with staged changes beside them.
bool is_journal(const Path& path) {
  const std::string name = path.native_name();
  return name.starts_with(".~") && name.ends_with(std::string(".") + std::string(kJournal));
}

void settle_journal(FileSystem& files, const Path& journal) {
  if (!file_exists(files, journal)) return;
  const std::string bytes = read_file_start(files, journal, kLargestJournal);
  if (!bytes.starts_with(kPointerMark)) return carry_out(files, journal, decode_journal(journal, bytes));
  const Path pointed_to = Path::from_native(bytes.substr(1));
  if (is_journal(pointed_to) && pointed_to != journal) settle_journal(files, pointed_to);
  files.remove(journal);
}

}  // namespace

void replace_file(FileSystem& files, const Path& path, const std::function<void(Writer&)>& write) {
  StagedFile staged(files, files.real_path(path), kNewFile);
  write(staged.writer());
  complete(files, staged);
}

struct FileSetReplacement::State {
  FileSystem& files;
  Path journal;
  std::vector<Path> members;
  std::list<StagedFile> changes;
  bool removes = false;
  std::vector<Path> pointers;

  StagedFile& add(const Path& member, std::string_view role) {
    // The opposite change, left by a writer that never reached its journal, must not be carried out with ours.
    files.remove(hidden_sibling(member, role == kNewMember ? kRemovedMember : kNewMember));
    StagedFile& change = changes.emplace_back(files, member, role);
    members.push_back(member);
    return change;
  }
};

FileSetReplacement::FileSetReplacement(FileSystem& files, const Path& main_file)
    : state_(new State{files, journal_of(files, main_file)}) {
  recover_file_set(files, main_file);
}

FileSetReplacement::~FileSetReplacement() = default;

void FileSetReplacement::also_known_by(const Path& main_file) {
  recover_file_set(state_->files, main_file);
  state_->pointers.push_back(journal_of(state_->files, main_file));
}

Writer& FileSetReplacement::stage(const Path& member) {
  return state_->add(state_->files.real_path(member), kNewMember).writer();
}

void FileSetReplacement::finish(const Path& member) {
  const Path target = state_->files.real_path(member);
  for (StagedFile& change : state_->changes) {
    if (change.target() == target) change.finish();
  }
}

void FileSetReplacement::remove(const Path& member) {
  if (!file_exists(state_->files, member)) return;
  state_->add(state_->files.locate(member), kRemovedMember);
  state_->removes = true;
}

void FileSetReplacement::commit() {
  auto& [files, journal, members, changes, removes, pointers] = *state_;
  if (changes.size() == 1 && !removes && pointers.empty()) return complete(files, changes.front());

  for (StagedFile& change : changes) change.finish();
  sync_folders(files, members);
  for (const Path& pointer : pointers) write_file(files, pointer, kPointerMark + journal.native());
  write_file(files, journal, encode_journal(journal, members));
  for (StagedFile& change : changes) change.keep();
  const auto finish = [&] {
    carry_out(files, journal, members);
    for (const Path& pointer : pointers) files.remove(pointer);
  };
  try {
    finish();
  } catch (const Error&) {
    // There is no way back now, so a second try is better than leaving the rest to the next open.
    finish();
  }
}

void recover_file_set(FileSystem& files, const Path& main_file) { settle_journal(files, journal_of(files, main_file)); }

}  // namespace quarn

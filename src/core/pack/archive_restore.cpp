/*
 * Unpacks all or chosen members of a backup into files and folders. The wanted numbers are visited
 * in rising order, and a member is outlined before it is restored, so that damage is known before
 * any of it is written and the archive can be set to the next member after a failure. A lone file
 * is replaced directly; members of a table set are staged until the set is complete and then
 * committed together. Failures are logged and counted by member, while a cancellation unwinds the
 * whole run.
 */
#include "core/pack/archive_restore.h"

#include <set>

#include "core/host.h"
#include "core/pack/archive_format.h"
#include "core/pack/companion_guard.h"
#include "core/pack/overwrite_questions.h"
#include "core/pack/pack_log.h"
#include "core/pack/table_sets.h"
#include "platform/files/file_error.h"
#include "platform/files/file_operations.h"
#include "platform/files/replace.h"
#include "platform/table/table_store.h"

namespace quarn {
namespace {

constexpr unsigned kWritePermissions = 0222;

// Has file names taken exactly as spelled for as long as it lives, and puts the former setting
// back even when an exception ends the run.
class ExactSpelling {
 public:
  explicit ExactSpelling(FileSystem& files) : files_(files), previous_(files.set_spelling(Spelling::Exact)) {}
  ExactSpelling(const ExactSpelling&) = delete;
  ExactSpelling& operator=(const ExactSpelling&) = delete;
  ~ExactSpelling() { files_.set_spelling(previous_); }

 private:
  FileSystem& files_;
  Spelling previous_;
};

class ArchiveRestorer {
 public:
  ArchiveRestorer(Context& context, Reader& archive, const RestoreOptions& options)
      : context_(context), files_(context.files), archive_(archive), options_(options) {}

  // Throws Error when the archive itself cannot be read.
  RestoreResult run() {
    // The index comes first because reading it moves the archive's position, while
    // read_archive_list leaves that at the first member, where walk_members has to begin. Without
    // a selection every member is passed anyway, so no index is read.
    const auto index = options_.selection ? read_archive_index(archive_) : std::nullopt;
    names_ = read_archive_list(archive_).names;
    const ExactSpelling exact(files_);
    // Sets handed in by the caller outlast this run; otherwise they are worked out from this
    // archive's files, which needs names_ filled.
    if (!options_.sets) own_sets_.emplace(file_targets());
    try {
      index ? jump_to_members(*index) : walk_members();
    } catch (const ArchiveCancelled&) {
      result_.outcome = ArchiveOutcome::Cancelled;
    }
    // Last, because writing into a folder changes its times.
    for (const auto& [folder, attributes] : folders_) apply_attributes(folder, attributes, "     恢复时间信息失败"_gbk);
    return result_;
  }

 private:
  std::vector<Path> file_targets() const {
    std::vector<Path> targets;
    if (!options_.target.file.empty()) return targets;
    for (const std::size_t number : wanted_members()) {
      if (member_kind(names_[number - 1]) == MemberKind::File)
        targets.push_back(options_.target.path_for(names_[number - 1]));
    }
    return targets;
  }

  TableSets& sets() { return options_.sets ? *options_.sets : *own_sets_; }

  // The set sorts the numbers and drops duplicates, and numbers outside the list are taken out:
  // with 5 members, a selection of 3, 0, 9, 3, 1 becomes 1, 3.
  std::set<std::size_t> wanted_members() const {
    std::set<std::size_t> wanted;
    if (options_.selection) wanted.insert(options_.selection->begin(), options_.selection->end());
    for (std::size_t number = 1; !options_.selection && number <= names_.size(); ++number) wanted.insert(number);
    std::erase_if(wanted, [&](std::size_t number) { return number < 1 || number > names_.size(); });
    return wanted;
  }

  void walk_members() {
    std::size_t next = 1;
    for (const std::size_t number : wanted_members()) {
      for (; next < number; ++next) outline_member(archive_, member_kind(names_[next - 1]));
      restore_member(next++);
    }
  }

  void jump_to_members(const std::vector<std::uint64_t>& index) {
    for (const std::size_t number : wanted_members()) {
      // A member that the index does not cover is sought at the archive's end, where its attribute
      // record comes up short, so it is reported as damaged instead of being read from some other
      // place.
      archive_.seek(number <= index.size() ? index[number - 1] : archive_.size());
      restore_member(number);
    }
  }

  // Takes the member at the archive's position, and leaves that at the next one.
  void restore_member(std::size_t number) {
    const ArchiveStep step{number, names_.size(), names_[number - 1]};
    report_step(options_.progress, step);
    const MemberKind kind = member_kind(step.name);
    if (kind == MemberKind::Nameless) return;
    const MemberOutline member = outline_member(archive_, kind);
    const Path target = options_.target.path_for(step.name);
    TableSet* const set = kind == MemberKind::File ? sets().set_of(target) : nullptr;
    try {
      // Once a set has failed, its later members are refused too, so that no more of it is staged.
      if (set && set->failed) throw file_error(ErrorCode::WriteFailed, target);
      if (member.state != MemberState::Whole) throw_damaged_container();
      if (!options_.target.admits(files_, target)) throw file_error(ErrorCode::BadPath, target);
      if (kind == MemberKind::Folder) {
        restore_folder(target, member);
      } else if (set) {
        restore_into_set(*set, target, member, step);
      } else {
        restore_file(target, member, step);
      }
    } catch (const Error& error) {
      log_failure(target, error.code());
      if (set && !set->failed) abandon(*set, target);
    }
    // Reached after a failure as well, from whatever point inflating stopped, so one bad member
    // does not shift the next.
    archive_.seek(member.end);
  }

  void restore_folder(const Path& folder, const MemberOutline& member) {
    files_.create_folders(folder);
    // Only noted here; run() applies the attributes after the files are written, and the folder is
    // counted then.
    folders_.emplace_back(folder, member.attributes);
  }

  void restore_file(const Path& wanted, const MemberOutline& member, const ArchiveStep& step) {
    if (member_kind(wanted.text()) != MemberKind::File) throw file_error(ErrorCode::BadPath, wanted);
    const Path file = settle_conflict(wanted);
    const FileLock lock = files_.locks().acquire(file, Access::Exclusive);
    files_.create_folders(files_.locate(file).parent());
    const std::vector<FileLock> tables = companions_.hold_tables_of(file);
    context_.tables.materialize(file);  // else a table in memory would hide the restored one
    // The outline has left the position behind the member, so its content has to be sought again.
    archive_.seek(member.start);
    replace_file(files_, file, [&](Writer& content) {
      inflate_chunks(archive_, [&](std::string_view block) {
        content.write(block);
        // Only full blocks report, so a member smaller than one block adds no call to the one in
        // restore_member. Cancelling here throws out through replace_file.
        if (block.size() == kChunkBlockSize) report_step(options_.progress, step);
      });
    });
    apply_attributes(file, member.attributes, "     文件属性及时间信息恢复失败"_gbk);
  }

  // Stages the member, and puts the set in place when it is the last one.
  void restore_into_set(TableSet& set, const Path& member, const MemberOutline& outline, const ArchiveStep& step) {
    // Empty targets mark a set of which nothing has been staged yet; the question is put once,
    // before the first staging.
    if (set.targets.empty()) settle_conflict(set);
    // The same place serves members, targets, staged and attributes, which run in parallel.
    const std::size_t place = set.place_of(member);
    const Path& file = set.targets[place];
    files_.create_folders(files_.locate(file).parent());
    context_.tables.materialize(file);
    archive_.seek(outline.start);
    Writer& content = set.replacement->stage(file);
    inflate_chunks(archive_, [&](std::string_view block) {
      content.write(block);
      if (block.size() == kChunkBlockSize) report_step(options_.progress, step);
    });
    set.replacement->finish(file);
    set.staged[place] = true;
    set.attributes[place] = outline.attributes;
    if (set.complete()) put_in_place(set);
  }

  // One question for the whole set, when any of its members is in the way.
  void settle_conflict(TableSet& set) {
    set.targets = set.members;
    const auto in_the_way = [&](const Path& member) { return files_.info(member).has_value(); };
    const auto existing = std::ranges::find_if(set.members, in_the_way);
    // Without questions the targets stay the members themselves, and existing files are replaced.
    if (options_.questions && existing != set.members.end()) {
      const std::vector<Path> free = next_free_names(files_, set.members);
      const Answer answer = options_.questions->decide(context_.host, *existing, free[existing - set.members.begin()]);
      if (answer == Answer::Cancel) throw ArchiveCancelled();
      // No renames all members together, even those with nothing in the way, so the set is not
      // split between old and new names.
      if (answer == Answer::No) set.targets = free;
    }
    set.replacement = std::make_unique<FileSetReplacement>(files_, set.targets[set.table]);
  }

  void put_in_place(TableSet& set) {
    // The locks on all targets and on the tables they belong to are held together, from before the
    // commit until the attributes have been applied.
    std::vector<FileLock> locks;
    for (const Path& file : set.targets) locks.push_back(files_.locks().acquire(file, Access::Exclusive));
    for (const Path& file : set.targets) {
      for (FileLock& lock : companions_.hold_tables_of(file, set.targets)) locks.push_back(std::move(lock));
    }
    set.replacement->commit();
    set.replacement.reset();
    for (std::size_t place = 0; place < set.targets.size(); ++place) {
      apply_attributes(set.targets[place], set.attributes[place], "     文件属性及时间信息恢复失败"_gbk);
    }
  }

  // Discards what is staged of the set. Its members other than culprit are reported as not written.
  void abandon(TableSet& set, const Path& culprit) {
    set.failed = true;
    set.replacement.reset();
    for (std::size_t place = 0; place < set.members.size(); ++place) {
      // restore_member has already logged the culprit. Members still to come fail on their own
      // turn, so each one is counted once.
      if (set.staged[place] && set.members[place] != culprit) log_failure(set.targets[place], ErrorCode::WriteFailed);
    }
  }

  // The file to write.
  Path settle_conflict(const Path& wanted) {
    if (!options_.questions || !files_.info(wanted)) return wanted;
    const Path next_free = nextfilename(files_, wanted);
    const Answer answer = options_.questions->decide(context_.host, wanted, next_free);
    if (answer == Answer::Cancel) throw ArchiveCancelled();
    return answer == Answer::Yes ? wanted : next_free;
  }

  // Counts the member as restored, or logs the complaint.
  void apply_attributes(const Path& path, const std::optional<AttributeRecord>& attributes,
                        const std::string& complaint) {
    // A member whose content is in place but whose attributes are missing or refused gets the
    // complaint, and counts neither as restored nor as failed.
    if (attributes && try_to_apply(path, *attributes)) {
      ++result_.restored;
    } else {
      screendisp(context_, path.text() + complaint + kCrLf);
    }
  }

  bool try_to_apply(const Path& path, const AttributeRecord& attributes) {
    try {
      files_.set_times(path, attributes.accessed, attributes.modified);
      // A folder stays writable: further archives of the same restore may have files for it.
      const std::optional<FileInfo> info = files_.info(path);
      // Clearing the write bits turns 0644 into 0444. The times are set before that, while the
      // file still has its former permissions.
      if (attributes.read_only && info && info->is_file())
        files_.set_permissions(path, info->permissions & ~kWritePermissions);
      return true;
    } catch (const Error&) {
      return false;
    }
  }

  void log_failure(const Path& target, ErrorCode code) {
    ++result_.failed;
    // Trouble in reading and trouble in writing get different log lines, but count alike.
    if (code == ErrorCode::DamagedFile || code == ErrorCode::ReadFailed) {
      screendisp(context_, target.text() + "    可能恢复失败"_gbk + kCrLf);
    } else {
      log_member_not_written(context_, target.text());
    }
  }

  Context& context_;
  FileSystem& files_;
  Reader& archive_;
  const RestoreOptions& options_;
  CompanionGuard companions_{context_};
  std::optional<TableSets> own_sets_;
  std::vector<std::string> names_;
  std::vector<std::pair<Path, std::optional<AttributeRecord>>> folders_;
  RestoreResult result_;
};

void announce(Context& context, const Path& archive, const RestoreTarget& target, std::size_t restored) {
  const std::string place = target.folder.empty() ? ",解至原文件夹中"_gbk : ",解至"_gbk + target.folder.text();
  screendisp(context, context.host.now().text() + ":" + archive.text() + "=>" + std::to_string(restored) +
                          "个文件(夹)解包完毕"_gbk + place + kCrLf);
}

}  // namespace

RestoreResult unpackfztjjlj(Context& context, const Path& archive, const RestoreOptions& options) {
  RestoreResult result;
  try {
    // An Error that gets this far ends the whole restore as failed; one met while writing a single
    // member has been logged in restore_member.
    result = ArchiveRestorer(context, *context.files.open_read(archive), options).run();
  } catch (const Error&) {
    return {ArchiveOutcome::Failed};
  }
  // A cancelled run is announced too, with the number restored up to then.
  if (options.announced && options.target.file.empty()) announce(context, archive, options.target, result.restored);
  context.host.wait_message("");
  return result;
}

std::optional<ArchiveList> list_archive(Context& context, const Path& archive) {
  try {
    // An archive that cannot be opened or read gives nothing here instead of an Error.
    return read_archive_list(*context.files.open_read(archive));
  } catch (const Error&) {
    return std::nullopt;
  }
}

}  // namespace quarn

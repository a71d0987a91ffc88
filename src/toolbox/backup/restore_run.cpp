/*
 * Restores the ticked entries of a restore tree, or writes their names to a table. A restore first
 * adds the companions of ticked table files, then groups the entries by archive and unpacks one
 * archive after another. The overwrite questions and the table sets are shared by these passes, so
 * a set may be completed from several archives. Failures are gathered as text for the closing
 * message and do not stop the remaining archives; a cancel does.
 */
#include "toolbox/backup/restore_run.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include "core/files/save_name.h"
#include "core/host.h"
#include "core/pack/archive_restore.h"
#include "core/pack/overwrite_questions.h"
#include "core/pack/pack_log.h"
#include "core/pack/table_sets.h"
#include "platform/table/table_store.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// Member numbers in one archive.
struct WantedMembers {
  std::vector<std::size_t> all;
  std::vector<std::size_t> folders;
};

// A table goes with its memo and accessory files, whichever of them are ticked, as long as the tree shows them.
std::vector<std::size_t> with_companions(const RestoreTree& tree, const std::vector<std::size_t>& ticked) {
  const std::vector<CatalogEntry>& entries = tree.catalog().entries;
  const auto folder_of = [&](std::size_t entry) {
    const std::string_view path = entries[entry].path;
    // A path without "/" gives the empty folder: npos + 1 wraps to 0.
    return path.substr(0, path.rfind('/') + 1);
  };
  std::unordered_set<std::string_view> folders;
  std::vector<bool> chosen(entries.size());
  for (const std::size_t entry : ticked) {
    chosen[entry] = true;
    // A ticked folder does not bring its files in by itself; ticking it in the tree has ticked
    // those below it.
    if (!entries[entry].is_folder()) folders.insert(folder_of(entry));
  }

  std::vector<std::size_t> neighbours;
  std::vector<Path> paths;
  for (std::size_t entry = 0; entry < entries.size(); ++entry) {
    // Looks just in the folders of ticked files, and passes over entries without a node, which the
    // user could not see.
    if (entries[entry].is_folder() || !tree.shows(entry) || !folders.contains(folder_of(entry))) continue;
    neighbours.push_back(entry);
    paths.push_back(Path::from_text(entries[entry].path));
  }
  // Numbers, paths and neighbours run in parallel. If three neighbours are numbered 1, 1, 2 and
  // the first is ticked, set 1 is wanted and the second is chosen with it.
  const std::vector<std::size_t> numbers = number_table_sets(paths);
  std::unordered_set<std::size_t> ticked_sets;
  for (std::size_t place = 0; place < neighbours.size(); ++place) {
    if (chosen[neighbours[place]]) ticked_sets.insert(numbers[place]);
  }
  for (std::size_t place = 0; place < neighbours.size(); ++place) {
    if (ticked_sets.contains(numbers[place])) chosen[neighbours[place]] = true;
  }

  std::vector<std::size_t> restored;
  for (std::size_t entry = 0; entry < entries.size(); ++entry) {
    // Going through the flags gives each entry once and in catalog order, however often it was
    // chosen.
    if (chosen[entry]) restored.push_back(entry);
  }
  return restored;
}

class RestoreRun {
 public:
  RestoreRun(Context& context, const ArchiveCatalog& catalog, RestoreTarget target, ArchiveProgress progress)
      : context_(context), catalog_(catalog), target_(std::move(target)), progress_(std::move(progress)) {}

  // Gives the closing message.
  std::string restore(const std::vector<std::size_t>& entries) {
    std::vector<Path> files;
    for (const std::size_t place : entries) {
      if (!catalog_.entries[place].is_folder()) files.push_back(target_.path_for(catalog_.entries[place].path));
    }
    // Has to know the targets from every archive before the first is unpacked, or a table and its
    // memo file from different archives would not be seen as one set.
    sets_ = TableSets(files);

    // A map, so that archives are unpacked in ascending order of their place in the catalog; the
    // second pass for folder times depends on that order.
    std::map<std::size_t, WantedMembers> wanted;
    for (const std::size_t place : entries) {
      const CatalogEntry& entry = catalog_.entries[place];
      wanted[entry.archive].all.push_back(entry.member);
      if (entry.is_folder()) wanted[entry.archive].folders.push_back(entry.member);
    }
    for (const auto& [archive, members] : wanted) {
      // A cancel ends here with the failures so far, without the steps below.
      if (!restore_members(catalog_.archives[archive], members.all)) return "已中断恢复操作"_gbk + failures_;
    }
    abandon_unfinished_sets();
    if (!failures_.empty()) return "恢复操作未能全部完成，详见屏幕记录"_gbk + failures_;

    // Files from a later archive have changed the times of the folders from an earlier one.
    wanted.erase(std::prev(wanted.end()));
    for (const auto& [archive, members] : wanted) {
      unpackfztjjlj(context_, catalog_.archives[archive].file.path,
                    {.target = target_, .selection = members.folders, .announced = false});
    }
    return "恢复操作执行完毕"_gbk;
  }

 private:
  // False when the user has cancelled.
  bool restore_members(const CatalogArchive& archive, const std::vector<std::size_t>& members) {
    RestoreOptions options{.target = target_, .questions = &questions_, .sets = &sets_, .progress = progress_};
    // Left unset when the whole archive is wanted: 3 of 5 members make a selection, 5 of 5 do not.
    if (members.size() < archive.members) options.selection = members;
    const RestoreResult result = unpackfztjjlj(context_, archive.file.path, options);
    const std::string heading = "\n" + archive.file.path.name() + ":";
    // An unreadable archive is noted and the next one is still tried, and it may also report
    // members that failed before it broke off.
    if (result.outcome == ArchiveOutcome::Failed) failures_ += heading + "无法读取"_gbk;
    if (result.failed > 0) failures_ += heading + std::to_string(result.failed) + "个文件(夹)恢复失败"_gbk;
    return result.outcome != ArchiveOutcome::Cancelled;
  }

  // What an archive that could not be read leaves of a set stays where it was staged, and goes.
  void abandon_unfinished_sets() {
    // Must wait until the last archive is done, because a later one can still bring the missing
    // members of a set. Members that were never staged are not counted here.
    std::size_t abandoned = 0;
    for (TableSet* set : sets_.unfinished()) {
      for (std::size_t place = 0; place < set->members.size(); ++place) {
        if (!set->staged[place]) continue;
        log_member_not_written(context_, set->targets[place].text());
        ++abandoned;
      }
    }
    if (abandoned > 0) failures_ += "\n" + std::to_string(abandoned) + "个文件(夹)恢复失败"_gbk;
  }

  Context& context_;
  const ArchiveCatalog& catalog_;
  const RestoreTarget target_;
  const ArchiveProgress progress_;
  OverwriteQuestions questions_;
  // Empty until restore() fills it, which it does before the options take its address.
  TableSets sets_{{}};
  std::string failures_;
};

}  // namespace

void restore_ticked(Context& context, const RestoreTree& tree, const Path& folder,
                    const std::function<void(const ArchiveStep&)>& show_step) {
  const std::vector<std::size_t> entries = tree.ticked_entries();
  if (entries.empty()) return context.host.message("未发现需要被恢复的文件（夹)"_gbk);
  const auto on_a_drive = [&](std::size_t entry) {
    return Path::from_text(tree.catalog().entries[entry].path).has_drive_letter();
  };
  // Checked before anything is written. A new folder can take such entries, their original place
  // cannot.
  if (folder.empty() && std::ranges::any_of(entries, on_a_drive)) {
    return context.host.message("所选文件的原目录带有盘符，请恢复到新目录"_gbk);
  }

  const auto progress = [&](const ArchiveStep& step) {
    if (show_step) show_step(step);
    return !context.host.poll_escape();
  };
  // Computed from the user's own ticks. It fits the added companions too, as they lie in the
  // folder of a ticked file and so share its leading path.
  const RestoreTarget target{.folder = folder, .dropped = tree.common_parent_size()};
  context.host.message(RestoreRun(context, tree.catalog(), target, progress).restore(with_companions(tree, entries)));
}

void export_ticked(Context& context, const RestoreTree& tree, const Path& name) {
  const SaveName table = chkfilename(context, name.with_default_extension("dbf"));
  if (!table) return;
  try {
    // Exports exactly what is ticked, without the companions a restore would add.
    context.tables.write(table.file, tree.catalog().table_of(tree.ticked_entries()));
    context.host.message("所选择的文件名信息已生成"_gbk + table.file.text());
  } catch (const Error& error) {
    context.host.message(error.text(), Icon::Warning);
  }
}

}  // namespace quarn

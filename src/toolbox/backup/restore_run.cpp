#include "toolbox/backup/restore_run.h"

#include <algorithm>
#include <map>

#include "core/files/save_name.h"
#include "core/host.h"
#include "core/pack/archive_restore.h"
#include "core/pack/overwrite_questions.h"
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

class RestoreRun {
 public:
  RestoreRun(Context& context, const ArchiveCatalog& catalog, RestoreTarget target, ArchiveProgress progress)
      : context_(context), catalog_(catalog), target_(std::move(target)), progress_(std::move(progress)) {}

  // Gives the closing message.
  std::string restore(const std::vector<std::size_t>& entries) {
    std::map<std::size_t, WantedMembers> wanted;
    for (const std::size_t place : entries) {
      const CatalogEntry& entry = catalog_.entries[place];
      wanted[entry.archive].all.push_back(entry.member);
      if (entry.is_folder()) wanted[entry.archive].folders.push_back(entry.member);
    }
    for (const auto& [archive, members] : wanted) {
      if (!restore_members(catalog_.archives[archive], members.all)) return "已中断恢复操作"_gbk + failures_;
    }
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
    RestoreOptions options{.target = target_, .questions = &questions_, .progress = progress_};
    if (members.size() < archive.members) options.selection = members;
    const RestoreResult result = unpackfztjjlj(context_, archive.file.path, options);
    const std::string heading = "\n" + archive.file.path.name() + ":";
    if (result.outcome == ArchiveOutcome::Failed) failures_ += heading + "无法读取"_gbk;
    if (result.failed > 0) failures_ += heading + std::to_string(result.failed) + "个文件(夹)恢复失败"_gbk;
    return result.outcome != ArchiveOutcome::Cancelled;
  }

  Context& context_;
  const ArchiveCatalog& catalog_;
  const RestoreTarget target_;
  const ArchiveProgress progress_;
  OverwriteQuestions questions_;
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
  if (folder.empty() && std::ranges::any_of(entries, on_a_drive)) {
    return context.host.message("所选文件的原目录带有盘符，请恢复到新目录"_gbk);
  }

  const auto progress = [&](const ArchiveStep& step) {
    if (show_step) show_step(step);
    return !context.host.poll_escape();
  };
  const RestoreTarget target{.folder = folder, .dropped = tree.common_parent_size()};
  context.host.message(RestoreRun(context, tree.catalog(), target, progress).restore(entries));
}

void export_ticked(Context& context, const RestoreTree& tree, const Path& name) {
  const SaveName table = chkfilename(context, name.with_default_extension("dbf"));
  if (!table) return;
  try {
    context.tables.write(table.file, tree.catalog().table_of(tree.ticked_entries()));
    context.host.message("所选择的文件名信息已生成"_gbk + table.file.text());
  } catch (const Error& error) {
    context.host.message(error.text(), Icon::Warning);
  }
}

}  // namespace quarn

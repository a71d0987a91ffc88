// The toolbox at size. A backup may take 1.3 times as long as tar czf on the same tree; the restore tree, the search
// list and a pasted sum may take 20 times as long for ten times as many items. The argument is the number of items.
#include "core/core.h"
#include "core/files/path_texts.h"
#include "core/pack/archive_format.h"
#include "harness.h"
#include "platform/files/process.h"
#include "platform/files/replace.h"
#include "toolbox/backup/backup_run.h"
#include "toolbox/backup/restore_tree.h"
#include "toolbox/calculator/calculation.h"
#include "toolbox/search/search_list.h"

namespace quarn {
namespace {

constexpr double kBackupLimit = 1.3;
// Ten times the items cost 10 times as much in linear time, about 12.5 times when sorting 100,000
// instead of 10,000, and 100 times in quadratic time. The limit lets the first two pass and stops
// the third.
constexpr double kTenfoldLimit = 20;
// Real files are costly to write, so 100,000 items mean a backup of 2,000 files.
constexpr std::size_t kItemsPerRealFile = 50;

// Throws, so that a wrong result cannot count as a fast one.
void require(bool condition, const char* what) {
  if (!condition) throw std::runtime_error(what);
}

// In disorder, a hundred to a folder.
std::string item_name(std::size_t item) {
  // The factor is odd, so the product modulo 2^32 differs for all items below 2^32 and no two
  // names collide. Items 1 and 2 become folder0/pay2654435761.dbf and folder0/pay1013904226.dbf.
  return fmt::format("folder{}/pay{}.dbf", item / 100, static_cast<std::uint32_t>(item * 2654435761U));
}

// Mostly small files and a few large ones, all of padded numbers as tables are.
void write_tree(FileSystem& files, const Path& tree, std::size_t count) {
  // Default seeded, so each run writes the same contents.
  std::mt19937 random;
  for (std::size_t item = 0; item < count; ++item) {
    const Path path = tree / item_name(item);
    files.create_folders(path.parent());
    const auto file = files.open_write(path, WriteMode::CreateNew);
    // A record is 12 + 20 = 32 bytes, which makes 1,280,000 bytes for every hundredth file and
    // 6,400 for the others. Item 0 is a large one, so even a tiny tree has one.
    const int records = item % 100 == 0 ? 40'000 : 200;
    for (int record = 0; record < records; ++record) file->write(fmt::format("{:<12}{:>20}", record, random() % 99999));
    file->close();
  }
}

bool backup_keeps_up_with_tar(Context& context, const Path& folder, std::size_t count) {
  const Path tree = folder / "tree";
  write_tree(context.files, tree, count);
  // The archive lies beside the tree, not inside it, and so is no part of its own content.
  const BackupRequest request{.content = folder_text(tree), .archive = folder / "tree.hmxbkf"};
  const double backup = milliseconds([&] {
    context.files.remove(request.archive);
    require(run_backup(context, request), "no backup");
  });
  const double tar = milliseconds([&] {
    require(run_program({{"tar", "czf", "tree.tgz", "tree"}, folder}).status == 0, "tar failed");
  });
  return within_ratio(kBackupLimit, "backup", backup, tar);
}

double restore_tree_time(Context& context, std::size_t count) {
  Table file_list(listed_path_fields(), count);
  for (Row row = 0; row < count; ++row) set_listed_path(file_list, row, "/data/" + item_name(row));
  const Path archive = context.folders.program / "list.hmxbkf";
  // The archive gets a file list but no file contents; reading the catalog and ticking need no
  // more.
  replace_file(context.files, archive,
               [&](Writer& out) { write_archive_list(out, ArchiveList::of_file_list(file_list), {"list"}); });
  return milliseconds([&] {
    const ArchiveCatalog catalog = read_archive_catalog(context, {archive, archive});
    RestoreTree tree(catalog, {});
    tree.tick(tree.find_after(RestoreTree::kRoot, "data").value(), true);
    // A name that does not occur makes the search go through the whole tree.
    require(!tree.find_after(RestoreTree::kRoot, "absent"), "found too much");
    // Ticking the one folder "data" must have reached every file below it.
    require(tree.ticked_entries().size() == count && tree.common_parent_size() == 1, "wrong ticks");
  });
}

double search_list_time(Context& context, std::size_t count) {
  std::vector<FoundFile> found;
  for (std::size_t item = 0; item < count; ++item) found.push_back({"/data/" + item_name(item)});
  return milliseconds([&] {
    SearchList list(context);
    list.add(found, SearchScope::FilesAtAllDepths, EarlierRows::Clear, "");
    list.sort(SearchOrder::Name);
    list.filter(SearchFilter::Name, "1?2 7");
    list.go_back();
    // The filter hides rows and go_back has to bring them all back.
    require(list.size() == count, "rows lost");
  });
}

double pasted_sum_time(Context& context, std::size_t count) {
  std::string text;
  for (std::size_t term = 0; term < count; ++term) text += fmt::format("{}.25\r\n", term);
  return milliseconds([&] { require(calculate(context, lines_to_sum(text)).terms == count, "terms lost"); });
}

bool run(FileSystem& files, const Path& folder, std::size_t count) {
  SilentHost host;
  Core core(files, host, {folder, folder, folder});
  Context& context = core.context();
  // C++ leaves open which of the two sizes is timed first. Either order works, since each call
  // builds its own input.
  const auto scales = [&](const char* what, double (*time)(Context&, std::size_t)) {
    return within_ratio(kTenfoldLimit, what, time(context, count), time(context, count / 10));
  };
  bool good = backup_keeps_up_with_tar(context, folder, count / kItemsPerRealFile);
  // With &= instead of && the remaining comparisons still run after one has failed.
  good &= scales("restore tree", restore_tree_time);
  good &= scales("search list", search_list_time);
  good &= scales("pasted sum", pasted_sum_time);
  return good;
}

}  // namespace
}  // namespace quarn

int main(int argc, char** argv) {
  const std::size_t count = argc > 1 ? std::stoul(argv[1]) : 100'000;
  return quarn::run_in_temporary_folder(
      [count](quarn::FileSystem& files, const quarn::Path& folder) { return quarn::run(files, folder, count); });
}

/*
 * Backs up and restores a small tree inside a temporary folder, then compares archives, restored
 * files and the messages that a recording host collected. A backup turns content lines into a
 * listing and packs it; a restore reads archives into a catalog, builds a tree over it, ticks
 * nodes and writes the ticked entries below "out". Faults come from a file system wrapper that
 * stays broken until healed, and escapes and answers are queued on the host, so they must be set
 * before the call they are meant for. Modification times are set by hand wherever the order of
 * archives or files matters.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "core/core.h"
#include "core/pack/archive_restore.h"
#include "core/pack/archive_writer.h"
#include "platform/files/file_operations.h"
#include "platform/text/chars.h"
#include "support/core/recording_host.h"
#include "support/files/faulty_file_system.h"
#include "support/files/temp_folder.h"
#include "toolbox/backup/backup_content.h"
#include "toolbox/backup/backup_projects.h"
#include "toolbox/backup/restore_run.h"

namespace quarn {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// The content's hash and the modification time, as exactly as an archive keeps it, of everything below a folder.
std::map<std::string, std::string> snapshot_of(const Path& folder) {
  // Keys are relative to the folder, so that snapshots of two different roots can be compared. A
  // folder contributes the hash of an empty text, which leaves its name and time as what is
  // compared.
  std::map<std::string, std::string> snapshot;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.native())) {
    std::ostringstream bytes;
    if (entry.is_regular_file()) bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // File systems may keep finer times than an archive does. Both sides are rounded down to units
    // of 100 ns, or a restored file would seem to differ from its source.
    const Ticks time = std::chrono::floor<Ticks>(entry.last_write_time().time_since_epoch());
    snapshot[entry.path().lexically_relative(folder.native())] =
        std::to_string(std::hash<std::string>()(bytes.str())) + " " + std::to_string(time.count());
  }
  return snapshot;
}

std::string random_bytes(std::size_t size) {
  std::string bytes(size, '\0');
  // The generator has its default seed, so the bytes are the same in each run and a failure can be
  // repeated.
  std::ranges::generate(bytes, std::mt19937());
  return bytes;
}

// Members are built in the order of their declaration: the core takes the file system and the
// host, and the context belongs to the core. Moving one of them up would hand out a reference to
// something not yet built.
class Backup : public testing::Test {
 protected:
  Backup() {
    for (const char* folder : {"archives", "out", "home"}) files.create_folders(root / folder);
  }

  // Plain joining keeps a trailing slash as it was written, which content lines depend on:
  // "source/" means something else than "source". An empty name gives the root with its slash.
  std::string at(std::string_view name) const { return root.path().text() + "/" + std::string(name); }

  // The start of an incremental run for which all that exists now is old.
  static DateTime in_an_hour() { return DateTime::from_unix_time(std::time(nullptr) + 3600); }

  // The time lies one minute after the start given by in_an_hour(), so an incremental run takes
  // the file for changed, whereas files written normally stay older than that start.
  void write_later(std::string_view name, std::string_view bytes) {
    files.set_modified(root.write(name, bytes), in_an_hour().plus_seconds(60));
  }

  // Ticks the first node found for the name. value() throws if the catalog has no such node, so a
  // wrong name fails the test instead of restoring nothing.
  void restore_all(const std::vector<Path>& archives, std::string_view folder_name) {
    const ArchiveCatalog catalog = read_archive_catalog(context, archives);
    RestoreTree tree(catalog, {});
    tree.tick(tree.find_after(RestoreTree::kRoot, folder_name).value(), true);
    restore_ticked(context, tree, root / "out");
  }

  // Cuts the root out of the joined names, so that expectations don't depend on where the
  // temporary folder lies.
  std::string members_of(const Path& archive) {
    return replace_all(join(list_archive(context, archive).value().names, " "), at(""), "");
  }

  TempFolder root;
  FaultyFileSystem files{root.files()};
  RecordingHost host;
  Core core{files, host, {root / "home", root / "home", root / "home"}};
  Context& context = core.context();
  const Path full = root / "archives/full.hmxbkf";
  const Path later = root / "archives/later.hmxbkf";
};

TEST_F(Backup, ATreeSurvivesAFullAndAnIncrementalBackup) {
  // Each file holds its own UTF-8 name as content, so a mix-up between "Readme" and "README" or
  // "a/x" and "A/x" shows in the hashes. The test needs a file system that tells upper from lower
  // case.
  for (const std::string name : {"工资/一月/誠東.dbf", "Readme", "README", "a/x", "A/x", "gone", "secret", "changed"}) {
    root.write("source/" + to_gbk(name), name);
  }
  root.write("source/empty", "");
  root.write("source/large", random_bytes(3'000'000));
  files.create_folders(root / "source/空目录"_gbk);
  // The name goes through the standard library because it has no GBK form. It is the fourth
  // failure in the message below, next to the unreadable file, the pipe and the broken link.
  const fs::path not_gbk = fs::path((root / "source").native()) / "😀";
  std::ofstream(not_gbk) << "smile";
  ASSERT_EQ(mkfifo((root / "source/pipe").native().c_str(), 0600), 0);
  fs::create_symlink("nowhere", (root / "source/broken").native());

  files.fail_always("open_read", "secret");
  ASSERT_TRUE(run_backup(context, {.content = at("source/"), .archive = full}));
  EXPECT_THAT(host.messages, ElementsAre(AllOf(HasSubstr("有4个文件(夹)未能备份"), HasSubstr("source/secret"),
                                               HasSubstr("source/pipe"), HasSubstr("source/broken"))));
  EXPECT_THAT(host.log, AllOf(HasSubstr("不是文件或目录:" + at("source/pipe")),
                              HasSubstr("链接的目标不存在:" + at("source/broken"))));
  files.heal();
  files.set_modified(full, host.clock);

  // What could not be archived has to leave the source, or the final comparison of source and
  // restored tree would fail on it.
  for (const char* name : {"pipe", "broken"}) fs::remove((root / "source" / name).native());
  fs::remove(not_gbk);
  files.remove(root / "source/gone");
  write_later("source/changed", "anew");
  write_later("source/工资/一月/誠東.dbf"_gbk, "anew");
  // The values are the content, the start time, the new archive and the last archive. The last one
  // is consulted for what has been stored already.
  ASSERT_TRUE(run_backup(context, {at("source/"), in_an_hour(), later, full}));
  // Two files are newer than the start. "secret" is older, but the full archive lacks it, so it
  // has to be stored now; going by time alone would lose it.
  EXPECT_EQ(to_utf8(members_of(later)), "source/changed source/secret source/工资/一月/誠東.dbf");

  restore_all({full, later}, "/source");
  EXPECT_EQ(host.messages.back(), "恢复操作执行完毕");
  // "gone" is still in the full archive but was removed before the second run. Equality therefore
  // also requires that the restore leaves it out.
  EXPECT_EQ(snapshot_of(root / "out/source"), snapshot_of(root / "source"));
}

TEST_F(Backup, AFileThatFailsWhileItIsPackedIsLeftOutOfTheList) {
  root.write("source/bad", "1");
  root.write("source/good", "2");
  // Reading breaks only once packing reports a step, after the file has already entered the
  // listing. The list in the archive must nevertheless end up without it.
  const BackupDisplay display{.show_step = [&](const ArchiveStep&) { files.fail_always("open_read", "source/bad"); }};
  ASSERT_TRUE(run_backup(context, {.content = at("source/") + kCrLf + at("missing/"), .archive = full}, display));
  EXPECT_EQ(members_of(full), "source/ source/good");
  EXPECT_THAT(host.messages, ElementsAre(AllOf(HasSubstr("source/bad"), HasSubstr("missing/"))));
}

// A file that fails while being packed causes a second pass without it. Here that second pass is
// stopped too, by escape or by a failing write, and the result of the first pass must not take the
// place of the old archive.
TEST_F(Backup, APassThatLeftAFileOutNeverReachesTheArchive) {
  root.write("source/bad", "1");
  root.write("source/good", "2");
  for (const bool escape : {true, false}) {
    write_file(files, full, "the old archive");
    // The archive exists already, so each run needs one consent to overwrite it.
    host.answers = {Answer::Yes};
    host.messages.clear();
    int pass = 0;
    const BackupDisplay display{.show_step = [&](const ArchiveStep& step) {
      // Step numbers start again at 1 with each pass, which is how the passes are counted.
      if (step.number == 1) ++pass;
      if (pass == 1) files.fail_always("open_read", "source/bad");
      if (pass == 2 && escape) host.escapes = 1;
      if (pass == 2 && !escape) files.fail_always("write", "archives");
    }};
    EXPECT_FALSE(run_backup(context, {.content = at("source/"), .archive = full}, display));
    files.heal();
    EXPECT_EQ(pass, 2);
    const std::string told = escape ? "已中断备份操作" : "未检测到所生成的备份文件:\n" + full.text() + "\n";
    EXPECT_THAT(host.messages, ElementsAre(testing::StartsWith(told)));
    EXPECT_EQ(read_file(files, full), "the old archive");
    // Only the old archive may remain; a partly written one beside it would make the count 2.
    EXPECT_EQ(files.list(root / "archives").size(), 1);
  }
}

TEST_F(Backup, FoldersKeepTheirTimesWhenOnlyFilesAreShown) {
  root.write("source/sub/f", "1");
  // Writing the file touched its folder, so the times are set afterwards. A day before the host's
  // clock, they can't be mistaken for the moment at which the restore creates the folders.
  for (const char* folder : {"source/sub", "source"})
    files.set_modified(root / folder, host.clock.plus_seconds(-86400));
  ASSERT_TRUE(run_backup(context, {.content = at("source/"), .archive = full}));
  const ArchiveCatalog catalog = read_archive_catalog(context, {full});
  // The option hides folders from the tree, yet their recorded times must still be applied to the
  // folders created for the files.
  RestoreTree tree(catalog, {.without_empty_folders = true});
  tree.tick(tree.find_after(RestoreTree::kRoot, "/source").value(), true);
  restore_ticked(context, tree, root / "out");
  EXPECT_EQ(snapshot_of(root / "out/source"), snapshot_of(root / "source"));
}

// Archives from elsewhere name folders with "\", which the catalog shows as "/".
TEST_F(Backup, EntriesAreOutdatedByOneFormOfTheirPaths) {
  Table newest(listed_path_fields());
  for (const char* path : {"C:\\D\\x", "C:\\D\\y"}) set_listed_path(newest, newest.append_blank(), path);
  newest.set_deleted(1, true);
  const Path named = root / "archives/named.hmxbkf";
  // The list in one archive judges the entries of the other, whichever is newer. "C:\D\y" is
  // listed and so stays current although the catalog writes it "C:/D/y"; "C:\D\z" is not listed
  // and is outdated both times.
  for (const bool list_is_newest : {true, false}) {
    host.log.clear();
    ASSERT_EQ(packfztjjlj(context, full, ArchiveList::of_file_list(newest)).outcome, ArchiveOutcome::Finished);
    ASSERT_EQ(packfztjjlj(context, named, {.names = {"C:\\D\\y", "C:\\D\\z"}}).outcome, ArchiveOutcome::Finished);
    files.set_modified(list_is_newest ? full : named, host.clock);
    files.set_modified(list_is_newest ? named : full, host.clock.plus_seconds(-60));
    const ArchiveCatalog catalog = read_archive_catalog(context, {named, full});
    std::vector<std::string> outdated;
    for (const CatalogEntry& entry : catalog.entries) {
      if (entry.outdated) outdated.push_back(entry.path);
    }
    EXPECT_THAT(outdated, ElementsAre("C:/D/z")) << list_is_newest;
  }
}

TEST_F(Backup, EscapeBetweenArchivesKeepsThoseReadAndWhileOneIsAddedOpensNothing) {
  root.write("source/file", "1");
  ASSERT_TRUE(run_backup(context, {.content = at("source/"), .archive = full}));
  ASSERT_TRUE(run_backup(context, {.content = at("source/"), .archive = later}));
  files.set_modified(later, host.clock);
  // Each archive is polled before it is read and at its first entry.
  const std::tuple<int, bool, std::size_t> cases[] = {{0, false, 0}, {1, true, 0}, {2, false, 2}, {3, true, 2}};
  // The first number says how many polls pass before escape is seen. With 0 it comes before the
  // first archive: nothing read, nothing interrupted. With 1 it hits the first archive's first
  // entry, which interrupts. With 2 it comes between the archives, so the folder and the file of
  // the first are kept. With 3 it hits the second archive while it is being added: the two entries
  // remain, but the catalog counts as interrupted.
  for (const auto& [quiet, interrupted, entries] : cases) {
    host.quiet_polls = quiet;
    host.escapes = 1;
    const ArchiveCatalog catalog = read_archive_catalog(context, {full, later});
    EXPECT_EQ(catalog.interrupted, interrupted) << quiet;
    EXPECT_EQ(catalog.entries.size(), entries) << quiet;
    host.escapes = 0;
  }
}

TEST_F(Backup, OverwritingTheLastArchiveStoresItsMembersAgain) {
  root.write("source/old", "1");
  ASSERT_TRUE(run_backup(context, {.content = at("source/"), .archive = full}));
  write_later("source/new", "2");
  host.answers = {Answer::Yes};
  // The last archive is also the target. "old" is older than the start and would normally be
  // skipped as already stored, but its only copy is about to be replaced, so it has to be packed
  // again.
  ASSERT_TRUE(run_backup(context, {at("source/"), in_an_hour(), full, full}));
  EXPECT_EQ(members_of(full), "source/ source/new source/old");
}

TEST_F(Backup, AFullDiskOrEscapeLeavesTheArchiveAndTheProjectAsTheyWere) {
  root.write("source/file", "content");
  // This is the name a run gives to "archives/data" when the start time is empty, so each of the
  // runs below meets an existing archive.
  const Path old = root.write("archives/data(after-).hmxbkf", "the old archive");
  context.settings.jb_bkf = {{"daily", at("source/"), {}, at("archives/data")}, {}};
  BackupProjects projects(context);
  projects.select(0);
  host.answers = {Answer::Yes, Answer::Yes, Answer::Yes};

  files.fail_always("write", "archives");
  EXPECT_FALSE(projects.run({}));
  files.heal();
  host.escapes = 1;
  EXPECT_FALSE(projects.run({}));
  // The flag becomes 1 at the second step and 0 at others, so this escape arrives in the middle of
  // packing, while the one before arrives at the first poll.
  EXPECT_FALSE(projects.run({.show_step = [&](const ArchiveStep& step) { host.escapes = step.number == 2; }}));

  EXPECT_THAT(host.messages, ElementsAre(testing::StartsWith("未检测到所生成的备份文件:\n" + old.text() + "\n"),
                                         "已中断备份操作", "已中断备份操作"));
  EXPECT_EQ(read_file(files, old), "the old archive");
  EXPECT_EQ(files.list(root / "archives").size(), 1);
  projects.store();
  // A start time moved by a failed run would make the next incremental backup skip files that were
  // never stored.
  EXPECT_TRUE(context.settings.jb_bkf[0].start_time.empty());
}

TEST_F(Backup, AStartTimeThatDoesNotReadIsRefused) {
  root.write("source/file", "content");
  context.settings.jb_bkf = {{"daily", at("source/"), {}, at("archives/data")}, {}};
  BackupProjects projects(context);
  projects.select(0);
  // Fields must be complete: an unpadded month, a cut minute and month 13 are refused. The empty
  // input mask counts as no start time, and a date with an empty time is accepted, with only the
  // date appearing in the archive's name.
  const std::pair<std::string, std::string> cases[] = {{"2025.1.3", ""},
                                                       {"2025.01.03 08:3", ""},
                                                       {"2025.13.01 00:00:00", ""},
                                                       {"    .  .     :  :  ", "data(after-).hmxbkf"},
                                                       {"2025.01.03   :  :  ", "data(after20250103-).hmxbkf"}};
  for (const auto& [typed, written] : cases) {
    host.messages.clear();
    projects.set_start_text(typed);
    EXPECT_EQ(projects.run({}), !written.empty()) << typed;
    if (written.empty()) {
      EXPECT_THAT(host.messages,
                  ElementsAre("开始时间“" + typed + "”无法识别，请按yyyy.mm.dd hh:mm:ss录入，或清空以备份全部文件"));
    } else {
      EXPECT_TRUE(root.exists("archives/" + written)) << typed;
    }
  }
  // Two of the five cases write an archive, so the refused ones have left nothing behind.
  EXPECT_EQ(files.list(root / "archives").size(), 2);
}

TEST_F(Backup, StoringKeepsTheLastArchiveUntilARunWritesAnother) {
  root.write("source/file", "content");
  root.write("archives/full.hmxbkf", "");
  // The setting holds the name for new archives and the path of the last one, separated by the
  // character 2. Storing without a run must give back both unchanged.
  const std::string names = at("archives/data.hmxbkf") + "\x02" + full.text();
  context.settings.jb_bkf = {{"daily", at("source/"), DateTime::parse("2020.10.03 08:30:00"), names}, {}};
  BackupProjects projects(context);
  projects.select(0);
  projects.store();
  EXPECT_EQ(context.settings.jb_bkf[0].archives, names);

  ASSERT_TRUE(projects.run({}));
  // Project 0 is left before storing, so what the run changed must survive the selection of
  // another project.
  projects.select(1);
  projects.store();
  const BackupProject& stored = context.settings.jb_bkf[0];
  // The start time used by the run goes into the archive's name, while the clock's time becomes
  // the start of the next run.
  EXPECT_EQ(ArchiveNames::parse(stored.archives).last, root / "archives/data(after20201003083000-).hmxbkf");
  EXPECT_EQ(stored.start_time, host.clock);
}

TEST_F(Backup, ADamagedArchiveAFullDiskOrEscapeIsReportedAndSpoilsNoFile) {
  root.write("source/large", random_bytes(200'000));
  ASSERT_TRUE(run_backup(context, {.content = at("source/"), .archive = full}));
  const std::string whole = read_file(files, full);
  // Half of the archive still yields an entry for the file, whose content then fails. The 40 bytes
  // of the other are too few to read as an archive, so that one is already reported when the
  // catalog is read.
  write_file(files, full, whole.substr(0, whole.size() / 2));
  write_file(files, later, whole.substr(0, 40));
  root.write("out/source/large", "the good copy");

  restore_all({full, later}, "/source");
  EXPECT_THAT(host.messages, ElementsAre(HasSubstr("later.hmxbkf"), HasSubstr("1个文件(夹)恢复失败")));
  write_file(files, full, whole);
  host.answers = {Answer::Cancel};
  restore_all({full}, "/source");
  EXPECT_EQ(host.messages.back(), "已中断恢复操作");

  const ArchiveCatalog catalog = read_archive_catalog(context, {full});
  RestoreTree tree(catalog, {});
  tree.tick(tree.find_after(RestoreTree::kRoot, "/source").value(), true);
  host.answers = {Answer::Yes};
  int steps = 0;
  // Escape is set at the fourth step and cleared at the others, so it strikes while the restore is
  // under way.
  restore_ticked(context, tree, root / "out", [&](const ArchiveStep&) { host.escapes = ++steps == 4; });
  EXPECT_EQ(host.messages.back(), "已中断恢复操作");
  host.answers = {Answer::Yes};
  files.fail_always("write", "out/");
  restore_ticked(context, tree, root / "out");
  EXPECT_THAT(host.messages.back(), HasSubstr("1个文件(夹)恢复失败"));
  // Four restores have failed or been stopped by now: damage, a cancelled question, escape and a
  // failing write. None may have touched the copy that was there before.
  EXPECT_EQ(root.read("out/source/large"), "the good copy");
}

// The table is newest in the second archive, but its two companions are only in the first. Ticking
// the table alone must fetch all three, and either all of them are replaced or none.
TEST_F(Backup, ATickedTableBringsItsCompanionsFromWhicheverArchive) {
  for (const char* name : {"t.dbf", "t.fpt", "t.dbf.quarnacc", "u.txt"}) root.write("source/"s + name, "1");
  ASSERT_TRUE(run_backup(context, {.content = at("source/"), .archive = full}));
  files.set_modified(full, host.clock);
  write_later("source/t.dbf", "2");
  ASSERT_TRUE(run_backup(context, {at("source/"), in_an_hour(), later, full}));
  for (const char* name : {"t.dbf", "t.fpt", "t.dbf.quarnacc"}) root.write("out/"s + name, "kept");

  const ArchiveCatalog catalog = read_archive_catalog(context, {full, later});
  RestoreTree tree(catalog, {});
  tree.tick(tree.find_after(RestoreTree::kRoot, "t.dbf").value(), true);
  const std::string all = root.read("source/t.dbf") + root.read("source/t.fpt") + root.read("source/t.dbf.quarnacc");
  // The archive is spoiled after the catalog was read, so the failure shows up only during the
  // restore.
  write_file(files, later, "unreadable now");
  host.answers = {Answer::Yes, Answer::Yes, Answer::Yes};
  restore_ticked(context, tree, root / "out");
  EXPECT_THAT(host.messages.back(), HasSubstr("later.hmxbkf:无法读取"));
  // The companions in the full archive are still readable, but old companions beside a table that
  // did not arrive would not match it, so all three stay as they were. One question covers the
  // group.
  EXPECT_EQ(root.read("out/t.dbf") + root.read("out/t.fpt") + root.read("out/t.dbf.quarnacc"), "keptkeptkept");
  EXPECT_EQ(host.questions.size(), 1);

  write_file(files, later, "");
  ASSERT_TRUE(run_backup(context, {at("source/"), in_an_hour(), later, full}));
  restore_ticked(context, tree, root / "out");
  EXPECT_EQ(host.messages.back(), "恢复操作执行完毕");
  EXPECT_EQ(root.read("out/t.dbf") + root.read("out/t.fpt") + root.read("out/t.dbf.quarnacc"), all);
  EXPECT_FALSE(root.exists("out/u.txt"));
}

TEST_F(Backup, ContentLinesAndExclusions) {
  for (const char* name : {"d/a.txt", "d/b.TMP", "d/sub/~c.x", "e/f.tmp"}) root.write(name, "");
  // "@" stands for the root. A bare folder gives just its own entry, a slash adds what is below,
  // and "*.*" takes direct children only. Exclusions on a line apply to that line, so "e/f.tmp"
  // survives "|*.tmp" written after "@d/". A line of exclusions alone marks entries of earlier
  // lines as not stored, shown in brackets, and spares later ones such as "d/b.TMP". Letter case
  // doesn't matter.
  const std::pair<std::string, std::string> cases[] = {
      {"@d", "d/"},
      {"@d/*.*", "d/a.txt d/b.TMP d/sub/"},
      {"@d/*.*/", "d/sub/ d/sub/~c.x"},
      {"@d/ |*.tmp|~*.*\r\n@e/", "d/ d/a.txt d/sub/ e/ e/f.tmp"},
      {"@e/\r\n |*.tmp\r\n@d/b.TMP", "e/ (e/f.tmp) d/b.TMP"},
      {"@d/|@D/SUB/", "d/ d/a.txt d/b.TMP"},
      {"@d/sub/|@d/sub|/sub/", "d/sub/~c.x"},
  };
  for (const auto& [content, expected] : cases) {
    const BackupListing listing = list_backup_content(context, replace_all(content, "@", at(""))).value();
    std::vector<std::string> listed;
    for (const BackupEntry& entry : listing.entries)
      listed.push_back(entry.stored ? entry.path : "(" + entry.path + ")");
    EXPECT_EQ(replace_all(join(listed, " "), at(""), ""), expected) << content;
  }
}

TEST_F(Backup, ExclusionsSeeFoldersAlikeOnEveryLineAndLinkedFoldersAreNeverWalked) {
  for (const char* name : {"d/a", "d/x.bak/y", "d/s/q/f.txt", "k/real/z", "t/secret"}) root.write(name, "");
  // The target is relative to "k", so the link leads to "t". Walking it would bring "secret" into
  // a listing.
  fs::create_directory_symlink("../t", (root / "k/l").native());
  const std::pair<std::string, std::string> cases[] = {
      {"@d/*.*\r\n|*.bak", "d/a d/s/ (d/x.bak/)"},
      {"@d/*.* |*.bak", "d/a d/s/"},
      {"@d\r\n|@d", "(d/)"},
      {"@d/ |\\q\\", "d/ d/a d/s/ d/x.bak/ d/x.bak/y"},
      {"@d/ |\\q", "d/ d/a d/s/ d/x.bak/ d/x.bak/y d/s/q/f.txt"},
      {"@d/ |/q/", "d/ d/a d/s/ d/x.bak/ d/x.bak/y d/s/q/ d/s/q/f.txt"},
      {"@k/", "k/ k/real/ k/real/z !k/l/"},
      {"@k/*.*/", "k/real/ k/real/z !k/l/"},
      {"@*/l/", "!k/l/"},
      {"@k/*.*/*", "k/real/z !k/l/"},
  };
  for (const auto& [content, expected] : cases) {
    host.log.clear();
    const BackupListing listing = list_backup_content(context, replace_all(content, "@", at(""))).value();
    std::vector<std::string> listed;
    for (const BackupEntry& entry : listing.entries)
      listed.push_back(entry.stored ? entry.path : "(" + entry.path + ")");
    for (const std::string& path : listing.left_out) listed.push_back("!" + path);
    EXPECT_EQ(replace_all(join(listed, " "), at(""), ""), expected) << content;
    if (expected.ends_with("!k/l/")) {
      EXPECT_THAT(host.log, HasSubstr(at("k/l/") + "(不进入链接的目录)")) << content;
    }
  }
}

TEST(RestoreTree, TheCommonParentIsMadeOfWholeFolders) {
  const ArchiveCatalog catalog{.entries = {{"/data/a"}, {"/data/sub/b"}, {"/database/c"}, {"/home/data/d"}}};
  // "/data/" and "/database/" share their first letters but no folder except "/", so ticking in
  // both gives "/". A ticked folder counts by its parent: "/sub" gives "/data/", and the root
  // itself gives nothing.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"b"}, "/data/sub/"}, {{"/sub"}, "/data/"}, {{"/sub", "c"}, "/"}, {{"/sub", "/home"}, "/"}, {{"/"}, ""}};
  for (const auto& [ticked, parent] : cases) {
    RestoreTree tree(catalog, {});
    for (const std::string& text : ticked) {
      // A search can stop at a node that merely contains the text, such as "/sub" for "b", so it
      // goes on from there until the whole text matches.
      RestoreTree::NodeId id = RestoreTree::kRoot;
      while (tree.node(id).text != text) id = tree.find_after(id, text).value();
      tree.tick(id, true);
    }
    EXPECT_EQ(tree.common_parent_size(), parent.size()) << ticked.back();
  }
}

}  // namespace
}  // namespace quarn

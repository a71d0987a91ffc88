/*
 * Packs files into an archive and restores them, checking the stored bytes, the restored tree, and
 * what remains after damage, cancelling or a failing file system. The Archive fixture keeps source
 * files, restore target and archive in three temporary folders; a test usually fills the source,
 * calls pack, may alter the archive or target, and then calls restore. TableSet adds tables whose
 * companion files must change together. Some tests call the same functions through script
 * expressions instead.
 */
#include <filesystem>
#include <random>

#include "core/core.h"
#include "core/pack/archive_format.h"
#include "core/pack/archive_restore.h"
#include "core/pack/archive_writer.h"
#include "core/pack/overwrite_questions.h"
#include "core/pack/pack_functions.h"
#include "platform/files/little_endian.h"
#include "platform/files/process.h"
#include "platform/files/replace.h"
#include "platform/language/interpreter.h"
#include "platform/table/table_store.h"
#include "support/core/core_test.h"
#include "support/files/faulty_file_system.h"
#include "support/files/temp_folder.h"
#include "support/table/tables.h"

namespace quarn {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Prints the inflated size of each chunk of each member, then the index.
constexpr const char* kReadWithPython = R"(
import io, sys, zlib
def number(f, size=8): return int.from_bytes(f.read(size), "little")
def members(f):
    for name in f.read(number(f)).split(b"\0")[:-1]:
        start, blocks = f.tell(), []
        while (size := number(f, 2)) != 65535: blocks.append(zlib.decompress(f.read(size)))
        f.read(26)
        yield start, blocks
f = open(sys.argv[1], "rb")
files = list(members(f))
position = f.tell()
(_, [index]), = members(f)
assert index == b"".join(start.to_bytes(8, "little") for start, _ in files)
assert (number(f), number(f), f.read()) == (position, 0, b"")
print([[len(block) for block in blocks] for _, blocks in files])
)";

// The fixed seed gives the same bytes on each run. Random bytes hardly compress, so stored chunks
// stay about as large as their content.
std::string noise(std::size_t size) {
  std::mt19937 random(1);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

class Archive : public CoreTest {
 protected:
  // Registers the pack functions with the interpreter; without this the tests that go through eval
  // could not call them.
  Archive() { add_container_functions(context.interpreter.functions(), context, {}); }

  // Writes files that hold their own names.
  ArchiveList files_named(const std::vector<std::string>& names) {
    ArchiveList list;
    for (const std::string& name : names) list.names.push_back(source.write(name, name).text());
    return list;
  }

  void pack(const ArchiveList& list, const PackOptions& options = {}) {
    // A failed ASSERT leaves only this helper, so the calling test still runs on.
    ASSERT_EQ(packfztjjlj(context, archive, list, options).outcome, ArchiveOutcome::Finished);
  }

  RestoreResult restore(RestoreOptions options = {}) {
    // Replaces any target the caller set. The second value is the length of the source path, which
    // is taken off the front of each stored path, so a file lands at the same place below the
    // target.
    options.target = {target.path(), source.path().text().size()};
    return unpackfztjjlj(context, archive, options);
  }

  TempFolder source;
  TempFolder target;
  TempFolder shelf;
  // Built from shelf, which therefore has to be declared above it.
  const Path archive = shelf / "a.hmxbkf";
};

TEST_F(Archive, OneEmptyFileByteForByte) {
  const Path file = source.write("a.txt", "");
  // The modification time is 100 nanoseconds after 1970, one tick in the stored format.
  context.files.set_times(file, 0, 100);
  pack({{file.text()}}, {.with_index = false});
  const std::string bytes = contents(archive);
  // The name block's length counts the zero byte behind the name. An empty file still has one
  // chunk: its length 8, then eight bytes that inflate to nothing. 0xFFFF in place of a length
  // ends the chunks, and the 24 bytes cut off here hold the times.
  EXPECT_EQ(bytes.substr(0, bytes.size() - 24), to_little_endian(file.text().size() + 1, 8) + file.text() +
                                                    "\0\x08\0\x78\x9C\x03\0\0\0\0\x01\xFF\xFF\x20\0"s);
  // Times count ticks of 100 nanoseconds from 1601, which puts 1970 at 116,444,736,000,000,000;
  // one more tick is the time set above.
  EXPECT_EQ(from_little_endian(bytes.substr(bytes.size() - 8)), 116'444'736'000'000'001);
}

TEST_F(Archive, PythonReadsTheChunksAndTheIndex) {
  // A chunk holds up to 65,502 bytes, and a shorter one ends the file. Exactly 65,502 bytes
  // therefore need an empty chunk behind them, 70,000 split into 65,502 and 4,498, and a missing
  // file has no chunk at all. Deflated chunks must stay below 65,535 bytes, since that length is
  // the end mark.
  pack({{source.write("a", noise(65'502)).text(), source.write("b", noise(70'000)).text(), (source / "none").text()}});
  EXPECT_EQ(run_program({{"/usr/bin/python3", "-c", kReadWithPython, archive.native()}}).output,
            "[[65502, 0], [65502, 4498], []]\n");
}

TEST_F(Archive, RestoresATreeWithItsTimesAndSpelling) {
  ArchiveList list = files_named({"誠/a.txt"_gbk, "誠/A.TXT"_gbk});
  // The folder is packed as an entry of its own, before the files in it, which makes four entries
  // with large.
  list.names.insert(list.names.begin(), (source / "誠"_gbk).text());
  list.names.push_back(source.write("large", noise(200'000)).text());
  context.files.set_permissions(source / "large", 0444);
  // A multiple of 100 nanoseconds, so no digit is lost in the archive's coarser ticks.
  const std::int64_t time = 1'600'000'000'123'456'700;
  for (const std::string& name : list.names) context.files.set_times(Path::from_text(name), time, time);
  pack(list, {.progress = [](const ArchiveStep&) { return true; }});

  EXPECT_EQ(restore().restored, 4);
  EXPECT_EQ(target.names(), source.names());
  for (const std::string& name : source.names()) EXPECT_TRUE(target.read(name) == source.read(name)) << name;
  // Creating files changes the time of their folder, so this holds only if the folder's time is
  // applied after its content is written.
  EXPECT_EQ(context.files.info(target / "誠"_gbk)->modified_nanoseconds, time);
  EXPECT_EQ(context.files.info(target / "large")->modified_nanoseconds, time);
  EXPECT_TRUE(context.files.info(target / "large")->read_only());
  EXPECT_EQ(host.log, "2024.03.15 09:30:00         4个文件(夹)已形成备份文件" + archive.native() +
                          "\r\n2024.03.15 09:30:00:" + archive.native() + "=>4个文件(夹)解包完毕,解至" +
                          target.path().native() + "\r\n");
}

TEST_F(Archive, FileListEndsAtItsFirstDeletedRecord) {
  // With the separator the full path has 256 bytes: the space is byte 254 and 誠 fills the last
  // two. It checks that a long path keeps its inner blank when it goes through the table.
  const std::string long_name = std::string(252 - source.path().text().size(), 'x') + " " + "誠"_gbk;
  Table file_list(listed_path_fields());
  for (const std::string& name : files_named({"a", long_name, "c"}).names) {
    set_listed_path(file_list, file_list.append_blank(), name);
  }
  // Records count from 0 here, so this marks c; the list stops there and c is not packed.
  file_list.set_deleted(2);
  pack(ArchiveList::of_file_list(file_list));
  restore();
  EXPECT_THAT(target.names(), ElementsAre("a", long_name));

  EXPECT_EQ(eval("unpackfztjjlj('" + archive.native() + "','~list',2)"), "F");
  const ListedPaths listed(context.tables.read(context.tables.locate("~list")));
  // The two lookups differ in case alone and give different answers, so stored paths are compared
  // exactly.
  EXPECT_FALSE(listed.wjm12isnewinlistfile((source / "c").text()));
  EXPECT_TRUE(listed.wjm12isnewinlistfile((source / "C").text()));
}

TEST_F(Archive, ACountedPackIsLoggedAndCanBeCancelled) {
  std::string names;
  // Each path is followed by a zero byte, and the empty string in the call completes the
  // expression after the last plus sign.
  for (const std::string& name : files_named({"a", "b"}).names) names += "'" + name + "'+chr(0)+";
  const std::string call = "packfztjjlj('" + archive.native() + "'," + names + "'',2)";
  EXPECT_EQ(eval(call), "T");
  EXPECT_THAT(host.log, HasSubstr("         2个文件(夹)已形成备份文件" + archive.native()));
  const std::string packed = contents(archive);
  // The running pack reads this public variable. The result turns to F and the existing archive
  // keeps its bytes.
  context.interpreter.set_public("breakbackupflag", Value(true));
  EXPECT_EQ(eval(call), "F");
  EXPECT_EQ(contents(archive), packed);
}

TEST_F(Archive, RestoresASelectionWithOrWithoutIndex) {
  for (const bool with_index : {true, false}) {
    pack(files_named({"1", "2", "3", "4"}), {with_index});
    // Members are chosen by number, counted from 1 and in any order. 300 exceeds the four members
    // and is passed over.
    const std::string selection = "chr(0)+chr(255)+str0_254(4)+chr(255)+str0_254(2)+chr(255)+str0_254(300)+chr(255)";
    const std::string folder =
        "'" + target.path().native() + "'+chr(2)+'" + std::to_string(source.path().text().size() + 2) + "'";
    EXPECT_EQ(eval("unpackfztjjlj('" + archive.native() + "'+" + selection + "," + folder + ",1)"), "T");
    EXPECT_THAT(target.names(), ElementsAre("2", "4"));
    for (const std::string& name : target.names()) {
      EXPECT_EQ(target.read(name), name);
      // Clears the target so that the second round, without an index, has to restore the files
      // itself.
      context.files.remove(target / name);
    }
  }
}

TEST_F(Archive, DamagedMembersLeaveTheirTargetsAlone) {
  ArchiveList list = files_named({"absent", "flipped", "good", "cut"});
  // Removed after its name was listed, so packing goes on, reports the name and stores a member
  // without content.
  context.files.remove(source / "absent");
  EXPECT_THAT(packfztjjlj(context, archive, list).unreadable, ElementsAre(list.names[0]));
  EXPECT_EQ(host.log, "!!!!!无法压缩:" + list.names[0] + "\r\n");

  std::string bytes = contents(archive);
  const auto index = read_archive_index(*context.files.open_read(archive)).value();
  // An index entry points at the length of a member's first chunk. Six bytes on lies within the
  // deflated data, where one changed bit makes the content invalid.
  bytes[index[1] + 6] ^= 1;
  // Leaves the last member its chunk length and three bytes of data. The index at the end of the
  // archive is cut off too, so restoring has to manage without it.
  shelf.write("a.hmxbkf", bytes.substr(0, index[3] + 5));
  for (const char* name : {"absent", "flipped", "good", "cut"}) target.write(name, "kept");
  const RestoreResult result = restore();
  EXPECT_EQ(result.restored, 1);
  EXPECT_EQ(result.failed, 3);
  for (const char* name : {"absent", "flipped", "cut"}) {
    EXPECT_EQ(target.read(name), "kept");
    EXPECT_THAT(host.log, HasSubstr(name + "    可能恢复失败\r\n"s));
  }

  // Claims a name block of 2^40 bytes with four present; this has to end as a failure of the whole
  // archive.
  shelf.write("a.hmxbkf", to_little_endian(1ULL << 40, 8) + "name");
  EXPECT_EQ(restore().outcome, ArchiveOutcome::Failed);
}

TEST_F(Archive, ATableThatIsNotRestoredKeepsItsCompanions) {
  const auto write_tables = [&](const TempFolder& folder, const std::string& memo) {
    for (const char* name : {"damaged.dbf", "free.dbf", "held.ry"}) {
      context.tables.write(folder / name, make_table("note M", {memo}));
      folder.write(name + ".quarnacc"s, memo);
    }
  };
  write_tables(source, "old");
  write_tables(target, "new");
  ArchiveList list;
  for (const std::string& name : source.names()) list.names.push_back((source / name).text());
  pack(list);
  std::string bytes = contents(archive);
  // Damages the first packed member only; the intact companions of that table must then be held
  // back with it.
  bytes[read_archive_index(*context.files.open_read(archive)).value()[0] + 6] ^= 1;
  shelf.write("a.hmxbkf", bytes);

  FileLock editor = context.locks.acquire(target / "held.ry", Access::Window);
  // Shares the stem of free.dbf but is not one of its companions, so this lock must not hinder
  // that table.
  const FileLock unrelated = context.locks.acquire(target.write("free.txt", ""), Access::Window);
  // Each set is a table, a memo file and an accessory file. Three fail with the damaged table and
  // three with the one that is held.
  EXPECT_EQ(restore().failed, 6);
  editor.release();
  for (const auto& [name, memo] : {std::pair("damaged.dbf", "new"), {"free.dbf", "old"}, {"held.ry", "new"}}) {
    EXPECT_EQ(text_of(context.tables.read(target / name)), memo) << name;
    EXPECT_EQ(target.read(name + ".quarnacc"s), memo) << name;
  }
}

class TableSet : public Archive {
 protected:
  // A table whose one memo reads text, its memo file and an accessory file that holds text.
  void write_set(const TempFolder& folder, const std::string& text, const std::string& stem = "t") {
    context.tables.write(folder / (stem + ".dbf"), make_table("note M", {text}));
    folder.write(stem + ".dbf.quarnacc", text);
  }

  // The one text of the set, or "mixed"; as the next open of the table finds it.
  std::string set_in_target(const std::string& stem = "t") {
    const Path table = target / (stem + ".dbf");
    // Has to come before the read, because an interrupted replacement may have left the set half
    // exchanged on disk.
    recover_file_set(context.files, table);
    const std::string memo = text_of(context.tables.read(table));
    return memo == target.read(stem + ".dbf.quarnacc") ? memo : "mixed";
  }

  void pack_source() {
    ArchiveList list;
    for (const std::string& name : source.names()) list.names.push_back((source / name).text());
    pack(list);
  }
};

TEST_F(TableSet, OneQuestionForTheWholeSet) {
  write_set(source, "old");
  source.write("z", "old");
  pack_source();
  // Yes replaces the set, No keeps it and puts the archived one beside it as t_1, and Cancel
  // changes nothing.
  const std::tuple<Answer, std::string, std::string> cases[] = {
      {Answer::Yes, "old", ""}, {Answer::No, "new", "old"}, {Answer::Cancel, "new", ""}};
  for (const auto& [answer, in_place, beside] : cases) {
    for (const std::string& name : target.names()) context.files.remove(target / name);
    write_set(target, "new");
    target.write("z", "new");
    OverwriteQuestions questions;
    host.questions.clear();
    host.answers = {answer, Answer::Yes};
    restore({.questions = &questions});
    // One question covers the three files of the table and the second is about z. Cancel ends the
    // restore before z is reached.
    EXPECT_EQ(host.questions.size(), answer == Answer::Cancel ? 1 : 2);
    EXPECT_THAT(host.questions.front(), HasSubstr("否：将形成文件" + (target / "t_1").native()));
    EXPECT_EQ(set_in_target(), in_place);
    EXPECT_EQ(beside.empty() ? "" : set_in_target("t_1"), beside);
    // Three files of the set and z make 4; the second set adds 3.
    EXPECT_EQ(target.names().size(), beside.empty() ? 4 : 7) << "nothing staged is left behind";
  }
}

TEST_F(TableSet, EscapeOrAFaultAtAnyMomentLeavesItAllOldOrAllNew) {
  write_set(source, std::string(100'000, 'o'));
  pack_source();
  const std::string old_text = text_of(context.tables.read(source / "t.dbf"));
  const auto all_old_or_all_new = [&] {
    const std::string found = set_in_target();
    EXPECT_TRUE(found == "new" || found == old_text) << found.substr(0, 10);
    return found == old_text;
  };
  // Stops at the first progress step, then at the second, and so on, until a restore takes fewer
  // steps than the limit and finishes. The old set may be in place only in that last round.
  for (int escape_at = 1;; ++escape_at) {
    write_set(target, "new");
    int steps = 0;
    const auto outcome = restore({.progress = [&](const ArchiveStep&) { return ++steps < escape_at; }}).outcome;
    EXPECT_EQ(all_old_or_all_new(), outcome == ArchiveOutcome::Finished) << escape_at;
    if (outcome == ArchiveOutcome::Finished) break;
  }

  RestoreResult result;
  const auto restore_through = [&](FileSystem& files) {
    // A separate Core runs on the failing file system, while the checks use the working one.
    Core faulty(files, host, context.folders);
    result = unpackfztjjlj(faulty.context(), archive, {.target = {target.path(), source.path().text().size()}});
  };
  const auto check = [&](bool returned) {
    // When the call did not return, result still holds the value of an earlier round and must not
    // be consulted.
    const bool whole = returned && result.outcome == ArchiveOutcome::Finished && result.failed == 0;
    const bool restored = all_old_or_all_new();
    // A fault may be reported although the set was replaced, but success must not be reported
    // while the new set is still there. A mixed set fails in the helper above.
    EXPECT_TRUE(restored || !whole) << "a complete restore left the old set";
  };
  for_each_fault(
      context.files, [&] { write_set(target, "new"); }, restore_through, check);
}

TEST_F(Archive, RelocationNeverLeavesTheFolder) {
  // Drive letters, network paths and the names . and .. all become ordinary folder names, so no
  // stored path can climb above /r.
  const std::pair<std::string, std::string> cases[] = {{"C:\\x\\..\\y.txt", "/r/C盘/x/父/y.txt"},
                                                       {"\\\\srv\\d\\a.txt", "/r/局域网/srv/d/a.txt"},
                                                       {"/../.././a", "/r/父/父/当前/a"}};
  for (const auto& [stored, relocated] : cases) {
    EXPECT_EQ(RestoreTarget{Path::from_text("/r")}.path_for(stored).native(), relocated);
  }

  pack(files_named({"link/a"}));
  // The link inside the target leads to the archive's folder. Writing link/a through it would
  // leave the target, so the file is refused.
  std::filesystem::create_directory_symlink(shelf.path().native(), (target / "link").native());
  EXPECT_EQ(restore().failed, 1);
  EXPECT_THAT(host.log, HasSubstr("link/a文件无法形成"));
  EXPECT_FALSE(shelf.exists("a"));
}

TEST_F(Archive, ThreeEqualAnswersCanStandForAll) {
  // A second file gets the next number: b_1.x becomes b_2.x, while c_01 gets _1 added behind it.
  pack(files_named({"a.x", "b_1.x", "c_01", "d", "e"}));
  for (const std::string& name : source.names()) target.write(name, "kept");
  OverwriteQuestions questions;
  // Three times No for a.x, b_1.x and c_01 brings up the question whether to go on like this. Yes
  // settles d and e without asking.
  host.answers = {Answer::No, Answer::No, Answer::No, Answer::Yes};
  EXPECT_EQ(restore({.questions = &questions}).restored, 5);
  EXPECT_THAT(target.names(), ElementsAre("a.x", "a_1.x", "b_1.x", "b_2.x", "c_01", "c_01_1", "d", "d_1", "e", "e_1"));
  EXPECT_EQ(host.questions.back(), "已经连续3次释放同名文件进行形成第二文件\n是否今后遇到的所有同名文件都要这样操作？");

  // Forgets the answer given for all files. The answers now vary, so no general question comes up,
  // and Cancel at d leaves it and e untouched.
  questions = {};
  host.answers = {Answer::Yes, Answer::No, Answer::Yes, Answer::Cancel};
  EXPECT_EQ(restore({.questions = &questions}).outcome, ArchiveOutcome::Cancelled);
  EXPECT_EQ(target.read("a.x") + target.read("b_1.x") + target.read("c_01") + target.read("d"), "a.xkeptc_01kept");
}

TEST_F(Archive, CancelledPackingKeepsTheOldArchive) {
  shelf.write("a.hmxbkf", "old");
  // Stops at the second step; the unfinished archive must be gone from the folder and the old one
  // unchanged.
  const PackOptions options{.progress = [](const ArchiveStep& step) { return step.number < 2; }};
  EXPECT_EQ(packfztjjlj(context, archive, files_named({"a", "b"}), options).outcome, ArchiveOutcome::Cancelled);
  EXPECT_THAT(shelf.names(), ElementsAre("a.hmxbkf"));
  EXPECT_EQ(contents(archive), "old");
}

TEST_F(Archive, AFaultAtAnyCallKeepsTheOldArchiveOrIsReported) {
  const ArchiveList list{{source.write("a", noise(70'000)).text()}};
  PackResult result;
  const auto pack_through = [&](FileSystem& files) {
    Core faulty(files, host, context.folders);
    result = packfztjjlj(faulty.context(), archive, list);
  };
  const auto check = [&](bool returned) {
    const bool finished = returned && result.outcome == ArchiveOutcome::Finished;
    if (contents(archive) == "old") {
      // With the old archive still in place, the pack must not have claimed to be finished.
      EXPECT_FALSE(finished);
      return;
    }
    target.write("a", "kept");
    restore();
    // A replaced archive has to be complete even if the pack reported an error. The one exception
    // is a source file that could not be read and was named in unreadable: it has no content to
    // restore, so the target keeps its own.
    EXPECT_TRUE(target.read("a") == (finished && !result.unreadable.empty() ? "kept" : source.read("a")));
  };
  for_each_fault(
      context.files, [&] { shelf.write("a.hmxbkf", "old"); }, pack_through, check);
}

}  // namespace
}  // namespace quarn

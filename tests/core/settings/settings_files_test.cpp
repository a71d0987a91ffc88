#include "core/settings/settings_files.h"

#include <chrono>
#include <thread>

#include "core/settings/recent.h"
#include "core/settings/setting_variables.h"
#include "platform/files/file_operations.h"
#include "platform/files/named_values.h"
#include "platform/language/interpreter.h"
#include "support/core/core_test.h"
#include "support/files/held_elsewhere.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SettingsFiles : public CoreTest {
 protected:
  void start_again() {
    settings = {};
    restore_settings(context);
  }
  std::vector<Variable> all_settings() {
    std::vector<Variable> contents;
    for (const auto& group : {installation_settings_by_name(settings), data_folder_settings_by_name(settings)}) {
      for (const NamedSetting& setting : group) contents.push_back(setting.get());
    }
    return contents;
  }

  const Path config = data_folder / "config.mem";
};

Folders folders_of_another_program(Context& first) {
  const Path folder = first.folders.program.parent() / "other program";
  first.files.create_folders(folder);
  return {folder, first.folders.desktop, first.folders.documents};
}

// A second user's program: a program folder of its own on the same data folder, and locks of its own, as another
// process has.
class OtherProgram {
 public:
  explicit OtherProgram(Context& first) : files_(first.files), core_(files_, first.host, folders_of_another_program(first)) {
    copy_file(first.files, first.folders.program / "pointer.mem", context().folders.program / "pointer.mem");
    start();
  }

  Context& context() { return core_.context(); }
  Settings& settings() { return context().settings; }
  void start() {
    settings() = {};
    restore_settings(context());
  }

 private:
  FaultyFileSystem files_;
  Core core_;
};

TEST_F(SettingsFiles, EveryKindOfSettingSurvivesARestart) {
  settings.jb_workrecorddir = data_folder;
  settings.jb_screenlwth = {-5, 800, 20, 600, true};
  settings.jb_dirfreq = {"<<工资>>"_gbk, "\\-"};
  settings.jb_task = {{host.clock, "title", "2W", "label\x01text"}};
  settings.jb_bkf.insert(settings.jb_bkf.begin(), {"daily", "/a\r\n/b", host.clock, "\x01/c"});
  settings.jbxx_dbftpl = {{"pay", "A C(3)"}};
  settings.jbxx_keylen = 6;
  settings.jbxx_autocreatekey = true;
  mhrefresh(context, "/x/a.dbf", HistoryKind::Tables);
  mhrefresh(context, "/y/b.dbf", HistoryKind::Tables);
  recordhasopenedfile(context, data_folder / "a.txt");
  const std::vector<Variable> before = all_settings();

  start_again();
  EXPECT_EQ(all_settings(), before);
  EXPECT_EQ(settings.jbxx_dir, data_folder);
  EXPECT_EQ(settings.jb_screenlwth.left, -5);
  EXPECT_THAT(host.messages, IsEmpty());
}

// With no data folder the program folder serves as one, and a data folder set later keeps its own settings apart.
TEST_F(SettingsFiles, WithoutADataFolderTheProgramFolderKeepsItsSettings) {
  const Path own_config = program_folder / "config.mem";
  settings.jbxx_dir = {};
  settings.jbxx_recordname = "姓名"_gbk;
  settings.jbxx_key = "编号"_gbk;
  mhrefresh(context, "/q/a.inq", HistoryKind::Queries);
  ASSERT_TRUE(savepointermem(context));
  EXPECT_EQ(contents(program_folder / "config.mem.bak"), contents(own_config));
  EXPECT_FALSE(file_exists(context.files, config));
  start_again();
  EXPECT_EQ(settings.jbxx_dir, Path());
  EXPECT_EQ(settings.jbxx_recordname + settings.jbxx_key, "姓名编号"_gbk);
  EXPECT_THAT(settings.jbxx_addpopbar3.entries(), ElementsAre("/q/a.inq"));

  const std::string kept = contents(own_config);
  settings.jbxx_dir = data_folder;
  settings.jbxx_key = "ID";
  ASSERT_TRUE(savepointermem(context));
  start_again();
  EXPECT_EQ(settings.jbxx_dir, data_folder);
  EXPECT_EQ(settings.jbxx_key, "ID");
  EXPECT_EQ(contents(own_config), kept);

  // A data folder that is gone is no reason to write the defaults over the program folder's settings.
  delete_folder_tree(context.files, data_folder);
  start_again();
  EXPECT_EQ(settings.jbxx_dir, Path());
  EXPECT_EQ(settings.jbxx_key, "编号"_gbk);
  EXPECT_THAT(host.messages, IsEmpty());
}

TEST_F(SettingsFiles, AnUnusableConfigFallsBackToItsBackupThenToTheDefaults) {
  settings.jbxx_key = "ID";
  savepointermem(context);
  const std::string good = contents(config);
  for (const std::string& damaged : {std::string(), good.substr(0, good.size() / 2)}) {
    write_file(context.files, config, damaged);
    start_again();
    EXPECT_EQ(settings.jbxx_key, "ID");
    EXPECT_EQ(contents(config), good);
  }
  EXPECT_THAT(host.messages, IsEmpty());

  write_data_file("config.mem", "rubbish");
  write_data_file("config.mem.bak", "rubbish");
  start_again();
  EXPECT_EQ(settings.jbxx_key, "");
  EXPECT_EQ(settings.jbxx_dir, data_folder);
  EXPECT_THAT(host.messages, ElementsAre(HasSubstr("config.mem")));

  write_data_file("config.mem", "");
  start_again();
  EXPECT_THAT(host.messages.back(), HasSubstr("config.mem.bak"));
}

TEST_F(SettingsFiles, FoldersThatAreGoneAreReplaced) {
  settings.jb_workrecorddir = data_folder;
  savepointermem(context);
  delete_folder_tree(context.files, data_folder);
  start_again();
  EXPECT_EQ(settings.jb_workrecorddir, program_folder);
  EXPECT_TRUE(settings.jbxx_dir.empty());
  EXPECT_THAT(host.messages, ElementsAre(HasSubstr("将恢复为本运行程序所在目录")));
}

TEST_F(SettingsFiles, OlderFormsAreBroughtUpToDate) {
  const std::string long_text(50, 't');
  NamedValues pointer;
  pointer.set("jb_dir", Value(data_folder.text() + "\\"));
  pointer.set("jb_task", Array{{host.clock.date(), long_text, 2}, 3});
  save_named_values(context.files, program_folder / "pointer.mem", pointer);
  NamedValues older;
  older.set("jbxx_notepad", Value("note"));
  older.set("jbxx_dirfreq", Array{{"/a", "/b"}});
  older.set("jbxx_predir", Value(false));
  save_named_values(context.files, config, older);

  start_again();
  EXPECT_EQ(load_named_values(context.files, config).find("jbxx_notepad"), nullptr);
  start_again();
  EXPECT_EQ(settings.jb_notepad, "note");
  EXPECT_THAT(settings.jb_dirfreq, ElementsAre("/a", "/b"));
  EXPECT_EQ(settings.jbxx_predir, data_folder);
  EXPECT_EQ(settings.jb_task.at(0).due, DateTime(host.clock.date()));
  EXPECT_EQ(settings.jb_task.at(0).title.size(), 40U);
  EXPECT_EQ(settings.jb_task.at(0).text, long_text);
}

// Moving to another data folder is the save whose files depend on each other: pointer.mem names the folder whose
// config.mem the next start reads.
TEST_F(SettingsFiles, ASaveCutShortAtAnyCallLeavesTheLastOrTheNextStart) {
  const Path moved_to = data_folder.parent() / "moved";
  context.files.create_folders(moved_to);
  FaultyCore faulty(context);
  Settings& next = faulty.context().settings;
  bool saved = false;
  const auto started_with = [&] {
    start_again();
    return settings.jb_notepad + " " + settings.jbxx_key + " " + settings.jbxx_dir.name();
  };
  for_each_fault(
      faulty.files,
      [&] {
        delete_file(context.files, moved_to / "config.mem");
        delete_file(context.files, moved_to / "config.mem.bak");
        settings.jbxx_dir = data_folder;
        settings.jb_notepad = "old";
        settings.jbxx_key = "OLD";
        ASSERT_TRUE(savepointermem(context));
        next = settings;
        next.jbxx_dir = moved_to;
        next.jb_notepad = "new";
        next.jbxx_key = "NEW";
      },
      [&] { saved = savepointermem(faulty.context()); },
      [&](bool returned) {
        const std::string found = started_with();
        if (returned && saved) {
          EXPECT_EQ(found, "new NEW moved");
        } else {
          // pointer.mem may be new and still name the folder whose config.mem was not replaced.
          EXPECT_THAT(found, testing::AnyOf("old OLD data", "new OLD data", "new NEW moved"));
        }
        EXPECT_TRUE(savepointermem(faulty.context()));
        EXPECT_EQ(started_with(), "new NEW moved");
      });
  EXPECT_THAT(host.messages, IsEmpty());
}

// Each program keeps the data folder's settings in memory, from its start on. A save must not put back over the file
// what another program has changed there meanwhile, nor lose what this one changed.
TEST_F(SettingsFiles, ProgramsOnOneDataFolderKeepEachOthersChanges) {
  ASSERT_TRUE(savepointermem(context));
  OtherProgram second(context);
  const auto stored = [&] { return read_data_folder_settings(context.files, data_folder).value(); };

  // The first user turns on automatic keys.
  settings.jbxx_autocreatekey = true;
  settings.jbxx_keyvalueprefix = "PX";
  settings.jbxx_keyvaluemin = "001";
  settings.jbxx_keyvaluemax = "999";
  ASSERT_TRUE(savepointermem(context));

  // The second, which has been running all along, adds an element to a table, and later ends.
  second.settings().jbxx_recordkeytodbf = data_folder / "x.ry";
  ASSERT_TRUE(savepointermem(second.context()));
  EXPECT_TRUE(second.settings().jbxx_autocreatekey);
  EXPECT_EQ(second.settings().jbxx_keyvaluemax, "999");
  ASSERT_TRUE(savepointermem(second.context()));
  EXPECT_TRUE(stored().jbxx_autocreatekey);
  EXPECT_EQ(stored().jbxx_keyvalueprefix + stored().jbxx_keyvaluemin, "PX001");

  // The first changes something else and ends.
  settings.jbxx_backfontsize = 20;
  ASSERT_TRUE(savepointermem(context));
  EXPECT_EQ(settings.jbxx_recordkeytodbf, data_folder / "x.ry");
  EXPECT_EQ(contents(data_folder / "config.mem.bak"), contents(config));

  for (Context* program : {&context, &second.context()}) {
    SCOPED_TRACE(program->folders.program.text());
    program->settings = {};
    restore_settings(*program);
    const Settings& found = program->settings;
    EXPECT_TRUE(found.jbxx_autocreatekey);
    EXPECT_EQ(found.jbxx_keyvaluemax, "999");
    EXPECT_EQ(found.jbxx_recordkeytodbf, data_folder / "x.ry");
    EXPECT_EQ(found.jbxx_backfontsize, 20);
    EXPECT_EQ(found.jbxx_dir, data_folder);
  }
  EXPECT_THAT(host.messages, IsEmpty());
}

// The last key given out only starts the search for the next free key, so neither program may take it back.
TEST_F(SettingsFiles, TheLastKeyGivenOutIsTheLaterOfBoth) {
  settings.jbxx_autocreatekey = true;
  settings.jbxx_keyvalueprefix = "PX";
  settings.jbxx_keyvaluemin = "1";
  settings.jbxx_keyvaluemax = "999";
  ASSERT_TRUE(savepointermem(context));
  OtherProgram second(context);
  struct Case {
    const char* read;    // by both programs
    const char* theirs;  // saved first, by the other program
    const char* ours;    // saved then
    const char* kept;
  };
  // Only when both have given out keys does the later one win; a key that one program alone changed is the last one
  // used, even a lower one typed by hand.
  const Case cases[] = {
      {"PX5", "PX6", "PX7", "PX7"},  {"PX5", "PX8", "PX7", "PX8"}, {"PX5", "PX6", "PX5", "PX6"},
      {"PX5", "PX5", "PX4", "PX4"},  {"PX8", "PX10", "PX9", "PX10"}, {"", "PX3", "", "PX3"},
      {"PX5", "X9", "PX6", "PX6"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(std::string(each.theirs) + " " + each.ours);
    NamedValues file = load_named_values(context.files, config);
    file.set("jbxx_keynewvalue", Value(each.read));
    save_named_values(context.files, config, file);
    start_again();
    second.start();
    second.settings().jbxx_keynewvalue = each.theirs;
    ASSERT_TRUE(savepointermem(second.context()));
    settings.jbxx_keynewvalue = each.ours;
    ASSERT_TRUE(savepointermem(context));
    EXPECT_EQ(settings.jbxx_keynewvalue, each.kept);
    EXPECT_EQ(read_data_folder_settings(context.files, data_folder).value().jbxx_keynewvalue, each.kept);
  }
}

// What another program saved is read from the backup when config.mem is missing; a file that cannot be read at all
// holds nothing to keep, and this program's settings are written.
TEST_F(SettingsFiles, ASaveKeepsWhatTheBackupHoldsAndWritesOursOverAnUnreadableFile) {
  ASSERT_TRUE(savepointermem(context));
  OtherProgram second(context);
  second.settings().jbxx_recordkeytodbf = data_folder / "x.ry";
  ASSERT_TRUE(savepointermem(second.context()));
  delete_file(context.files, config);
  settings.jbxx_key = "ID";
  ASSERT_TRUE(savepointermem(context));
  DataFolderSettings found = read_data_folder_settings(context.files, data_folder).value();
  EXPECT_EQ(found.jbxx_key + " " + found.jbxx_recordkeytodbf.name(), "ID x.ry");

  write_data_file("config.mem", "rubbish");
  write_data_file("config.mem.bak", "rubbish");
  settings.jbxx_keylen = 8;
  ASSERT_TRUE(savepointermem(context));
  found = read_data_folder_settings(context.files, data_folder).value();
  EXPECT_EQ(found.jbxx_key + " " + found.jbxx_recordkeytodbf.name() + " " + std::to_string(found.jbxx_keylen),
            "ID x.ry 8");
}

// Two programs that save at the same moment take turns: each holds config.mem from its reading to its writing.
TEST_F(SettingsFiles, ASaveWaitsBrieflyForAnotherHolderOfTheFile) {
  ASSERT_TRUE(savepointermem(context));
  const std::string before = contents(config);
  settings.jbxx_key = "ID";
  {
    HeldElsewhere held(config, Access::Exclusive);
    EXPECT_FALSE(savepointermem(context));
    EXPECT_EQ(contents(config), before);
    EXPECT_EQ(settings.jbxx_key, "ID");

    std::thread letting_go([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      held.release();
    });
    EXPECT_TRUE(savepointermem(context));
    letting_go.join();
  }
  EXPECT_EQ(read_data_folder_settings(context.files, data_folder).value().jbxx_key, "ID");
}

TEST_F(SettingsFiles, TheLanguageReadsAndWritesSettingsByName) {
  mhrefresh(context, "<<a>>", HistoryKind::RecordSets);
  EXPECT_EQ(eval("JBXX_DIR+'a.dbf'"), data_folder.native() + "/a.dbf");
  EXPECT_EQ(eval("jbxx_addpopbar0(1,2)"), "<<a>>");
  context.interpreter.execute("jbxx_keylen='12'\r\nexecuteready=.f.");
  EXPECT_EQ(settings.jbxx_keylen, 12);
  EXPECT_FALSE(context.executeready);
  EXPECT_THROW(context.interpreter.execute("jbxx_key=1"), Error);
}

TEST_F(SettingsFiles, HistoriesKeepTheLatestSpellingAndDropTheOldest) {
  for (int number = 1; number <= 24; ++number) mhrefresh(context, "/d/t" + std::to_string(number), HistoryKind::Tables);
  mhrefresh(context, "/d/T5", HistoryKind::Tables);
  const std::vector<std::string>& entries = settings.jbxx_addpopbar1.entries();
  EXPECT_EQ(entries.size(), 23U);
  EXPECT_EQ(entries.front(), "/d/T5");
  EXPECT_EQ(entries.back(), "/d/t2");
  EXPECT_THAT(settings.jb_addpopbar4.entries(), ElementsAre("/d"));
  recordhasopenedfile(context, program_folder / "~temp.txt");
  EXPECT_THAT(settings.jb_openedfile, IsEmpty());
}

}  // namespace
}  // namespace quarn

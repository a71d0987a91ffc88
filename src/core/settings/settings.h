// Every setting, with its default. Formulas and scripts see each under the name of its member.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/settings/history.h"
#include "platform/files/named_values.h"
#include "platform/text/gbk.h"
#include "platform/value/value.h"

namespace quarn {

struct WindowPlacement {
  // Of the window at its normal size; all 0 when it has never had one.
  int left = 0;
  int width = 0;
  int top = 0;
  int height = 0;
  bool maximized = true;
};

inline constexpr std::size_t kMaxOpenedFiles = 128;

struct OpenedFile {
  Path path;
  DateTime opened;
};

struct BackupProject {
  std::string name;
  std::string content;   // what to back up, one item a line
  DateTime start_time;   // only files changed since then; empty for all
  std::string archives;  // [chr(1) to keep start_time] base name [chr(2) the archive last written]
};

struct Task {
  DateTime due;       // the time of day orders the tasks of one date
  std::string title;  // the first 40 bytes of the content
  Value repeat = 1;   // the number of a repeat mode, or the text of a custom one
  std::string text;   // label word, chr(1), content
};

struct TableTemplate {
  std::string name;
  std::string definition;  // the field list, then optionally chr(1) and accessory information
};

// Kept in the program folder's pointer.mem.
struct InstallationSettings {
  Path jb_dir;                            // the data folder at the last save
  WindowPlacement jb_screenlwth;          // of the main window
  std::vector<OpenedFile> jb_openedfile;  // the most recent first
  std::vector<std::string> jb_dirfreq;    // favourite folders, files and record sets
  Path jb_workrecorddir;                  // the run-log folder
  History jb_addpopbar4;                  // folders
  // The last project is the entry that creates a new one.
  std::vector<BackupProject> jb_bkf{{.name = "(新建一个备份压缩项目)"_gbk}};
  std::vector<Task> jb_task{Task{}};  // never empty; sorted by due
  bool jb_taskchanged = false;        // the tasks are to be tidied at the next start
  std::string jb_taskkey;             // label words and task groups, one a line
  std::string jb_notepad;
  int jb_inputformfontsize = 14;
};

// The value of jbxx_basicinput0 when keys serve as codes, and there is no name-code table.
inline constexpr int kKeysAsCodes = -1;

// Kept in the data folder's config.mem. A colour is red + 256 * green + 65536 * blue.
struct DataFolderSettings {
  Path jbxx_dir;                               // the data folder; empty when none is set
  std::string jbxx_basiccaption = "元素"_gbk;  // what an element is called
  std::string jbxx_recordname;                 // the name field of element tables, in upper case
  int jbxx_recordnamelen = 0;
  std::string jbxx_key;  // their key field, in upper case
  int jbxx_keylen = 0;
  bool jbxx_autocreatekey = false;  // new elements get their keys automatically,
  std::string jbxx_keyvalueprefix;  // from prefix + min to prefix + max
  std::string jbxx_keyvaluemin;
  std::string jbxx_keyvaluemax;
  std::string jbxx_keynewvalue;    // the last key given out
  int jbxx_basicinput0 = 3;        // the letters of a name code, or kKeysAsCodes
  Path jbxx_recordkeytodbf;        // the element table last appended to
  Path jbxx_fztjjljname;           // the definitions file; see definitions_file()
  std::string jbxx_keyinputmacro;  // text templates, one a line
  History jbxx_addpopbar0;         // record sets
  History jbxx_addpopbar1;         // tables
  History jbxx_addpopbar2;         // scripts
  History jbxx_addpopbar3;         // query files
  int jbxx_backcolor = 15788816;   // of the screen log
  int jbxx_backcolor1 = 5961074;   // of table editors
  int jbxx_backcolor2 = 16777100;  // of script editors
  int jbxx_backfontsize = 16;      // of the screen log
  int jbxx_makepfontsize = 12;     // of script editors
  Path jbxx_predir;                // where file dialogs start
  std::vector<TableTemplate> jbxx_dbftpl;

  // Empty when no definitions file is named. A bare name stands in the data folder in use.
  Path definitions_file(const Path& program_folder) const;
};

// What a data folder's config.mem held when this program last read it or wrote it. Other programs may share the data
// folder and save their settings there too: a save compares with this to tell the changes of this program from theirs.
struct StoredDataFolderSettings {
  Path folder;          // the data folder in use, that holds the file
  NamedValues written;  // the data folder's settings as this program held them then
};

struct Settings : InstallationSettings, DataFolderSettings {
  // Nothing until the data folder's settings have been read or saved.
  std::optional<StoredDataFolderSettings> on_disk;
};

// The folder that holds a data folder's own files: config.mem and its backup, the name-code table, the definitions file
// and the custom function file. While no data folder is set the program folder serves as one, as it does for the
// relative names that users write (resolve_user_name); a relative data folder stands in the program folder.
Path data_folder_in_use(const Path& data_folder, const Path& program_folder);
Path data_folder_in_use(const Context& context);
// The definitions file of the settings in use; empty when none is named.
Path definitions_file(const Context& context);

// Writes pointer.mem, and config.mem and config.mem.bak in the data folder in use. A file that cannot be written
// stays as it was; nothing is shown, and the result is false. pointer.mem goes on naming the previous data folder
// (jb_dir) until the new one's config.mem has been written.
//
// config.mem keeps what other programs on the same data folder saved there since this program last read or wrote it:
// a setting that this program has changed since then is written as it has it, any other as the file has it now, and
// this program takes that value too. Of the last key given out the later one is kept. The file is held exclusively
// meanwhile; another holder is waited for briefly, and when it keeps the file longer, config.mem is not written.
bool savepointermem(Context& context);

}  // namespace quarn

// The one object that routines take, as f(Context&, ...). It owns nothing; Core does (core/core.h).
#pragma once

#include <cstdint>

#include <string>

#include "platform/files/path.h"

namespace quarn {

class FileSystem;
class Host;
class Interpreter;
class KeptLocks;
class OpenEditors;
class SpreadsheetProgram;
class TableStore;
struct ScreenLog;
struct Settings;
struct TempNames;

// All absolute. The data folder is the setting jbxx_dir. Relative names go by resolve_user_name
// (platform/files/user_names.h): a user's in the data folder, the program's own "~" ones in the program folder.
struct Folders {
  Path program;  // also the start folder, and the folder of the program's own working files
  Path desktop;  // the home folder when the user has no desktop folder
  Path documents;
  // False when desktop is the home folder in place of the user's desktop, so that messages name it.
  bool has_desktop = true;
};

// What Escape would interrupt. Outside scripts it interrupts nothing.
enum class ScriptRun { None, Execution, Detection };

struct Context {
  FileSystem& files;
  KeptLocks& locks;
  TableStore& tables;
  SpreadsheetProgram& spreadsheets;
  Interpreter& interpreter;
  Host& host;
  Settings& settings;
  ScreenLog& log;
  TempNames& temp_names;
  Folders folders;
  // The open table editors; null in a program without windows.
  OpenEditors* editors = nullptr;
  // The custom function file, when it existed at start-up; else empty.
  Path sdffilename;
  // True while long runs may go on. An abort or a failed run clears it; a run that depends on it sets it first.
  bool executeready = true;
  ScriptRun script_run = ScriptRun::None;
  // The wait message of the script that is running. It stays up until the run ends: it shows again after every box,
  // and wherever a routine takes its own wait message away.
  std::string run_wait_message;
  // Grows with each change of the data folder's element tables, so that what was read from them can be read again.
  std::uint64_t element_tables_written = 0;
};

}  // namespace quarn

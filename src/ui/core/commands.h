// What one window may ask of a subsystem that it cannot include. The files of app/wiring/ fill these in.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/path.h"

namespace quarn {

// The bars of the main menu whose work is done by a subsystem.
enum class Command {
  // 文件
  NewScript,
  NewQuery,
  NewComparison,
  SearchFiles,
  // 新建数据表
  NewTableFromTemplate,
  NewElementTable,
  NewPlainTable,
  NewDeductionTable,
  ImportWorksheet,
  NewTableFromStructure,
  // 设置定义
  EditDefinitions,
  AddElements,
  // 工具箱
  TaskReminder,
  NameReplacer,
  Backup,
  Restore,
  // 数据表操作
  SummarizeTable,
  SummarizeDeductions,
  ViewAsNewTable,
  ViewAsNewTableWithoutEmptyColumns,
  CopyStructure,
  CopyStructureWithAccessory,
  DeleteEmptyColumns,
  CopyAccessory,
  // 常用目录
  EditFavourites,  // keep this one last
};

// Every command is bound before the main window takes its first gesture.
class Commands {
 public:
  void bind(Command command, std::function<void()> action) { actions_[command] = std::move(action); }
  void run(Command command) const { actions_.at(command)(); }
  std::vector<Command> unbound() const;

 private:
  std::map<Command, std::function<void()>> actions_;
};

enum class MissingFile { Report, Create };

// Each opener brings a window that already shows the file to the front, reports a missing file and drops it from its
// history, and records what it opened. All are set before the main window takes its first gesture.
struct Services {
  std::function<void(const Path&)> open_table;
  // Starts the expression builder on the expression, which may be empty, and opens its result.
  std::function<void(std::string_view expression)> open_record_set;
  std::function<void(const Path&)> openinquire;
  std::function<void(const Path&, MissingFile)> openprogram;
  // Returns when the editor has been closed.
  std::function<void(const Path&)> edit_table_modally;
  // Opens the calculator or brings it up, and enters the value unless it is empty.
  std::function<void(std::string_view value)> docomputenumber;
  // The highest key in the data folder's element tables.
  std::function<std::string()> checkjbxx_keymaxvalue;

  // The names of those that are not set.
  std::vector<std::string_view> unset() const;
};

}  // namespace quarn

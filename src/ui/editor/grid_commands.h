// The bars of the grid's context menu, with their keys, and the presses whose work is done by another part of the
// program. The files of app/wiring/ bind them all:
//
//   TableEditors::of(shell).grid_commands.bind(GridCommand::Find, [](EditorWindow& window, PressedColumn) {
//     window.feature<SearchBar>().findsomeone();
//   });
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace quarn {

class EditorWindow;

enum class GridCommand {
  Find,             // 查找过滤工具的显示/隐藏, and Ctrl+F anywhere in the window
  ConditionFilter,  // 条件过滤
  GroupingTree,     // 树型分组/隐藏
  Formulas,         // 公式设置与计算
  QuickInputLists,  // 设置字段值快捷挂弹列表输入序列
  Relations,        // 建立数据表关联显示
  SourceRecordSet,  // 设置…的来源记录集
  StoredQueries,    // 所见记录统计查询输出
  NumericSummary,   // …字段值数值型汇总, and Ctrl+T
  ListValues,       // 所有(所选)字段值列表至屏幕
  SumExpressions,   // 字段表达式数值汇总至屏幕
  // The second and the third press in a cell that can be edited. These leave the typed text in the cell.
  ShowQuickList,
  HideQuickList,  // keep this one last
};

// The display position of the column under the mouse; for a key, of the current column.
using PressedColumn = std::optional<std::size_t>;

class GridCommands {
 public:
  using Handler = std::function<void(EditorWindow&, PressedColumn)>;
  using Rule = std::function<bool(EditorWindow&)>;

  // Bars and keys call the handler through EditorWindow::operate.
  void bind(GridCommand command, Handler handler, Rule enabled = {}) {
    bound_[command] = {std::move(handler), std::move(enabled)};
  }
  bool enabled(GridCommand command, EditorWindow& window) const {
    const Binding& binding = bound_.at(command);
    return !binding.enabled || binding.enabled(window);
  }
  // Does nothing unless the command is enabled.
  void run(GridCommand command, EditorWindow& window, PressedColumn column) const {
    if (enabled(command, window)) bound_.at(command).handler(window, column);
  }
  // What nothing has bound: "GridCommand(n)" for a command, else the name of a hook below.
  std::vector<std::string> unbound() const {
    std::vector<std::string> missing;
    for (int value = 0; value <= static_cast<int>(GridCommand::HideQuickList); ++value) {
      if (!bound_.contains(static_cast<GridCommand>(value)))
        missing.push_back("GridCommand(" + std::to_string(value) + ")");
    }
    if (!switch_search_column) missing.emplace_back("switch_search_column");
    if (!is_formula_window) missing.emplace_back("is_formula_window");
    return missing;
  }

  // Is offered each press on a header; true, when the search bar has switched to that column, leaves it unmarked.
  std::function<bool(EditorWindow&, std::size_t column)> switch_search_column;
  // Whether other is the editor's own formula window, into whose builder a press on a header types the bare field name.
  std::function<bool(EditorWindow&, const QWidget* other)> is_formula_window;

 private:
  struct Binding {
    Handler handler;
    Rule enabled;
  };
  std::map<GridCommand, Binding> bound_;
};

}  // namespace quarn

// The kinds of statement that the script editor writes, and how their blocks are recognised.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quarn {

enum class StatementKind {
  Append = 1,        // 追加记录集
  Calculation,       // 表字段计算
  Deduction,         // 扣补处理
  SortedTotals,      // 记录集（排序汇总）形成数据表
  Query,             // 记录集查询输出
  EmptyFile,         // 清空文件
  Enumeration,       // 枚举开始
  EditTable,         // 编缉数据表
  RunRecord,         // 设定运行记录文件
  DefinitionsFile,   // 设定扩展字段条件记录集文件, which is recognised but has no command
  FileOperation,     // 文件操作
  Pause,             // 暂停执行程序
  ScriptDefinition,  // 段内自定义
};

struct StatementForm {
  StatementKind kind;
  std::string name;
  std::vector<std::string> keys;  // in the order of their lines

  // It is written as name(argument), and has no keys.
  bool one_line() const { return keys.empty(); }
};

// Every kind, in order.
std::span<const StatementForm> strpro();
const StatementForm& statement_form(StatementKind kind);

// The first kind whose pattern block matches. A block runs from the "*" of its remark line to the end of its statement,
// without that line's end.
std::optional<StatementKind> kind_of_block(std::string_view block);

}  // namespace quarn

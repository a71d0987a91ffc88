/*
 * Builds the rows of a script's index and finds the row that belongs to a caret position. Heading
 * rows for the changed files come first, then one pass over the lines adds rows for remarks and
 * for named tables. The rows therefore stand in ascending order of offset, which index_row_at
 * needs for its binary search.
 */
#include "scripts/editing/script_index.h"

#include <algorithm>

#include "core/files/path_texts.h"
#include "core/host.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"
#include "scripts/changed_files.h"
#include "scripts/editing/script_texts.h"

namespace quarn {
namespace {

constexpr std::size_t kRemarkWidth = 80;

using IndexRows = std::vector<ScriptIndexRow>;

IndexRows heading_rows(const std::vector<ChangedFile>& files) {
  IndexRows rows{{files.empty() ? "本脚本中无需要被修改的文件"_gbk : "本脚本中需要被修改的文件为："_gbk}};
  for (const ChangedFile& file : files) {
    // The offset stays 0 like that of the other headings; a path is given only for a file that
    // exists.
    rows.push_back({file.caption(), 0, file.state == ChangedFile::State::Exists ? file.path.text() : ""});
  }
  rows.push_back({"本脚本中数据表处理过程简示："_gbk});
  return rows;
}

// An empty remark is listed only where it heads a statement.
void add_remark_row(IndexRows& rows, std::string_view line, std::string_view next_line, std::size_t offset) {
  const std::string_view remark = trim_right(line.substr(1));
  // A lone "*" gets a row when a statement starts directly below it, but not above an empty line,
  // an indented line or another remark.
  const bool heads_statement = !next_line.empty() && !next_line.starts_with(' ') && !next_line.starts_with('*');
  if (!remark.empty() || heads_statement) rows.push_back({std::string(cut(remark, kRemarkWidth)), offset});
}

void add_table_rows(IndexRows& rows, std::string_view line, std::size_t offset) {
  static const std::pair<std::string, std::string> keys_and_labels[] = {{"扣补来源表="_gbk, "<-补扣表:"_gbk},
                                                                        {"数据表名称="_gbk, "表:"_gbk}};
  const auto add = [&](const std::string& label, std::string_view file) {
    rows.push_back({label + justmyfilename(file), offset, std::string(file)});
  };
  for (const auto& [key, label] : keys_and_labels) {
    // The key counts only in front of the first "<<". This leans on kNotFound being larger than
    // any position: a line without the key fails, one with the key but no brackets passes. The
    // first key that fits ends the search, so the line gets a single row.
    if (find_text(line, key) < find_text(line, "<<")) return add(label, value_behind_key(line, key));
  }
  for (const std::string& name : innermost_sets(line)) {
    if (!name.starts_with("记录集."_gbk) && !name.starts_with("*记录集."_gbk)) add("<-:", name);
  }
}

}  // namespace

std::vector<ScriptIndexRow> remarkindex(Engine& engine, std::string_view script) {
  const std::optional<std::vector<ChangedFile>> changed = mpr_backupdbf(engine, script);
  // No result ends the index without a message from here.
  if (!changed) return {};
  IndexRows rows = heading_rows(*changed);
  const std::size_t heading_count = rows.size();

  const std::vector<std::string_view> lines = split_lines(script);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    // The lines are views into script, so the distance between the pointers is the position in the
    // text; copied lines would break this.
    const std::size_t offset = lines[i].data() - script.data();
    if (lines[i].starts_with('*')) {
      add_remark_row(rows, lines[i], i + 1 < lines.size() ? lines[i + 1] : "", offset);
    } else {
      add_table_rows(rows, lines[i], offset);
    }
  }
  // Headings are there for any script, so only rows beyond them show that something was found.
  if (rows.size() > heading_count) return rows;
  engine.host().message("没有可用于形成备注目录的内容"_gbk);
  return {};
}

int index_row_at(const std::vector<ScriptIndexRow>& rows, std::size_t caret) {
  // With offsets 0, 0, 12, 40 and the caret at 12, the first row beyond is number 3 and the result
  // 2; at 5 it is 1, the last heading. Without rows the result is -1.
  const auto beyond = std::ranges::upper_bound(rows, caret, {}, &ScriptIndexRow::offset);
  return static_cast<int>(beyond - rows.begin()) - 1;
}

}  // namespace quarn

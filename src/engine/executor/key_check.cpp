/*
 * Reports to the screen log how well the keys of a record set fit a table, without changing either
 * or failing on a mismatch. It looks up the set's keys in the table and then among themselves,
 * counts in one pass, and logs a warning for each kind of trouble found.
 */
#include "engine/executor/key_check.h"

#include "core/screen_log.h"
#include "platform/table/key_index.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

void log_framed(Context& context, const std::string& heading, const std::string& text) {
  screendisp(context, kCrLf + heading + kCrLf + text + kCrLf + "                 ****************" + kCrLf + kCrLf);
}

void log_warning(Context& context, const std::string& text) {
  log_framed(context, "                  ***!!!!!!注意!!!!!!!*****"_gbk, text);
}

}  // namespace

void log_key_check(Context& context, const Join& join, const std::string& set, const std::string& table_name) {
  const std::string& key = join.set.text;
  // Keys of two types cannot be compared, so the lookups below are skipped.
  if (!join.types_agree()) {
    log_framed(context, "                  ***注意提示*****"_gbk,
               "记录集"_gbk + set + "与数据表:"_gbk + table_name + "关联失败.关键字“"_gbk + key + "”"_gbk);
    return;
  }
  const Column keys = join.set.cells();
  const Rows in_table = KeyIndex(join.table.cells()).partners(keys);
  const Rows first_of_key = KeyIndex(keys).partners(keys);
  Row unmatched = 0;
  Row empty = 0;
  Row repeats = 0;
  for (Row row = 0; row < keys.size(); ++row) {
    // A record counts as a repeat when an earlier one holds its key: A, B, A, A gives first rows
    // 0, 1, 0, 0 and thus 2 repeats.
    repeats += first_of_key[row] != row;
    if (in_table[row] != kNoRow) continue;
    ++unmatched;
    // Reached only by unmatched records, so empty never exceeds unmatched.
    empty += keys.value(row).empty();
  }

  if (unmatched > 0) {
    const std::string of_those =
        empty > 0 ? "(其中"_gbk + std::to_string(empty) + "个记录的关联(字段)表达式“"_gbk + key + "”为空值)"_gbk : "";
    log_warning(context, "在记录集"_gbk + set + "中含有在目标表处理范围之外的"_gbk + std::to_string(unmatched) +
                             "个记录"_gbk + of_those + ",检测表达式为:"_gbk + set + "(!IN<<" + table_name + ">>)");
  }
  if (repeats > 0) {
    log_warning(context, "在记录集"_gbk + set + "中发现关键字“"_gbk + key + "”重复的记录，重复"_gbk +
                             std::to_string(repeats) + "次"_gbk);
  }
}

}  // namespace quarn

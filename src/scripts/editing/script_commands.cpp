/*
 * Logs summaries of tables and picks out of a selected text the names that belong to existing
 * files. Both summary commands end in log_summary, the one for a single name and the one for a
 * block of statements. They differ in how a missing table is treated: the first reports it, the
 * second passes over it.
 */
#include "scripts/editing/script_commands.h"

#include <algorithm>

#include "core/context.h"
#include "core/files/file_tests.h"
#include "core/host.h"
#include "core/screen_log.h"
#include "core/tables/table_access.h"
#include "core/text/replacement_lines.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"
#include "queries/deduction_summary.h"
#include "scripts/editing/script_texts.h"

namespace quarn {
namespace {

bool table_exists(Context& context, std::string_view name) {
  return context.tables.exists(context.tables.locate(name));
}

// The caller supplies the failure text, which goes in front of the name when the table cannot be
// read.
void log_summary(Context& context, std::string_view name, const std::string& failure) {
  if (const std::optional<ReadableTable> readable = checkdbfeditform(context, name)) {
    screendisp(context, kCrLf + sumdeduct0(context, readable->table, name));
  } else {
    screendisp(context, failure + std::string(name) + kCrLf);
  }
}

}  // namespace

void totaldbfinjljfromlist(Context& context, std::string_view file) {
  log_summary(context, file, table_exists(context, file) ? "无法打开文件:"_gbk : "无此文件："_gbk);
}

void totaldbfinjlj(Context& context, std::string_view block) {
  // What stands between the brackets need not be a table's name, so a set that locates no table is
  // left out silently.
  for (const std::string& name : innermost_sets(block)) {
    if (table_exists(context, name)) log_summary(context, name, "无法打开数据表文件:"_gbk);
  }
}

std::string files_in_selection(Context& context, std::string_view selection) {
  const auto exists = [&context](std::string_view name) { return testfiletype(context, name) == PathKind::File; };
  constexpr std::pair<std::string_view, std::string_view> kMarkers[] = {{"<<", ">>"}, {"=[", "]"}, {"=\"", "\""}};
  std::vector<std::string> names;
  for (const auto& [open, close] : kMarkers) {
    const std::string found = extractfilename(selection, open, close, exists);
    for (const std::string_view name : split_lines(found)) {
      // One file may be named under several markers; it is listed once, at its first place.
      if (std::ranges::find(names, name) == names.end()) names.emplace_back(name);
    }
  }
  // A selection without markers may itself be a bare file name, so the whole of it is tried last.
  if (names.empty() && exists(trim(selection))) return std::string(trim(selection));
  return join(names, kCrLf);
}

}  // namespace quarn

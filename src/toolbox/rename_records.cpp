/*
 * Reads a run log and turns each line that reports a renamed or moved file into a replacement
 * line, skipping the others.
 */
#include "toolbox/rename_records.h"

#include "platform/files/file_operations.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

std::string replacement_line(std::string_view line) {
  const std::string& opening = "文件["_gbk;
  const std::string& middle = "]已重命名（移动）为["_gbk;
  const std::size_t middle_at = find_text(line, middle);
  const std::size_t opening_at = find_text(line, opening);
  // kNotFound is larger than any position, so the comparison also rejects a line without the
  // opening. The final bracket is checked here because it is cut off blindly below.
  if (middle_at == kNotFound || opening_at > middle_at || !ends_with(line, "]")) return {};

  const std::string_view old_path = line.substr(0, middle_at).substr(opening_at + opening.size());
  const std::string_view new_path = line.substr(0, line.size() - 1).substr(middle_at + middle.size());
  return "{" + std::string(old_path) + "}=>{" + std::string(new_path) + "}" + kCrLf;
}

}  // namespace

std::string replacements_in_run_log(Context& context, const Path& log) {
  std::string text;
  try {
    text = read_file(context.files, log);
  } catch (const Error&) {
    return {};  // a month in which nothing was logged has no file
  }
  std::string replacements;
  for (const std::string_view line : split_lines(text)) replacements += replacement_line(line);
  return replacements;
}

}  // namespace quarn

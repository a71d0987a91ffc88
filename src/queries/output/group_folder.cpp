/*
 * Gives groups output files in one folder, whose last name sets the extension once, in the
 * constructor. file_for keeps the names it has handed out in given_, so a group whose name is
 * already taken moves on to what nextfilename offers.
 */
#include "queries/output/group_folder.h"

#include "core/pack/restore_target.h"
#include "platform/text/chars.h"
#include "queries/output/report_text.h"

namespace quarn {

GroupFolder::GroupFolder(Context& context, Path folder) : context_(context), folder_(std::move(folder)) {
  // A folder named with a separator at its end.
  if (folder_.name().empty()) folder_ = folder_.parent();
  if (const std::string name = lower(folder_.name()); name == "dbf" || name == "xls") extension_ = name;
}

OutputKind GroupFolder::kind() const {
  if (extension_ == "txt") return OutputKind::Text;
  return extension_ == "dbf" ? OutputKind::Table : OutputKind::Workbook;
}

OutputFile GroupFolder::file_for(std::string_view group_text) {
  const std::string stem = is_blank(group_text) ? "temp" : legalfilename(trim_right(group_text));
  // Different groups can come to one name here: "a/b" and "ab" both give "ab".
  Path file = folder_ / (stem + "." + extension_);
  while (!given_.insert(upper(file.name())).second) file = nextfilename(context_.files, file);
  OutputFile output(context_, file);
  output.ask_nothing();
  return output;
}

}  // namespace quarn

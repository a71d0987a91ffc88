// The folder that receives a file for each group.
#pragma once

#include <set>
#include <string>

#include "queries/output/output_file.h"

namespace quarn {

class GroupFolder {
 public:
  GroupFolder(Context& context, Path folder);

  // Tables in a folder called DBF, workbooks in one called XLS, else texts.
  OutputKind kind() const;

  // A file that this object has not given out before, named after the group; "temp" for records that are not grouped.
  OutputFile file_for(std::string_view group_text);

 private:
  Context& context_;
  Path folder_;
  std::string extension_ = "txt";
  std::set<std::string> given_;  // in upper case
};

}  // namespace quarn

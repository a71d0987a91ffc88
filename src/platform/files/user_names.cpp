#include "platform/files/user_names.h"

namespace quarn {

bool is_program_file_name(const Path& name) { return !name.is_absolute() && name.text().starts_with('~'); }

Path resolve_user_name(const Path& name, const Path& program_folder, const Path& data_folder) {
  if (name.is_absolute()) return name;
  if (name.empty() || is_program_file_name(name) || data_folder.empty()) return program_folder / name;
  // A relative data folder, as a formula or a script may set it, stands in the program folder.
  return data_folder.is_absolute() ? data_folder / name : program_folder / data_folder / name;
}

}  // namespace quarn

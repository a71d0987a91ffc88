#include "platform/files/user_names.h"

namespace quarn {

bool is_program_file_name(const Path& name) { return !name.is_absolute() && name.text().starts_with('~'); }

Path resolve_user_name(const Path& name, const Path& program_folder, const Path& data_folder) {
  if (name.is_absolute()) return name;
  if (name.empty() || is_program_file_name(name) || data_folder.empty()) return program_folder / name;
  return data_folder / name;
}

}  // namespace quarn

#include "platform/files/standard_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "platform/files/file_operations.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

Path from_environment(const char* name, const Path& fallback) {
  const char* value = std::getenv(name);
  return value && *value ? Path::from_native(value) : fallback;
}

Path account_home() {
  const passwd* account = ::getpwuid(::getuid());
  return Path::from_native(account ? account->pw_dir : "/");
}

// The desktop lists the user's folders in lines such as XDG_DESKTOP_DIR="$HOME/桌面".
Path listed_folder(FileSystem& files, const Path& home, const std::string& variable) {
  constexpr std::string_view kHome = "$HOME";
  const Path list = from_environment("XDG_CONFIG_HOME", home / ".config") / "user-dirs.dirs";
  if (!file_exists(files, list)) return {};
  const std::string text = read_file(files, list);
  const std::string start = variable + "=\"";
  for (std::string_view line : split_lines(text)) {
    if (!line.starts_with(start) || !line.ends_with('"')) continue;
    const std::string value(line.substr(start.size(), line.size() - start.size() - 1));
    return Path::from_native(value.starts_with(kHome) ? home.native() + value.substr(kHome.size()) : value);
  }
  return {};
}

// Nothing when the folder is not there.
std::optional<Path> user_folder(FileSystem& files, const Path& home, const char* variable, const Path& fallback = {}) {
  Path folder = from_environment(variable, listed_folder(files, home, variable));
  if (folder.empty()) folder = fallback;
  if (folder.empty() || !folder_exists(files, folder)) return std::nullopt;
  return files.locate(folder);
}

}  // namespace

StandardFolders find_standard_folders() {
  const auto files = make_disk_file_system(Path::from_native("."));
  const Path home = files->locate(from_environment("HOME", account_home()));
  const Path data = from_environment("XDG_DATA_HOME", home / ".local/share");
  const Path program = files->locate(from_environment("QUARN_HOME", data / "quarn"));
  files->create_folders(program);
  // Without a listed one, the desktop is Desktop in the home folder, as the freedesktop user folders have it. One
  // listed as the home folder itself is switched off.
  std::optional<Path> desktop = user_folder(*files, home, "XDG_DESKTOP_DIR", home / "Desktop");
  if (desktop == home) desktop.reset();
  return {.program = program,
          .home = home,
          .desktop = desktop.value_or(home),
          .documents = user_folder(*files, home, "XDG_DOCUMENTS_DIR").value_or(home),
          .has_desktop = desktop.has_value()};
}

}  // namespace quarn

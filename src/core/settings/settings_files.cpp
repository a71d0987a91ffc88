#include "core/settings/settings_files.h"

#include <chrono>

#include "core/host.h"
#include "core/settings/setting_variables.h"
#include "platform/files/file_operations.h"
#include "platform/files/named_values.h"
#include "platform/files/user_names.h"
#include "platform/text/collation.h"
#include "platform/text/error.h"
#include "platform/value/decimal.h"

namespace quarn {
namespace {

constexpr std::string_view kPointerFile = "pointer.mem";
constexpr std::string_view kConfigFile = "config.mem";
constexpr std::string_view kConfigBackup = "config.mem.bak";

std::optional<NamedValues> try_load(FileSystem& files, const Path& file) {
  try {
    return load_named_values(files, file);
  } catch (const Error&) {
    return std::nullopt;
  }
}

bool try_save(FileSystem& files, const Path& file, const NamedValues& values) {
  try {
    save_named_values(files, file, values);
    return true;
  } catch (const Error&) {
    return false;
  }
}

NamedValues values_of(const std::vector<NamedSetting>& settings) {
  NamedValues values;
  for (const NamedSetting& setting : settings) values.set(setting.name, setting.get());
  return values;
}

void assign_from(const NamedValues& values, const std::vector<NamedSetting>& settings) {
  for (const NamedSetting& setting : settings) {
    try {
      if (const Variable* content = values.find(setting.name)) setting.set(*content);
    } catch (const Error&) {
      // Older files hold .F. for a setting that was never made: it keeps its default.
    }
  }
}

// For a file that could not be read. False when it is merely missing or empty.
bool report_if_damaged(Context& context, const Path& file) {
  const auto info = context.files.info(file);
  if (!info || info->size == 0) return false;
  context.host.message("无法读取系统参数文件"_gbk + file.text() + "\n将使用默认设置"_gbk, Icon::Warning);
  return true;
}

std::optional<NamedValues> load_or_repair_config(Context& context, const Path& folder) {
  if (auto values = try_load(context.files, folder / kConfigFile)) return values;
  auto backup = try_load(context.files, folder / kConfigBackup);
  if (backup) {
    try_save(context.files, folder / kConfigFile, *backup);
  } else if (!report_if_damaged(context, folder / kConfigFile)) {
    report_if_damaged(context, folder / kConfigBackup);
  }
  return backup;
}

// Three settings of the installation used to be kept in the data folder. True when config held any of them.
bool move_older_settings(const NamedValues& config, InstallationSettings& settings) {
  NamedValues moved;
  for (const std::string name : {"workrecorddir", "notepad"}) {
    const Value* value = config.find_value("jbxx_" + name);
    if (value && value->is_text()) moved.set("jb_" + name, *value);
  }
  const Array* favourites = config.find_array("jbxx_dirfreq");
  if (favourites && !favourites->elements.empty() && !favourites->elements.front().empty()) {
    moved.set("jb_dirfreq", *favourites);
  }
  assign_from(moved, installation_settings_by_name(settings));
  return !moved.entries().empty();
}

// True when the files are of an older form, and should be written anew.
bool read_settings_files(Context& context) {
  Settings& settings = context.settings;
  const Path pointer_file = context.folders.program / kPointerFile;
  const auto pointer = try_load(context.files, pointer_file);
  if (!pointer) {
    report_if_damaged(context, pointer_file);
    return false;
  }
  assign_from(*pointer, installation_settings_by_name(settings));

  // A data folder that is gone leaves the program folder in use, whose own settings must not give way to defaults.
  if (!folder_exists(context.files, data_folder_in_use(settings.jb_dir, context.folders.program))) {
    settings.jb_dir = {};
  }
  const Path folder = data_folder_in_use(settings.jb_dir, context.folders.program);
  const auto config = load_or_repair_config(context, folder);
  if (config) assign_from(*config, data_folder_settings_by_name(settings));
  // Without a file the defaults are what this program read, and a file that another program saves meanwhile wins.
  settings.on_disk = {folder, values_of(data_folder_settings_by_name(settings))};
  return config && move_older_settings(*config, settings);
}

void replace_missing_folders(Context& context) {
  Settings& settings = context.settings;
  const auto missing = [&](const Path& folder) { return folder.empty() || !folder_exists(context.files, folder); };
  if (missing(settings.jb_workrecorddir)) {
    if (!settings.jb_workrecorddir.empty()) {
      context.host.message("运行日志文件路径"_gbk + settings.jb_workrecorddir.text() + "不存在，\n"_gbk +
                           "将恢复为本运行程序所在目录"_gbk);
    }
    settings.jb_workrecorddir = context.folders.program;
  }
  if (missing(settings.jb_dir)) settings.jb_dir = {};
  if (missing(settings.jbxx_dir)) settings.jbxx_dir = settings.jb_dir;
  if (missing(settings.jbxx_predir)) settings.jbxx_predir = settings.jbxx_dir;
}

std::optional<NamedValues> read_config(FileSystem& files, const Path& folder) {
  auto config = try_load(files, folder / kConfigFile);
  return config ? config : try_load(files, folder / kConfigBackup);
}

// Another holder of config.mem is a program merging and writing its settings, which takes a moment. An empty lock
// when the file is held longer than that.
FileLock hold_config(Context& context, const Path& file) {
  return context.locks.try_acquire_within(file, Access::Exclusive, std::chrono::seconds(2));
}

// Of two last keys given out, the one given out later. Automatic keys count up behind their prefix, so the higher
// number wins there, and a key with the prefix wins over one without; other keys go by the order in which the highest
// key in use is found.
const std::string& later_key(const DataFolderSettings& settings, const std::string& ours, const std::string& theirs) {
  const std::string& prefix = settings.jbxx_keyvalueprefix;
  const auto number = [&](const std::string& key) -> std::optional<Decimal> {
    if (!settings.jbxx_autocreatekey || key.empty() || !key.starts_with(prefix)) return std::nullopt;
    return Decimal::parse_prefix(std::string_view(key).substr(prefix.size()));
  };
  const std::optional<Decimal> our_number = number(ours);
  const std::optional<Decimal> their_number = number(theirs);
  if (our_number && their_number && *our_number != *their_number) return *their_number > *our_number ? theirs : ours;
  if (our_number.has_value() != their_number.has_value()) return our_number ? ours : theirs;
  return compare_text(theirs, ours, Collation::Pinyin) > 0 ? theirs : ours;
}

// The data folder's settings to write, when the file holds now what another program saved there after stored: for
// each setting, this program's value when it has changed it since stored, else the file's. The data folder stays this
// program's own, since it is where this program reads and writes.
DataFolderSettings merged(const Settings& ours, const NamedValues& stored, const NamedValues& now) {
  DataFolderSettings theirs = ours;
  assign_from(now, data_folder_settings_by_name(theirs));
  DataFolderSettings result = ours;
  const std::vector<NamedSetting> result_by_name = data_folder_settings_by_name(result);
  const std::vector<NamedSetting> theirs_by_name = data_folder_settings_by_name(theirs);
  for (std::size_t at = 0; at < result_by_name.size(); ++at) {
    const NamedSetting& setting = result_by_name[at];
    if (setting.name == "jbxx_dir") continue;
    const Variable* before = stored.find(setting.name);
    const bool ours_changed = !before || setting.get() != *before;
    const bool theirs_changed = !before || theirs_by_name[at].get() != *before;
    if (!ours_changed) {
      setting.set(theirs_by_name[at].get());
    } else if (theirs_changed && setting.name == "jbxx_keynewvalue") {
      // Both have given out keys since: the later of the two is the last one.
      result.jbxx_keynewvalue = later_key(result, ours.jbxx_keynewvalue, theirs.jbxx_keynewvalue);
    }
  }
  return result;
}

struct ConfigSave {
  bool config = false;
  bool backup = false;
};

// Writes config.mem and its backup in folder, keeping what other programs saved there. The settings take what was
// written; when config.mem cannot be written, they stay as they were.
ConfigSave save_config(Context& context, const Path& folder) {
  Settings& settings = context.settings;
  const Path file = folder / kConfigFile;
  try {
    const FileLock hold = hold_config(context, file);
    if (!hold) return {};
    DataFolderSettings next = settings;
    const auto& stored = settings.on_disk;
    if (stored && (stored->folder == folder || same_file(context.files, stored->folder, folder))) {
      // A file that cannot be read holds nothing to keep.
      if (const auto now = read_config(context.files, folder)) next = merged(settings, stored->written, *now);
    }
    const NamedValues written = values_of(data_folder_settings_by_name(next));
    save_named_values(context.files, file, written);
    static_cast<DataFolderSettings&>(settings) = next;
    settings.on_disk = {folder, written};
    return {.config = true, .backup = try_save(context.files, folder / kConfigBackup, written)};
  } catch (const Error&) {
    return {};
  }
}

}  // namespace

Path data_folder_in_use(const Path& data_folder, const Path& program_folder) {
  // Taken as a name against no data folder: an empty one is the program folder, a relative one stands in it.
  return resolve_user_name(data_folder, program_folder, {});
}

Path data_folder_in_use(const Context& context) {
  return data_folder_in_use(context.settings.jbxx_dir, context.folders.program);
}

Path DataFolderSettings::definitions_file(const Path& program_folder) const {
  return jbxx_fztjjljname.empty() ? Path() : data_folder_in_use(jbxx_dir, program_folder) / jbxx_fztjjljname;
}

Path definitions_file(const Context& context) { return context.settings.definitions_file(context.folders.program); }

void restore_settings(Context& context) {
  const bool older_form = read_settings_files(context);
  replace_missing_folders(context);
  if (older_form) savepointermem(context);
}

std::optional<DataFolderSettings> read_data_folder_settings(FileSystem& files, const Path& folder) {
  const auto config = read_config(files, folder);
  if (!config) return std::nullopt;
  DataFolderSettings settings;
  assign_from(*config, data_folder_settings_by_name(settings));
  return settings;
}

bool savepointermem(Context& context) {
  Settings& settings = context.settings;
  // pointer.mem may name only a folder whose config.mem is up to date, or the next start would lose its settings.
  const ConfigSave config = save_config(context, data_folder_in_use(context));
  if (config.config) settings.jb_dir = settings.jbxx_dir;
  const bool pointer_saved = try_save(context.files, context.folders.program / kPointerFile,
                                      values_of(installation_settings_by_name(settings)));
  return pointer_saved && config.config && config.backup;
}

}  // namespace quarn

#include "core/settings/element_settings.h"

#include <algorithm>

#include "core/host.h"
#include "core/name_code_table.h"
#include "core/settings/setting_variables.h"
#include "core/settings/settings_files.h"
#include "core/temporary_files.h"
#include "platform/files/file_operations.h"
#include "platform/files/walk.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"

namespace quarn {
namespace {

bool is_current_folder(Context& context, const Path& folder) {
  const Path& current = context.settings.jbxx_dir;
  if (folder.empty() || current.empty()) return folder == current;
  return same_file(context.files, folder, current);
}

bool begins_number(std::string_view text) { return !text.empty() && contains(" 0123456789", text.substr(0, 1)); }

bool make_data_folder(Context& context, const Path& folder) {
  try {
    if (!folder.empty()) context.files.create_folders(folder);
    return true;
  } catch (const Error&) {
    context.host.message("对不起，不能形成基本工作路径："_gbk + folder.text() + "\n取消保存"_gbk);
    return false;
  }
}

void take_key_range(Host& host, const ElementEntries& entries, DataFolderSettings& settings) {
  settings.jbxx_autocreatekey = entries.automatic_keys;
  if (!entries.automatic_keys) return;
  const auto range = takexyz(entries.first_key, entries.last_key);
  if (!range) {
    host.message("对不起，因两个字符串的前缀字符串无法相同,无法转为自动编制"_gbk);
    settings.jbxx_autocreatekey = false;
    return;
  }
  settings.jbxx_keyvalueprefix = range->prefix;
  settings.jbxx_keyvaluemin = range->lowest;
  settings.jbxx_keyvaluemax = range->highest;
}

void take_entries(Context& context, const ElementEntries& entries, DataFolderSettings& settings) {
  Host& host = context.host;
  settings.jbxx_recordname = upper(trim(entries.name_field));
  settings.jbxx_key = upper(trim(entries.key_field));
  settings.jbxx_recordnamelen = entries.name_width;
  settings.jbxx_keylen = entries.key_width;
  if (settings.jbxx_recordname.empty()) return;

  if (settings.jbxx_key.empty()) {
    host.message("注意，记录名称字段和主键字段必须同时定义，否则无法形成元素数据表.\n当前可在数据表中使用“"_gbk +
                 settings.jbxx_recordname + "”值的拼音代码快速查找相应记录"_gbk);
    settings.jbxx_basicinput0 = std::min(entries.code_count, entries.name_width);
  } else {
    settings.jbxx_basicinput0 = entries.keys_as_codes ? kKeysAsCodes : entries.code_count;
  }
  settings.jbxx_basiccaption = trim(entries.caption);
  take_key_range(host, entries, settings);
  const std::string_view definitions = trim(entries.definitions_file);
  settings.jbxx_fztjjljname =
      definitions.empty() ? Path() : data_folder_in_use(settings.jbxx_dir, context.folders.program) / definitions;
}

struct FolderField {
  Field field;
  std::string table;
};

std::vector<FolderField> widest_text_fields(Context& context, const Path& folder, std::string_view mask) {
  std::vector<FolderField> fields;
  for (const FileInfo& file : find_files(context.files, folder / mask)) {
    const std::optional<TableHeader> header = context.tables.probe(file.path);
    if (!header) continue;
    for (const Field& field : header->fields) {
      if (field.type != FieldType::Text) continue;
      const auto known = std::ranges::find(fields, field.name, [](const FolderField& each) { return each.field.name; });
      if (known == fields.end()) {
        fields.push_back({field, file.path.name()});
      } else if (known->field.width < field.width) {
        *known = {field, file.path.name()};
      }
    }
  }
  return fields;
}

// A line of the question about narrow widths; empty when the width holds the field of the element tables.
std::string narrower_than_tables(Context& context, const Path& folder, const std::string& what, std::string_view field,
                                 int width) {
  if (is_blank(field)) return "";
  const std::optional<ElementField> widest = widest_element_field(context, folder, field);
  if (!widest || widest->width <= width) return "";
  return what + upper(trim(field)) + "的长度为"_gbk + std::to_string(width) + "，小于元素数据表"_gbk + widest->table +
         "中该字段的长度"_gbk + std::to_string(widest->width) + "。\n"_gbk;
}

bool keeps_narrow_widths(Context& context, const SettingsDraft& draft, const ElementEntries& entries) {
  const Path folder = data_folder_in_use(draft.settings.jbxx_dir, context.folders.program);
  const std::string lines =
      narrower_than_tables(context, folder, "元素名称字段"_gbk, entries.name_field, entries.name_width) +
      narrower_than_tables(context, folder, "主键字段"_gbk, entries.key_field, entries.key_width);
  if (lines.empty()) return true;
  const std::string question =
      lines +
      "按此长度新建的元素数据表放不下较长的名称或主键：已有较长的名称或主键时无法新建元素数据表，较长的名称或主键也无法追加到新的数据表中；追加到已有的数据表时按该表中字段的长度，放得下即可追加。\n是否仍按此长度存储？(点“否”返回修改)"_gbk;
  return context.host.ask({.text = question, .default_answer = Answer::No}) == Answer::Yes;
}

// False, after a message, when the name or key field is a field of another type in one of the folder's element or
// deleted-element tables: names and keys are texts, and such a field cannot take them.
bool fields_take_texts(Context& context, const SettingsDraft& draft, const ElementEntries& entries) {
  const Path folder = data_folder_in_use(draft.settings.jbxx_dir, context.folders.program);
  const std::pair<std::string_view, std::string> fields[] = {{entries.name_field, "元素名称字段"_gbk},
                                                             {entries.key_field, "主键字段"_gbk}};
  for (const auto& [entry, label] : fields) {
    const std::string name = upper(trim(entry));
    if (name.empty()) continue;
    for (const std::string_view mask : {"*.ry", "*.del"}) {
      for (const FileInfo& file : find_files(context.files, folder / mask)) {
        const std::optional<TableHeader> header = context.tables.probe(file.path);
        if (!header || std::ranges::none_of(header->fields, [&](const Field& field) {
              return field.name == name && field.type != FieldType::Text;
            })) {
          continue;
        }
        context.host.message("元素数据表"_gbk + file.path.name() + "中的字段"_gbk + name +
                             "不是字符型字段，不能作"_gbk + label + "：名称和主键值都是字符。\n请另选"_gbk + label +
                             "，或先把该数据表中的这一字段改为字符型"_gbk);
        return false;
      }
    }
  }
  return true;
}

// A failure with the name codes does not undo the settings.
void update_name_codes(Context& context, void (*update)(Context&)) {
  try {
    update(context);
  } catch (const Error& error) {
    context.host.message(error.text(), Icon::Warning);
  }
}

// Puts back what the draft changed. What a save took meanwhile from other programs' saves stays, and so does what the
// data folder's file is known to hold, so that the next save writes the settings put back.
void take_back(Settings& settings, Settings before, DataFolderSettings draft) {
  const std::vector<NamedSetting> now = data_folder_settings_by_name(settings);
  const std::vector<NamedSetting> old = data_folder_settings_by_name(before);
  const std::vector<NamedSetting> drafted = data_folder_settings_by_name(draft);
  for (std::size_t at = 0; at < now.size(); ++at) {
    if (drafted[at].get() != old[at].get()) now[at].set(old[at].get());
  }
  static_cast<InstallationSettings&>(settings) = before;
}

}  // namespace

SettingsDraft draft_of_folder(Context& context, const Path& folder, WithoutSettings without) {
  if (is_current_folder(context, folder)) return {context.settings};
  const auto stored = read_data_folder_settings(context.files, data_folder_in_use(folder, context.folders.program));
  SettingsDraft draft = stored                                ? SettingsDraft{*stored}
                        : without == WithoutSettings::AsInUse ? SettingsDraft{context.settings}
                                                              : cleared_draft({});
  draft.settings.jbxx_dir = folder;
  return draft;
}

SettingsDraft cleared_draft(SettingsDraft draft) {
  const DataFolderSettings& old = draft.settings;
  return {.settings = {.jbxx_basiccaption = "",
                       .jbxx_keyinputmacro = old.jbxx_keyinputmacro,
                       .jbxx_backcolor = old.jbxx_backcolor,
                       .jbxx_backcolor1 = old.jbxx_backcolor1,
                       .jbxx_backcolor2 = old.jbxx_backcolor2,
                       .jbxx_backfontsize = old.jbxx_backfontsize,
                       .jbxx_makepfontsize = old.jbxx_makepfontsize,
                       .jbxx_dbftpl = old.jbxx_dbftpl},
          .clears_folder_history = true};
}

ElementEntries entries_of(const DataFolderSettings& settings, const Path& program_folder) {
  const int code_count =
      settings.jbxx_basicinput0 == 0 ? DataFolderSettings().jbxx_basicinput0 : settings.jbxx_basicinput0;
  return {.caption = settings.jbxx_basiccaption,
          .name_field = settings.jbxx_recordname,
          .name_width = settings.jbxx_recordnamelen,
          .key_field = settings.jbxx_key,
          .key_width = settings.jbxx_keylen,
          .automatic_keys = settings.jbxx_autocreatekey,
          .first_key = settings.jbxx_keyvalueprefix + settings.jbxx_keyvaluemin,
          .last_key = settings.jbxx_keyvalueprefix + settings.jbxx_keyvaluemax,
          .code_count = std::max(code_count, 0),
          .keys_as_codes = code_count == kKeysAsCodes,
          .definitions_file = settings.definitions_file(program_folder).text()};
}

std::optional<ElementField> widest_element_field(Context& context, const Path& folder_in_use, std::string_view field) {
  const std::string name = upper(trim(field));
  for (const FolderField& each : widest_text_fields(context, folder_in_use, "*.ry")) {
    if (each.field.name == name) return ElementField{each.table, each.field.width};
  }
  return std::nullopt;
}

std::vector<Field> text_fields_of_folder(Context& context, const Path& folder_in_use) {
  std::vector<FolderField> found = widest_text_fields(context, folder_in_use, "*.ry");
  if (found.empty()) found = widest_text_fields(context, folder_in_use, "*.dbf");
  std::vector<Field> fields;
  for (FolderField& each : found) fields.push_back(std::move(each.field));
  return fields;
}

std::optional<KeyRange> takexyz(std::string_view first_key, std::string_view last_key) {
  const std::string first(trim_right(first_key));
  const std::string last(trim_right(last_key));
  const auto common = static_cast<std::size_t>(std::ranges::mismatch(first, last).in1 - first.begin());
  if (common == first.size()) return KeyRange{.prefix = first};
  KeyRange range{first.substr(0, common), first.substr(common), last.substr(common)};
  if (!begins_number(range.lowest) || !begins_number(range.highest)) return std::nullopt;
  return range;
}

SettingsOutcome confirm_element_settings(Context& context, SettingsDraft draft, const ElementEntries& entries) {
  DataFolderSettings& next = draft.settings;
  if (!fields_take_texts(context, draft, entries) || !keeps_narrow_widths(context, draft, entries)) {
    return SettingsOutcome::Refused;
  }
  if (!make_data_folder(context, next.jbxx_dir)) return SettingsOutcome::Refused;
  take_entries(context, entries, next);

  const Settings before = context.settings;
  const bool same_folder = is_current_folder(context, next.jbxx_dir);
  const Path& program = context.folders.program;
  const bool restart = !same_folder || next.jbxx_basiccaption != before.jbxx_basiccaption ||
                       next.definitions_file(program) != before.definitions_file(program);
  // While the old settings still say where it belongs.
  update_name_codes(context, same_folder ? retire_name_code_working_copy : leave_name_code_table);
  if (!same_folder && !before.jbxx_dir.empty()) delete_temp_name_files(context.files, before.jbxx_dir);

  static_cast<DataFolderSettings&>(context.settings) = next;
  if (draft.clears_folder_history) context.settings.jb_addpopbar4 = {};
  if (!savepointermem(context)) {
    take_back(context.settings, before, next);
    savepointermem(context);
    update_name_codes(context, refresh_name_code_working_copy);
    context.host.message("无法写入系统参数文件pointer.mem或config.mem\n取消保存"_gbk, Icon::Warning);
    return SettingsOutcome::Refused;
  }
  update_name_codes(context, fit_name_code_table);
  if (!restart) {
    update_name_codes(context, refresh_name_code_working_copy);
    return SettingsOutcome::Applied;
  }
  context.host.message("基本元素或路径或扩展文件已更改，请退出程序重新进入"_gbk);
  return SettingsOutcome::RestartNeeded;
}

}  // namespace quarn

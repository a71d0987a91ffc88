// The rules of the system settings dialog, which edits a data folder's element settings.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/settings.h"
#include "platform/table/field.h"

namespace quarn {

// What the dialog works on. Nothing reaches the program's own settings before it is confirmed.
struct SettingsDraft {
  DataFolderSettings settings;
  bool clears_folder_history = false;
};

// What a folder without settings of its own starts from.
enum class WithoutSettings {
  Cleared,  // a data folder chosen as such starts afresh
  AsInUse,  // the folder of a sample table takes the settings in use, histories included
};

// A folder's own settings, or those that it starts from when it has none. The current folder's are those in use.
SettingsDraft draft_of_folder(Context& context, const Path& folder, WithoutSettings without = WithoutSettings::Cleared);
// The draft without data folder, element settings and histories.
SettingsDraft cleared_draft(SettingsDraft draft);

// The contents of the dialog's boxes.
struct ElementEntries {
  std::string caption;
  std::string name_field;
  int name_width = 0;
  std::string key_field;
  int key_width = 0;
  bool automatic_keys = false;
  std::string first_key;
  std::string last_key;
  int code_count = 0;
  bool keys_as_codes = false;
  std::string definitions_file;
};

// The definitions file is shown in full; a bare name stands in the data folder in use.
ElementEntries entries_of(const DataFolderSettings& settings, const Path& program_folder);

struct KeyRange {
  std::string prefix;
  std::string lowest;
  std::string highest;

  friend bool operator==(const KeyRange&, const KeyRange&) = default;
};

// Splits the two ends of a key range behind their common beginning. Nothing unless both go on with a digit or a blank.
std::optional<KeyRange> takexyz(std::string_view first_key, std::string_view last_key);

// A text field of the element tables (*.ry) of a folder in use, at its widest.
struct ElementField {
  std::string table;  // the file's name
  int width = 0;
};

// Nothing when no element table has the field.
std::optional<ElementField> widest_element_field(Context& context, const Path& folder_in_use, std::string_view field);
// The text fields of the folder's element tables, each once and at its widest; of its other tables (*.dbf) when it has
// no element table. In the order of the first table that has each.
std::vector<Field> text_fields_of_folder(Context& context, const Path& folder_in_use);

enum class SettingsOutcome {
  Refused,  // nothing has changed, and the user has been told why
  Applied,
  RestartNeeded,  // the program must end without saving the settings again
};

// Makes the draft, with the entries, the program's settings, saves them, and fits the name-code table to them. A name
// or key field that is not of character type in the folder's element or deleted-element tables is refused with a
// message. A width narrower than the field in the folder's element tables is asked about first; No refuses.
SettingsOutcome confirm_element_settings(Context& context, SettingsDraft draft, const ElementEntries& entries);

}  // namespace quarn

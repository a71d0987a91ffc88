// The keys of the elements, which are unique over all element and deleted-element tables of the data folder in use
// (data_folder_in_use, core/settings/settings.h).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/context.h"
#include "platform/files/lock_table.h"
#include "platform/table/table.h"

namespace quarn {

// The texts are without trailing blanks.
struct ListedElement {
  std::string key;
  std::string name;
  std::string table;  // the file's name
};

using KeyList = std::vector<ListedElement>;

enum class Unreadable {
  Told,
  Passed,  // for a caller that reads the tables again before it relies on their keys
};

// The undeleted rows of the element tables, then those of the deleted-element tables, unsaved edits included. A table
// without the key field is passed over; one that cannot be read too, after a message unless it is to be passed.
KeyList createjbxxrydelkeydbf(Context& context, Unreadable unreadable = Unreadable::Told);

// The element tables (*.ry), then the deleted-element tables (*.del), of a folder.
std::vector<Path> element_tables(Context& context, const Path& folder);
// Adds the undeleted elements of a table; none when it has no key field.
void list_elements(const Settings& settings, const Table& table, const std::string& table_name, KeyList& list);
// The elements of a folder's tables as the files hold them now, read with `held` when this program holds one. Throws
// the Error of a table that cannot be read, such as one that another program holds: then the keys cannot be checked.
KeyList stored_key_list(Context& context, const Path& folder,
                        const std::function<const FileLock*(const Path&)>& held = {});

// Keeps the adds and element saves of other programs out of a folder's element tables while this one checks their keys
// and writes them: each takes this hold for its check and its writing, and for nothing longer. Waits a moment for
// another holder, then throws the file in use Error, which names the folder.
[[nodiscard]] FileLock hold_element_tables(Context& context, const Path& folder);

struct RepeatedKey {
  ListedElement first;
  ListedElement second;
};

// The elements of changed whose key, not blank, another element of changed or of others holds, each with the first
// such one, others before changed. Repeats among others alone are not sought.
std::vector<RepeatedKey> repeated_keys(const KeyList& changed, const KeyList& others);
// 发现不应出现的重复的主键(编号)值：<<人员.ry>>.张三:0001 == <<人员.ry>>.赵六:0001
std::string repeated_key_text(const Settings& settings, const RepeatedKey& repeat);

// The tables that a change writes, with what it writes into them.
using WrittenTables = std::vector<std::pair<Path, const Table*>>;
// The repeats that a change would put among the element tables of a folder (a real path): those that it writes there,
// as it writes them, against the others as they are stored, but for those that it removes. held gives the lock by
// which this program holds a table, if it does. Throws the Error of a table that cannot be read.
std::vector<RepeatedKey> repeats_after_change(Context& context, const Path& folder, const WrittenTables& written,
                                              const std::vector<Path>& removed,
                                              const std::function<const FileLock*(const Path&)>& held);
// Names the first repeats, and tells that the table was not stored.
std::string repeats_message(const Settings& settings, const std::vector<RepeatedKey>& repeats, const Path& table);

// The beginning of a message about a text too long for its field, such as 主键值“0005”的长度为4.
std::string too_long_text(std::string_view what, std::string_view text);
// Whether a new element table, whose fields take the settings' widths, holds every listed name and key. Tells of the
// longest one that it would cut, and of the width.
bool settings_widths_hold(Context& context, const KeyList& list);

// Asks about each repeated key, and gives the highest. Empty when there is none, or the element fields are not set.
std::string checkjbxx_keymaxvalue(Context& context);
std::string checkjbxx_keymaxvalue(Context& context, KeyList list);

// Raises the last key given out to the highest listed one inside the range of automatic keys.
void raise_last_key(Settings& settings, const KeyList& list);
// The automatic key that follows the last one and is not listed; nothing when the range is used up.
std::optional<std::string> next_element_key(const Settings& settings, const KeyList& list);

}  // namespace quarn

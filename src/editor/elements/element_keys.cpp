/*
 * Collects the keys and names of all elements in a folder into one list and answers questions from
 * it: which keys repeat, whether the names and keys fit the set widths, and which automatic key is
 * next. list_elements turns a table into list entries for all the readers here. stored_key_list
 * gives up at the first table that cannot be read, while createjbxxrydelkeydbf goes on without it,
 * so only the former can show that a key is free. raise_last_key is to run before
 * next_element_key, which starts from the last key in the settings.
 */
#include "editor/elements/element_keys.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <set>

#include "core/host.h"
#include "core/settings/settings.h"
#include "core/tables/table_access.h"
#include "editor/elements/element_saving.h"
#include "platform/files/file_system.h"
#include "platform/files/walk.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"

namespace quarn {
namespace {

bool goes_on_after_repeat(Context& context, const ListedElement& first, const ListedElement& second) {
  const std::string question = repeated_key_text(context.settings, {first, second}) + ",继续检测重复的下一个？"_gbk;
  return context.host.ask({.text = question}) == Answer::Yes;
}

// The number behind the prefix; nothing for a key that has another.
std::optional<Decimal> key_number(const Settings& settings, std::string_view key) {
  // With the prefix A, the key A0012 gives 12 and B0012 gives nothing. An empty key gives nothing
  // even when the prefix is empty too.
  const std::string& prefix = settings.jbxx_keyvalueprefix;
  if (key.empty() || !key.starts_with(prefix)) return std::nullopt;
  return Decimal::parse_prefix(key.substr(prefix.size()));
}

std::string key_of_number(const Settings& settings, const Decimal& number) {
  // The lowest key's text supplies the leading zeros. With 0001 as the lowest, 12 takes its first
  // two characters and becomes 0012. A number with more digits than that, such as 12345, is left
  // unpadded; std::min keeps the unsigned subtraction from wrapping round there.
  const std::string digits = number.text(0);
  const std::string& lowest = settings.jbxx_keyvaluemin;
  return settings.jbxx_keyvalueprefix + lowest.substr(0, lowest.size() - std::min(lowest.size(), digits.size())) +
         digits;
}

// The listed element whose member is longest; nothing when that fits the width.
const ListedElement* longer_than(const KeyList& list, std::string ListedElement::*member, int width) {
  // The result points into the list, which must outlive it. Of several equally long texts the
  // first is taken.
  const auto longest =
      std::ranges::max_element(list, {}, [&](const ListedElement& each) { return (each.*member).size(); });
  if (longest == list.end() || static_cast<int>((*longest.*member).size()) <= width) return nullptr;
  return &*longest;
}

}  // namespace

void list_elements(const Settings& settings, const Table& table, const std::string& table_name, KeyList& list) {
  const std::optional<std::size_t> key = table.find(settings.jbxx_key);
  const std::optional<std::size_t> name = table.find(settings.jbxx_recordname);
  // A table without the key field adds nothing and is no error. Without the name field its keys
  // still count, with empty names.
  if (!key) return;
  const auto text = [&](Row record, std::size_t field) {
    return std::string(trim_right(table.value(record, field).display_text()));
  };
  // Records marked as deleted are left out, so their keys count as free unless another record
  // holds them.
  for (const Row record : table.undeleted_rows()) {
    list.push_back({text(record, *key), name ? text(record, *name) : "", table_name});
  }
}

std::vector<Path> element_tables(Context& context, const Path& folder) {
  std::vector<Path> tables;
  // Keys of removed elements stay taken, which is why the *.del tables are read along with the
  // *.ry ones.
  for (const std::string_view mask : {"*.ry", "*.del"}) {
    for (const FileInfo& file : find_files(context.files, folder / mask)) tables.push_back(file.path);
  }
  return tables;
}

KeyList stored_key_list(Context& context, const Path& folder, const std::function<const FileLock*(const Path&)>& held) {
  KeyList list;
  for (const Path& table : element_tables(context, folder)) {
    // held lets a caller that already has a table locked pass that lock on for the reading;
    // without it no lock is passed. An Error from any table leaves the function, so a caller never
    // gets a partial list.
    list_elements(context.settings, context.tables.read(table, held ? held(table) : nullptr), table.name(), list);
  }
  return list;
}

FileLock hold_element_tables(Context& context, const Path& folder) {
  // Another holder only checks keys and writes a table or two.
  if (FileLock hold = context.locks.try_acquire_within(folder, Access::Exclusive, std::chrono::seconds(3))) return hold;
  return context.locks.acquire(folder, Access::Exclusive);
}

std::vector<RepeatedKey> repeated_keys(const KeyList& changed, const KeyList& others) {
  std::map<std::string_view, const ListedElement*> holders;
  // emplace keeps the first holder of a key, so repeats within others are not reported; they were
  // there before the change. With A1 in others and A1, A2, A2 in changed, there are two repeats:
  // A1 against others, and the second A2 against the first.
  for (const ListedElement& element : others) holders.emplace(element.key, &element);
  std::vector<RepeatedKey> repeats;
  for (const ListedElement& element : changed) {
    if (is_blank(element.key)) continue;
    const auto [holder, first] = holders.emplace(element.key, &element);
    if (!first) repeats.push_back({*holder->second, element});
  }
  return repeats;
}

std::string repeated_key_text(const Settings& settings, const RepeatedKey& repeat) {
  const auto described = [](const ListedElement& element) {
    return element.table + ">>." + element.name + ":" + element.key;
  };
  return "发现不应出现的重复的主键("_gbk + settings.jbxx_key + ")值：<<"_gbk + described(repeat.first) + " == <<" +
         described(repeat.second);
}

std::vector<RepeatedKey> repeats_after_change(Context& context, const Path& folder, const WrittenTables& written,
                                              const std::vector<Path>& removed,
                                              const std::function<const FileLock*(const Path&)>& held) {
  FileSystem& files = context.files;
  // Only the table's folder is resolved, so the folder passed in must already be a real path, or
  // no written table would count as lying in it.
  const auto in_folder = [&](const Path& table) { return files.real_path(table.parent()) == folder; };
  const auto among = [&](const std::vector<Path>& tables, const Path& table) {
    return std::ranges::any_of(tables,
                               [&](const Path& each) { return files.real_path(each) == files.real_path(table); });
  };
  // Tables being removed or written are not read from the disk, as their stored contents are about
  // to go. A key moved from one written table to another is thus no repeat of its old copy.
  std::vector<Path> passed = removed;
  KeyList changed;
  for (const auto& [table, records] : written) {
    passed.push_back(table);
    // A written table outside the folder, or one that is not an element file, adds no keys to the
    // comparison.
    if (in_folder(table) && is_element_file(table)) list_elements(context.settings, *records, table.name(), changed);
  }
  KeyList others;
  for (const Path& table : element_tables(context, folder)) {
    if (among(passed, table)) continue;
    list_elements(context.settings, context.tables.read(table, held ? held(table) : nullptr), table.name(), others);
  }
  return repeated_keys(changed, others);
}

std::string repeats_message(const Settings& settings, const std::vector<RepeatedKey>& repeats, const Path& table) {
  constexpr std::size_t kShown = 5;
  std::string lines;
  // Seven repeats give five lines and then the total of 7, which keeps the message short enough to
  // read.
  for (std::size_t at = 0; at < std::min(repeats.size(), kShown); ++at) {
    lines += repeated_key_text(settings, repeats[at]) + "\n";
  }
  if (repeats.size() > kShown) lines += "……(共"_gbk + std::to_string(repeats.size()) + "处)\n"_gbk;
  return lines + "主键值在各元素数据表(*.ry)和删除元素数据表(*.del)中不能重复，请修改后再存储。文件"_gbk +
         table.text() + "未能存储"_gbk;
}

std::string too_long_text(std::string_view what, std::string_view text) {
  return std::string(what) + "“"_gbk + std::string(trim_right(text)) + "”的长度为"_gbk +
         std::to_string(trim_right(text).size());
}

bool settings_widths_hold(Context& context, const KeyList& list) {
  const Settings& settings = context.settings;
  struct Check {
    std::string ListedElement::*member;
    const std::string& field;
    int width;
    std::string what;
    std::string label;
    std::string spinner;  // the width's label in the settings dialog
  };
  // Keys are checked before names, and the first text that is too long ends the check, so there is
  // at most one message.
  const Check checks[] = {
      {&ListedElement::key, settings.jbxx_key, settings.jbxx_keylen, "主键值"_gbk, "主键字段"_gbk, "主键字段长度"_gbk},
      {&ListedElement::name, settings.jbxx_recordname, settings.jbxx_recordnamelen, "名称"_gbk, "元素名称字段"_gbk,
       "元素名称长度"_gbk},
  };
  for (const Check& check : checks) {
    const ListedElement* longest = longer_than(list, check.member, check.width);
    if (!longest) continue;
    context.host.message("元素数据表"_gbk + longest->table + "中已有"_gbk +
                         too_long_text(check.what, longest->*check.member) + "，超过系统设置中"_gbk + check.label +
                         check.field + "的长度"_gbk + std::to_string(check.width) +
                         "，不能按此长度形成新数据表。\n请在设置定义->系统设置中修改"_gbk + check.spinner);
    return false;
  }
  return true;
}

KeyList createjbxxrydelkeydbf(Context& context, Unreadable unreadable) {
  KeyList list;
  for (const Path& table : element_tables(context, data_folder_in_use(context))) {
    // The try stands inside the loop so that one unreadable table costs only its own keys. The
    // list may therefore be incomplete.
    try {
      list_elements(context.settings, read_table_or_snapshot(context, table.text()).table, table.name(), list);
    } catch (const Error& error) {
      if (unreadable == Unreadable::Told) context.host.message(error.text());
    }
  }
  return list;
}

std::string checkjbxx_keymaxvalue(Context& context) {
  const Settings& settings = context.settings;
  // Without the names of both fields and a key width there is nothing to look up, and the result
  // is empty.
  if (settings.jbxx_key.empty() || settings.jbxx_keylen == 0 || settings.jbxx_recordname.empty()) return "";
  return checkjbxx_keymaxvalue(context, createjbxxrydelkeydbf(context));
}

std::string checkjbxx_keymaxvalue(Context& context, KeyList list) {
  // Sorting puts equal keys side by side, so comparing neighbours is enough. The stable sort keeps
  // equal keys in the order of their tables.
  std::ranges::stable_sort(list, [](const ListedElement& a, const ListedElement& b) {
    return compare_text(a.key, b.key, Collation::Pinyin) < 0;
  });
  for (std::size_t i = 1; i < list.size(); ++i) {
    // A key held three times brings two questions. Declining ends only the questions: the last key
    // in sorted order is returned all the same.
    if (list[i].key == list[i - 1].key && !goes_on_after_repeat(context, list[i - 1], list[i])) break;
  }
  return list.empty() ? "" : list.back().key;
}

void raise_last_key(Settings& settings, const KeyList& list) {
  const Decimal lowest = Decimal::parse_prefix(settings.jbxx_keyvaluemin);
  const Decimal highest = Decimal::parse_prefix(settings.jbxx_keyvaluemax);
  std::optional<Decimal> last = key_number(settings, settings.jbxx_keynewvalue);
  for (const ListedElement& element : list) {
    const std::optional<Decimal> number = key_number(settings, element.key);
    // An empty last compares below every number, so the first key in range is then taken. Keys
    // beyond the limits are ignored: with 9999 as the highest, a stored 20000 does not use up the
    // numbering. The last key is only ever raised.
    if (!number || *number < lowest || *number > highest || number <= last) continue;
    last = number;
    settings.jbxx_keynewvalue = element.key;
  }
}

std::optional<std::string> next_element_key(const Settings& settings, const KeyList& list) {
  std::set<std::string_view> taken;
  for (const ListedElement& element : list) taken.insert(element.key);
  const Decimal lowest = Decimal::parse_prefix(settings.jbxx_keyvaluemin);
  const Decimal highest = Decimal::parse_prefix(settings.jbxx_keyvaluemax);
  // While none has been given out, the lowest key counts as the last.
  const std::optional<Decimal> last =
      settings.jbxx_keynewvalue.empty() ? lowest : key_number(settings, settings.jbxx_keynewvalue);
  // A last key of another prefix, or one below the range, makes the search begin at the lowest.
  // After 0007 it tries 0008 and, if that is taken, 0009. With no last key and 0001 as the lowest,
  // the first proposal is 0002.
  for (Decimal number = last ? std::max(*last + 1, lowest) : lowest; number <= highest; number += 1) {
    std::string key = key_of_number(settings, number);
    if (!taken.contains(key)) return key;
  }
  // Every number up to the highest is taken or passed. Gaps below the last key are not filled.
  return std::nullopt;
}

}  // namespace quarn

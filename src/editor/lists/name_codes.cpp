#include "editor/lists/name_codes.h"

#include <functional>

#include "core/host.h"
#include "core/name_code_table.h"
#include "core/text/character_codes.h"
#include "platform/table/groups.h"
#include "platform/table/key_index.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// The program's copy of the name-code table. Names are still coded when it cannot be read or written.
class StoredCodes {
 public:
  StoredCodes(Context& context, int name_width)
      : context_(context),
        file_(name_code_working_copy(context)),
        table_({Field::text("名称"_gbk, name_width), Field::text("代码"_gbk, context.settings.jbxx_basicinput0)}) {
    if (!context.tables.exists(file_)) return;
    try {
      table_.append_records(context.tables.read(file_));
    } catch (const Error& error) {
      context.host.message(error.text());
      unreadable_ = true;
    }
  }

  Column codes_for(const Column& full_names) {
    const Column names = full_names.converted(table_.field(kName));
    const Groups same_names = group_rows({&names, 1}, rows_up_to(names.size()));
    const Column distinct = names.pick(same_names.first_rows);
    Rows entries = KeyIndex(table_.column(kName), table_.undeleted_rows()).partners(distinct);

    const Row known = table_.row_count();
    for (Row name = 0; name < distinct.size(); ++name) {
      if (entries[name] == kNoRow && !is_blank(distinct.cell(name))) entries[name] = add(distinct.cell(name));
    }
    if (table_.row_count() > known) store();

    Rows entry_of_row;
    entry_of_row.reserve(names.size());
    for (const std::uint32_t group : same_names.group_of) entry_of_row.push_back(entries[group]);
    return table_.column(kCode).pick(entry_of_row);
  }

 private:
  static constexpr std::size_t kName = 0;
  static constexpr std::size_t kCode = 1;

  Row add(std::string_view name) {
    const Row entry = table_.append_blank();
    table_.set_cell(entry, kName, name);
    table_.set_cell(entry, kCode,
                    character_codes(replace_all(trim_right(name), " ", ""), CharacterCode::PinyinInitial));
    return entry;
  }

  void store() {
    if (unreadable_) return;
    try {
      context_.tables.write(file_, table_);
    } catch (const Error& error) {
      context_.host.message(error.text());
    }
  }

  Context& context_;
  Path file_;
  Table table_;
  bool unreadable_ = false;
};

// Tells whether an entry of the look-up matches.
std::function<bool(Row)> matcher(const Settings& settings, const NameLookup& lookup, std::string_view typed) {
  const auto holding = [](const Column& texts, std::string_view part) {
    return [&texts, pattern = "*" + std::string(part) + "*"](Row entry) {
      return matches_wildcards(pattern, texts.cell(entry));
    };
  };
  if (!typed.empty() && char_size(typed, 0) > 1) return holding(lookup.names, typed);
  if (settings.jbxx_basicinput0 > 0) return holding(lookup.codes, replace_all(typed, " ", "?"));
  if (settings.jbxx_basicinput0 != kKeysAsCodes) return [](Row) { return false; };
  return [&keys = lookup.codes, key = trim(typed)](Row entry) { return trim(keys.cell(entry)) == key; };
}

}  // namespace

Column hzdmreplace(Context& context, const Column& names) {
  const int set_width = context.settings.jbxx_recordnamelen;
  context.host.wait_message("正进行拼音索引，请稍候"_gbk);
  const Column codes = StoredCodes(context, set_width > 0 ? set_width : names.field().width).codes_for(names);
  context.host.wait_message("");
  return codes;
}

NameLookup createxmdmdbf(Context& context, const Table& elements) {
  const Settings& settings = context.settings;
  const Rows records = elements.undeleted_rows();
  const Column names = elements.column(settings.jbxx_recordname).pick(records);
  if (settings.jbxx_basicinput0 > 0) return {records, names, hzdmreplace(context, names)};
  return {records, names, elements.column(settings.jbxx_key).pick(records)};
}

NameMatches find_names(Context& context, const NameLookup& lookup, std::string_view typed) {
  const std::function<bool(Row)> matches = matcher(context.settings, lookup, typed);
  Rows entries;
  Rows records;
  for (Row entry = 0; entry < lookup.records.size(); ++entry) {
    if (!matches(entry)) continue;
    entries.push_back(entry);
    records.push_back(lookup.records[entry]);
  }
  if (records.empty()) context.host.message("无此"_gbk + context.settings.jbxx_recordname + "的输入代码"_gbk);
  return {records, lookup.names.pick(entries)};
}

std::size_t name_code_length(const Settings& settings) {
  return settings.jbxx_basicinput0 == kKeysAsCodes ? settings.jbxx_keylen : settings.jbxx_basicinput0;
}

}  // namespace quarn

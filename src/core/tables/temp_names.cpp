/*
 * Hands out names for temporary tables and later deletes what was stored under them. lssjk2015
 * draws a number that only rises, writes it in base 36 and usually registers the name in the list
 * that applies at that moment: the current script window's own, or else the shared one. Clean-up
 * matches listed names with tables in memory and files on disk by their stem, and keeps a name
 * listed until everything under it could be deleted.
 */
#include "core/tables/temp_names.h"

#include <algorithm>
#include <unordered_map>

#include "core/host.h"
#include "platform/files/file_operations.h"
#include "platform/files/walk.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"

namespace quarn {
namespace {

constexpr std::string_view kNameDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::size_t kNameDigitCount = 9;
// Numbers follow the clock, so that a later run starts beyond those of an earlier one.
constexpr std::uint64_t kNumbersPerSecond = 10'000;

// Fills the digits from the right, so 37 becomes "000000011". Nine digits hold numbers below 36^9,
// about 1.0e14; higher digits would be lost. At 10,000 numbers a second that lasts until a Unix
// time of about 1.0e10.
std::string name_digits(std::uint64_t number) {
  std::string digits(kNameDigitCount, '0');
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit, number /= kNameDigits.size()) {
    *digit = kNameDigits[number % kNameDigits.size()];
  }
  return digits;
}

CleanUpList& current_list(TempNames& names) {
  CleanUpList* own = names.window_list ? names.window_list() : nullptr;
  return own ? *own : names.lssjk2015list;
}

// Folds case and drops all endings, so that "~0A.p", "~0A.fpt" and "~0A.p.quarnacc" share the key
// "~0A".
std::string stem_key(std::string_view name) { return upper(name.substr(0, find_any(name, "."))); }

// The temporary tables and files of the program folder, by the stem that a table shares with its companions.
std::unordered_map<std::string, std::vector<Path>> temporary_files(Context& context) {
  std::vector<Path> paths = context.tables.memory_tables();
  for (const FileInfo& file : find_files(context.files, context.folders.program / "~*")) paths.push_back(file.path);
  std::unordered_map<std::string, std::vector<Path>> by_stem;
  for (const Path& path : paths) by_stem[stem_key(path.name())].push_back(path);
  return by_stem;
}

bool delete_all(Context& context, const std::vector<Path>& paths) {
  const auto in_use = [&](const Path& path) { return !context.locks.available(path, Access::Exclusive); };
  try {
    // All paths are checked before the first is deleted, so that a table in use does not lose its
    // companions.
    if (std::ranges::any_of(paths, in_use)) return false;
    for (const Path& path : paths) {
      if (context.tables.in_memory(path)) {
        context.tables.remove(path);
      } else {
        delete_file(context.files, path);
      }
    }
    return true;
  } catch (const Error&) {
    return false;
  }
}

}  // namespace

std::string lssjk2015(Context& context, TempName kind) {
  std::uint64_t& number = context.temp_names.last_number;
  // Taking the larger number keeps names rising when the clock is set back, or when more than
  // 10,000 names are drawn in a second.
  number = std::max<std::uint64_t>(number, context.host.now().unix_time() * kNumbersPerSecond);
  std::string name;
  do {
    name = (kind == TempName::FieldCopy ? "~_f~" : "~") + name_digits(++number) + ".p";
  } while (context.tables.exists(context.folders.program / name));
  if (kind != TempName::Unregistered) current_list(context.temp_names).push_back(name);
  return name;
}

std::string store_temp_table(Context& context, const Table& table, TempName kind) {
  std::string name = lssjk2015(context, kind);
  context.tables.write(context.tables.locate(name), table);
  return name;
}

void release_temp_table(Context& context, const Path& table) {
  if (!context.tables.in_memory(table)) return;
  const auto same_stem = [&](const std::string& name) { return stem_key(name) == stem_key(table.name()); };
  // Stems are compared because the list holds bare names while the table comes as a path.
  const bool run_may_name_it =
      context.script_run != ScriptRun::None && std::ranges::any_of(current_list(context.temp_names), same_stem);
  if (!run_may_name_it) context.tables.remove(table);
}

void deletelssjk2015list(Context& context) { clean_up(context, current_list(context.temp_names)); }

void clean_up(Context& context, CleanUpList& list) {
  if (list.empty()) return;
  // The folder is searched once for the whole list rather than once for each name.
  auto files = temporary_files(context);
  // A name with nothing left under it gets an empty vector here, for which delete_all gives true,
  // so it leaves the list.
  std::erase_if(list, [&](const std::string& name) { return delete_all(context, files[stem_key(name)]); });
}

}  // namespace quarn

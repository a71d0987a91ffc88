/*
 * Keeps the edit options consistent as they are ticked, builds and reads the text lists among
 * them, and puts the finished copy into the document. click_option and the list functions work
 * only on what they are given; apply_edit_options is the step that reaches the document and tells
 * its listeners.
 */
#include "editor/dialogs/option_rules.h"

#include <algorithm>
#include <array>

#include "core/text/lists.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

// What forbidding all changes implies.
constexpr std::array kStructureLimits = {EditOption::NoNewRows, EditOption::NoNewColumns, EditOption::NoDeletingRows,
                                         EditOption::NoDeletingColumns};

std::string with_entry(std::string_view list, std::string_view entry) {
  // The first entry gets no comma: S added to a blank list gives S, and added to "a.dbf" with
  // blanks after it gives "a.dbf",S.
  return (is_blank(list) ? "" : std::string(trim_right(list)) + ",") + std::string(entry);
}

}  // namespace

void click_option(EditOptions& options, EditOption option, bool on) {
  options.set(option, on);
  if (!on) {
    // NoChanges implies each of these limits, so it cannot stay once one of them goes. Clearing
    // NoChanges itself leaves the limits ticked.
    if (std::ranges::count(kStructureLimits, option) > 0) options.set(EditOption::NoChanges, false);
  } else if (option == EditOption::OnlyLastRecord) {
    options.set(EditOption::NoChanges, false);
    options.set(EditOption::NoNewRows);
    options.set(EditOption::NoDeletingRows);
  } else if (option == EditOption::NoChanges) {
    for (const EditOption limit : kStructureLimits) options.set(limit);
    options.set(EditOption::OnlyLastRecord, false);
  }
}

std::string with_listed_file(std::string_view list, const Path& file) {
  return with_entry(list, '"' + file.text() + '"');
}

std::string with_listed_record_set(std::string_view list, std::string_view record_set) {
  return with_entry(list, record_set);
}

std::vector<std::string> option_list_entries(std::string_view list) {
  std::vector<std::string> entries;
  for (const std::string& item : strtodim(replace_all(list, kCrLf, " "))) {
    std::string_view entry = trim(item);
    // A missing closing quote is accepted, and an item that consists of quotes alone becomes empty
    // and is dropped below.
    if (entry.starts_with('"')) {
      entry.remove_prefix(1);
      if (entry.ends_with('"')) entry.remove_suffix(1);
    }
    if (!entry.empty()) entries.emplace_back(entry);
  }
  return entries;
}

void apply_edit_options(Document& document, EditOptions options, std::string_view duplicate_fields) {
  Accessory& accessory = document.accessory;
  options.exclusion_list = std::string(trim_right(options.exclusion_list));
  options.auto_open_list = std::string(trim_right(options.auto_open_list));
  // Set on both sides, so that this flag alone does not count as a change.
  options.lists_stored = accessory.options.lists_stored = true;
  if (options == accessory.options && trim(duplicate_fields) == accessory.expofduplicatewheninput) return;

  accessory.options = std::move(options);
  accessory.expofduplicatewheninput = std::string(trim(duplicate_fields));
  document.set_changed();
  document.notify(&DocumentListener::cells_changed, kNoRow);  // their italics
}

}  // namespace quarn

/*
 * Turns stored lists and open windows into menu bars whose actions run long after these functions
 * have returned. The actions therefore hold the shell, its services or the window list by
 * reference, so these must outlive the menu, while the text of an entry is copied into its action.
 */
#include "app/list_menus.h"

#include "core/settings/settings.h"
#include "core/text/text_start.h"
#include "platform/text/chars.h"
#include "ui/core/folder_bars.h"
#include "ui/core/open_dispatch.h"

namespace quarn {
namespace {

// Folders leaves the switch by break instead of a default case, so a compiler can still warn when
// a new kind has no case of its own.
Action history_action(Shell& shell, HistoryKind kind, const std::string& entry) {
  const Services& services = shell.services;
  switch (kind) {
    case HistoryKind::RecordSets:
      return [&services, entry] { services.open_record_set(entry); };
    case HistoryKind::Tables:
      return [&services, entry] { services.open_table(Path::from_text(entry)); };
    case HistoryKind::Scripts:
      return [&services, entry] { services.openprogram(Path::from_text(entry), MissingFile::Report); };
    case HistoryKind::Queries:
      return [&services, entry] { services.openinquire(Path::from_text(entry)); };
    case HistoryKind::Folders:
      break;
  }
  return [&shell, entry] { openafile22(shell, entry); };
}

}  // namespace

MenuEntries history_bars(Shell& shell, HistoryKind kind) {
  MenuEntries bars;
  for (const std::string& entry : history_of(shell.context.settings, kind).entries()) {
    bars.push_back({.caption = leftc120s(entry), .action = history_action(shell, kind, entry), .literal = true});
  }
  return bars;
}

// The action keeps a bare pointer to the window. Bars made before a document closed must not be
// used after it.
MenuEntries window_bars(WindowList& windows) {
  MenuEntries bars;
  for (DocumentWindow* document : windows.documents()) {
    bars.push_back({.caption = document->list_prompt(),
                    .action = [&windows, document] { windows.show(*document); },
                    .marked = document == windows.marked(),
                    .literal = true});
  }
  return bars;
}

MenuEntries createpopupdirfreq(Shell& shell) {
  constexpr std::size_t kPromptCharacters = 120;
  // Takes a view of the text, so each bar below keeps its own string and passes the view only
  // during the call.
  const auto open = [&shell](std::string_view what) { openafile(shell, what, {.all_files_first = true}); };
  MenuEntries bars = createspecialdirfreq(shell.context, [open](const Path& folder) { open(folder.text()); });
  for (const std::string& entry : shell.context.settings.jb_dirfreq) {
    // Only the caption is cut to 120 characters; the action gets the whole entry. An entry of the
    // two characters \- is marked as a separator.
    bars.push_back({.caption = first_characters(entry, kPromptCharacters),
                    .action = [open, entry] { open(entry); },
                    .literal = true,
                    .separator = entry == "\\-"});
  }
  return bars;
}

}  // namespace quarn

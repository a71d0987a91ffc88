/*
 * Opens query files in document windows and starts new ones. openinquire settles which file is
 * meant, stops early when a window already shows it, reads it through read_or_explain and picks
 * the window class by the alternative that the SavedQuery holds. new_query and new_comparison have
 * nothing to read and go straight to show_window, which hands the window over to shell.windows.
 */
#include "ui/queries/query_opener.h"

#include "core/files/file_tests.h"
#include "core/screen_log.h"
#include "core/settings/recent.h"
#include "platform/files/file_operations.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "ui/core/file_dialogs.h"
#include "ui/core/input_form.h"
#include "ui/queries/comparison_window.h"
#include "ui/queries/query_window.h"

namespace quarn {
namespace {

void show_window(Shell& shell, std::unique_ptr<InquireWindow> window) {
  shell.windows.minicomputepointer();
  shell.windows.add(std::move(window)).begin_editing();
}

// An empty result and a thrown Error both end as nullopt, after the user has been shown why, so
// the caller adds no message. Only the thrown case appends the error's own text.
std::optional<SavedQuery> read_or_explain(Shell& shell, const Path& file) {
  std::string explanation;
  try {
    if (auto query = read_query_file(shell.context.files, file)) return query;
    explanation = cannotopenfileproperty(shell.context, "双数据表对比查询"_gbk, file);
  } catch (const Error& error) {
    explanation = cannotopenfileproperty(shell.context, "查询"_gbk, file) + kCrLf + error.text();
  }
  show_long_text(shell, "无法打开的文件属性"_gbk, explanation);
  return std::nullopt;
}

}  // namespace

void new_query(Shell& shell) {
  log_event(shell.context, "准备新建一个查询文件"_gbk);
  show_window(shell, std::make_unique<QueryWindow>(shell));
}

void new_comparison(Shell& shell) {
  log_event(shell.context, "准备新建一个双记录集（数据表）对比查询文件"_gbk);
  show_window(shell, std::make_unique<ComparisonWindow>(shell));
}

void openinquire(Shell& shell, Path file) {
  Context& context = shell.context;
  if (file.empty())
    file = predirgetfile(context, "查询文件(*.inq):*.inq;所有文件(*.*):*.*"_gbk, "打开一个查询文件"_gbk);
  if (file.empty()) return;
  // The name is tried as given first: an existing file called totals is opened as it is, otherwise
  // totals becomes totals.inq.
  if (!file_exists(context.files, file)) file = file.with_default_extension("inq");
  file = context.files.locate(file);
  // Needs the located path, and comes before the existence check, so a file deleted while its
  // window is open still brings that window up.
  if (DocumentWindow* open = shell.windows.checkopenfilewindow(DocumentKind::Query, file)) {
    return shell.windows.show(*open);
  }
  if (!file_exists(context.files, file)) {
    history_of(context.settings, HistoryKind::Queries).remove(file.text());
    return show_message("文件"_gbk + file.text() + "不存在"_gbk);
  }

  const std::optional<SavedQuery> saved = read_or_explain(shell, file);
  if (!saved) return;
  // Reached only once the file has been read, so an unreadable file does not get this far.
  mhrefresh(context, file.text(), HistoryKind::Queries);
  if (const auto* query = std::get_if<QuerySettings>(&*saved)) {
    log_event(context, "打开查询文件:"_gbk + file.text());
    show_window(shell, std::make_unique<QueryWindow>(shell, file, *query));
  } else {
    log_event(context, "打开双数据表对比查询文件:"_gbk + file.text());
    show_window(shell, std::make_unique<ComparisonWindow>(shell, file, std::get<ComparisonSettings>(*saved)));
  }
}

}  // namespace quarn

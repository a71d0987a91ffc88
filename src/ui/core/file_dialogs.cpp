#include "ui/core/file_dialogs.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScreen>
#include <QSplitter>
#include <QTreeView>
#include <algorithm>

#include "core/settings/recent.h"
#include "core/settings/settings.h"
#include "platform/files/file_operations.h"
#include "platform/text/chars.h"
#include "ui/widgets/dialog.h"
#include "ui/widgets/guard.h"
#include "ui/widgets/text_adapter.h"

namespace quarn {
namespace {

struct NameFilter {
  QString description;
  QString shown;      // the description with the masks in parentheses behind it, from which Qt's dialog takes them
  QString extension;  // when the masks name one type, which a name typed without one is given
};

std::vector<NameFilter> name_filters(std::string_view filter) {
  std::vector<NameFilter> filters;
  for (const std::string_view pair : split(filter, ";")) {
    const std::size_t colon = find_last_any(pair, ":");
    if (colon == kNotFound) continue;
    QStringList masks = to_qt(pair.substr(colon + 1)).split(u',', Qt::SkipEmptyParts);
    for (QString& mask : masks) {
      mask = mask.trimmed();
      if (mask == "*.*") mask = "*";
      if (!mask.contains(u'*') && !mask.contains(u'.')) mask.prepend("*.");
    }
    const QString type = masks.size() == 1 && masks.front().startsWith("*.") ? masks.front().mid(2) : QString();
    const bool is_one_type = !type.isEmpty() && !type.contains(u'*') && !type.contains(u'?');
    const QString description = to_qt(pair.substr(0, colon));
    filters.push_back({description, description + " (" + masks.join(u' ') + ")", is_one_type ? type : QString()});
  }
  return filters;
}

bool is_usable_folder(Context& context, const Path& folder) {
  return !folder.empty() && folder_exists(context.files, folder);
}

// The folder given, else the data folder, where the user's files are, else the program folder.
Path start_folder(Context& context, const Path& folder) {
  if (is_usable_folder(context, folder)) return context.files.locate(folder);
  if (is_usable_folder(context, context.settings.jbxx_dir)) return context.files.locate(context.settings.jbxx_dir);
  return context.folders.program;
}

class FileChooser : public QFileDialog {
 public:
  FileChooser(Context& context, std::string_view title, const Path& folder)
      : QFileDialog(front_window(), to_qt(title)) {
    // A desktop's own dialog would match masks by case, and insist on a file that exists.
    setOptions(DontUseNativeDialog | DontConfirmOverwrite | HideNameFilterDetails);
    setDirectory(path_to_qt(start_folder(context, folder)));
    lay_out();
  }

  // A name saved under a filter of one type gets its extension when it has none.
  std::vector<Path> choose(FileMode mode, std::string_view filter = {}) {
    setFileMode(mode);
    const std::vector<NameFilter> filters = name_filters(filter);
    QStringList shown;
    for (const NameFilter& each : filters) shown << each.shown;
    if (!shown.isEmpty()) setNameFilters(shown);
    std::vector<Path> chosen;
    if (exec() != Accepted) return chosen;
    // The dialog names the chosen filter as it shows it, by its description alone.
    const auto selected = std::ranges::find_if(filters, [this](const NameFilter& each) {
      return each.description == selectedNameFilter() || each.shown == selectedNameFilter();
    });
    const QString extension =
        acceptMode() == AcceptSave && selected != filters.end() ? selected->extension : QString();
    for (const QString& file : selectedFiles()) {
      const Path path = path_from_qt(file);
      chosen.push_back(extension.isEmpty() ? path : path.with_default_extension(from_qt(extension)));
    }
    return chosen;
  }

 private:
  // Qt's own proportions cut the places' names, and the size, type and date of a file, short.
  void lay_out() {
    const int line = fontMetrics().height();
    resize(QSize(line * 50, line * 28).boundedTo(screen()->availableSize() * 0.9));
    if (auto* places = findChild<QSplitter*>("splitter")) places->setSizes({line * 8, line * 42});
    auto* details = findChild<QTreeView*>("treeView");
    auto* model = findChild<QFileSystemModel*>();
    if (!details || !model) return;
    details->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    on_signal(model, &QFileSystemModel::directoryLoaded, this, [details] {
      for (int column = 1; column < details->header()->count(); ++column) details->resizeColumnToContents(column);
    });
  }
};

Path only(const std::vector<Path>& chosen) { return chosen.empty() ? Path() : chosen.front(); }

}  // namespace

Path GetFileName(Context& context, std::string_view filter, std::string_view title, FileUse use, const Path& folder) {
  FileChooser chooser(context, title, folder);
  chooser.setAcceptMode(use == FileUse::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  return only(chooser.choose(QFileDialog::AnyFile, filter));
}

std::vector<Path> get_file_names(Context& context, std::string_view filter, std::string_view title,
                                 const Path& folder) {
  return FileChooser(context, title, folder).choose(QFileDialog::ExistingFiles, filter);
}

Path predirgetfile(Context& context, std::string_view filter, std::string_view title, FileUse use) {
  const Path file = GetFileName(context, filter, title, use, context.settings.jbxx_predir);
  if (!file.empty()) remember_folder_of(context, file);
  return file;
}

std::vector<Path> predirgetfiles(Context& context, std::string_view filter, std::string_view title) {
  std::vector<Path> files = get_file_names(context, filter, title, context.settings.jbxx_predir);
  if (!files.empty()) remember_folder_of(context, files.front());
  return files;
}

Path getwindowdirectory(Context& context, std::string_view title, const Path& start) {
  FileChooser chooser(context, title, start.empty() ? context.folders.documents : start);
  chooser.setOption(QFileDialog::ShowDirsOnly);
  return only(chooser.choose(QFileDialog::Directory));
}

}  // namespace quarn

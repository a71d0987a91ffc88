#include "ui/toolbox/search_list_view.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <set>
#include <utility>

#include "core/files/path_texts.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

enum ListColumn { kTime, kName, kFolder, kLength, kColumnCount };

constexpr int kNameAndFolderWidth = 600;
constexpr int kNarrowestName = 10;
constexpr int kFolderListWidth = 850;

std::string cell_text(const FoundFile& file, int column) {
  if (column == kTime) return file.time.text();
  if (column == kName) return justmyfilename(file.path);
  return column == kFolder ? justmypath(file.path) : std::to_string(file.length);
}

}  // namespace

class SearchListView::Model : public QAbstractTableModel {
 public:
  Model(const SearchList& list, QObject* owner) : QAbstractTableModel(owner), list_(list) {}

  void reset() {
    beginResetModel();
    endResetModel();
  }

  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : list_.size(); }
  int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : kColumnCount; }

  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || index.row() >= rowCount({})) return {};
    return to_qt(cell_text(list_.at(index.row()), index.column()));
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    const std::string_view headings[] = {"形成时间"_gbk, "文件名"_gbk, "路径"_gbk, "文件长度"_gbk};
    return to_qt(headings[section]);
  }

 private:
  const SearchList& list_;
};

SearchListView::SearchListView(const SearchList& list, std::function<void(bool single)> on_pick)
    : list_(list), on_pick_(std::move(on_pick)), model_(new Model(list, this)), name_width_(kNameAndFolderWidth / 2) {
  setObjectName("files");
  set_tip(this, "点击首行之后按Shift+点击尾行，为多选；CTRL+点击为增减行切换"_gbk);
  setModel(model_);
  setSelectionBehavior(SelectRows);
  setTabKeyNavigation(false);
  setShowGrid(false);
  setWordWrap(false);
  // The release of a double click is lost when that opens a dialog.
  on_event(viewport(), QEvent::MouseButtonPress, [this] { double_clicked_ = false; });
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);

  QHeaderView* header = horizontalHeader();
  header->setSectionsClickable(false);
  header->setHighlightSections(false);
  header->setMinimumSectionSize(kNarrowestName);
  header->setSectionResizeMode(QHeaderView::Fixed);
  header->setSectionResizeMode(kName, QHeaderView::Interactive);
  setColumnWidth(kTime, fontMetrics().horizontalAdvance("  0000.00.00 00:00:00  "));
  connect(header, &QHeaderView::sectionResized, this, [this](int column, int, int width) {
    if (column == kName && !list_.lists_folders()) share_width(width);
  });
}

void SearchListView::show_list() {
  const int name_width = name_width_;
  const bool folders = list_.lists_folders();
  model_->reset();
  setSelectionMode(folders ? SingleSelection : ExtendedSelection);
  setColumnHidden(kName, folders);
  setColumnHidden(kLength, folders);
  folders ? setColumnWidth(kFolder, kFolderListWidth) : share_width(name_width);
}

void SearchListView::share_width(int name_width) {
  name_width_ = std::clamp(name_width, kNarrowestName, kNameAndFolderWidth);
  setColumnWidth(kName, name_width_);
  setColumnWidth(kFolder, kNameAndFolderWidth - name_width_);
}

std::vector<std::size_t> SearchListView::selected_positions() const {
  std::set<std::size_t> positions;
  for (const QItemSelectionRange& range : selectionModel()->selection()) {
    for (int row = range.top(); row <= range.bottom(); ++row) positions.insert(row);
  }
  return {positions.begin(), positions.end()};
}

std::vector<std::string> SearchListView::selected_paths() const {
  std::vector<std::string> paths;
  for (const std::size_t position : selected_positions()) paths.push_back(list_.at(position).path);
  return paths;
}

void SearchListView::mouseDoubleClickEvent(QMouseEvent* event) {
  double_clicked_ = true;
  QTableView::mouseDoubleClickEvent(event);
}

void SearchListView::mouseReleaseEvent(QMouseEvent* event) {
  QTableView::mouseReleaseEvent(event);
  if (std::exchange(double_clicked_, false) || event->button() != Qt::LeftButton) return;
  const bool plain = list_.lists_folders() || event->modifiers() == Qt::NoModifier;
  guarded([&] { on_pick_(plain && selected_positions().size() == 1); });
}

}  // namespace quarn

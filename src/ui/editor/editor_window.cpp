#include "ui/editor/editor_window.h"

#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>

#include "core/settings/settings.h"
#include "core/tables/table_files.h"
#include "editops/closing.h"
#include "editor/name_replacement.h"
#include "editor/window_texts.h"
#include "platform/table/table_store.h"
#include "platform/text/error.h"
#include "ui/core/appearance.h"
#include "ui/core/file_dialogs.h"
#include "ui/core/picture_windows.h"
#include "ui/core/replacer_drop.h"
#include "ui/editor/dialogs/export_dialog.h"
#include "ui/editor/note_box.h"
#include "ui/editor/table_editors.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

constexpr QSize kLeastSize(150, 150);
constexpr int kUsualSideWidth = 200;
constexpr int kLeastSideWidth = 20;

// Whether the widget only interrupts the user's work in a window, which then goes on where it was.
bool is_interruption(const QWidget& widget) {
  return widget.window()->windowType() == Qt::Popup || qobject_cast<const QMessageBox*>(widget.window()) ||
         qobject_cast<const QMenuBar*>(&widget);
}

}  // namespace

EditorWindow::EditorWindow(TableEditors& editors, std::unique_ptr<Document> document)
    : editors_(editors), document_(std::move(document)), grid_(new DataGrid(*document_)) {
  setObjectName("EDITDBFFORM");
  lay_out();
  document_->add_listener(*this);
  show_caption();
  show_background();
  // The main menu's saving keys stand still while a cell holds refused input; these say why.
  const Action refused = [this] { commit_input(); };
  const MenuRule held = [this] { return is_open() && !dbfcanbesaved(); };
  add_keys({{"Ctrl+Tab", [this] { shell().windows.changeintonextwindow(); }, KeyScope::Window, false},
            {"Ctrl+S", refused, KeyScope::Window, false, held},
            {"Ctrl+W", refused, KeyScope::Window, false, held}});
  accept_replacer_drop(*this, [this](ReplacementLines& lines) { replace_names(lines); });
  connect(qApp, &QApplication::focusChanged, grid_, [this](QWidget*, QWidget* focused) { follow_focus(focused); });
}

EditorWindow::~EditorWindow() { release(); }

Shell& EditorWindow::shell() const { return editors_.shell(); }

PictureWindows& EditorWindow::pictures() {
  if (!pictures_) pictures_ = new PictureWindows(document_->context(), parentWidget() ? parentWidget() : this);
  return *pictures_;
}

void EditorWindow::operate(const Action& operation) {
  try {
    if (commit_input()) operation();
  } catch (const Error& error) {
    show_message(error.text());
  }
}

void EditorWindow::add_keys(const std::vector<EditorKey>& keys) {
  for (const EditorKey& key : keys) {
    QWidget* owner = key.scope == KeyScope::Window ? static_cast<QWidget*>(this) : grid_;
    const auto run = [this, key] { key.commits ? operate(key.action) : key.action(); };
    const auto applies = [this, key] {
      return (key.scope != KeyScope::ListView || grid_->isinbrowse()) && key.enabled();
    };
    add_hot_key(owner, key.key, run, applies);
  }
}

void EditorWindow::set_side_pane(QWidget* pane) {
  side_splitter_->insertWidget(0, pane);
  pane->setMinimumWidth(kLeastSideWidth);
  side_splitter_->setStretchFactor(0, 0);
  side_splitter_->setSizes({document_->accessory.layout.window->tree_width, 1});
}

void EditorWindow::widen_side_pane(int width) {
  int& stored = document_->accessory.layout.window->tree_width;
  const int room = side_splitter_->width() - side_splitter_->handleWidth();
  const int wanted = std::min(width, room * 2 / 3);
  if (stored >= wanted) return;
  stored = wanted;
  side_splitter_->setSizes({wanted, room - wanted});
}

void EditorWindow::add_top_bar(QWidget* bar) { grid_column_->insertWidget(grid_column_->indexOf(grid_), bar); }

void EditorWindow::showlabeledittext() {
  const bool show = note_->isHidden();
  if (!show) grid_->setFocus();
  note_->setVisible(show);
  if (show) note_->setFocus();
}

void EditorWindow::replace_names(ReplacementLines& lines) {
  const auto is_formula_window = [this](const QWidget* other) {
    return editors_.grid_commands.is_formula_window(*this, other);
  };
  if (std::ranges::any_of(QApplication::allWidgets(), is_formula_window)) {
    return show_message("请先关闭正在打开的公式编缉表单"_gbk);
  }
  operate([&] { quarn::replace_names(*document_, lines); });
}

// A correction that has been typed over refused input is checked when it is saved.
bool EditorWindow::dbfcanbesaved() const { return !document_->edit.refused || grid_->has_typed_text(); }

std::string EditorWindow::list_prompt() const { return window_list_prompt(*document_); }

std::string EditorWindow::watchwindowproperty() { return quarn::watchwindowproperty(*document_); }

void EditorWindow::savefile() {
  operate([this] { quarn::savefile(*document_, save_name_dialog()); });
}

void EditorWindow::savetoanotherfile() {
  shell().windows.minicomputepointer();
  operate([this] { quarn::savetoanotherfile(*document_); });
}

void EditorWindow::choose_background() {
  if (!configbackcolor(shell().context.settings.jbxx_backcolor1)) return;
  show_background();
  tell_features(&EditorFeature::look_changed);
}

void EditorWindow::choose_font_size() {
  const std::vector<GridColumn> columns(document_->columns().begin(), document_->columns().end());
  const int row_height = grid_->look().row_height;
  const auto preview = [&](int size, bool fit_cells) {
    for (std::size_t position = 0; position < columns.size(); ++position) {
      document_->column(position).width = columns[position].width;
      document_->column(position).hidden = columns[position].hidden;
    }
    grid_->set_row_height(row_height);
    grid_->set_font_size(size, fit_cells);
    tell_features(&EditorFeature::look_changed);
  };
  fontsizemodify({grid_->look().font.pointSize(), preview, [this](int) { document_->set_changed(); }});
}

bool EditorWindow::confirm_close() {
  if (!is_open() || abandoned_) return true;
  if (!commit_input()) return false;
  if (fileisreadonly() && !document_->datachanged()) return true;
  if (document_->datachanged()) {
    shell().windows.minicomputepointer();
    shell().windows.show(*this);
  }
  return confirm_closing(*document_, save_name_dialog());
}

void EditorWindow::closed() {
  for (const auto& feature : features_) feature->closing();
  if (!abandoned_) report_groups_on_close(*document_);
  const std::string follow_ups = document_->accessory.options.auto_open_list;
  release();
  editors_.open_listed(follow_ups);
}

QSize EditorWindow::sizeHint() const {
  if (!is_open()) return kLeastSize;
  const EditorLayout::Window& stored = *document_->accessory.layout.window;
  return QSize(stored.width, stored.height).boundedTo(screen()->size()).expandedTo(kLeastSize);
}

void EditorWindow::cells_changed(Row) { show_caption(); }

void EditorWindow::rows_changed() { show_caption(); }

void EditorWindow::current_cell_changed() { show_caption(); }

void EditorWindow::state_changed() { show_caption(); }

void EditorWindow::caption_replaced(std::string_view text) { set_title(this, text); }

void EditorWindow::formulas_starting() {
  if (pictures_) pictures_->begin_run();
}

void EditorWindow::picture_requested(std::string_view picture, std::string_view title) {
  pictures().show(picture, title, file());
}

// Not at once, since the document is still telling its listeners.
void EditorWindow::abandoned() {
  abandoned_ = true;
  run_later(this, [this] { close(); });
}

bool EditorWindow::commit_input() {
  if (dbfcanbesaved()) return grid_->commit();
  tell_of_refused_cell(*document_);
  return false;
}

EditorFeature& EditorWindow::add_feature(std::unique_ptr<EditorFeature> feature) {
  document_->add_listener(*feature);
  grid_->add_hooks(*feature);
  return *features_.emplace_back(std::move(feature));
}

// By index, since one feature may bring in another.
void EditorWindow::tell_features(void (EditorFeature::*event)()) {
  for (std::size_t index = 0; index < features_.size(); ++index) (*features_[index].*event)();
}

void EditorWindow::prepare() {
  bool failed = false;
  for (std::size_t index = 0; index < features_.size(); ++index) {
    try {
      features_[index]->opening();
    } catch (const Error&) {
      failed = true;
    }
  }
  if (!failed) return;
  document_->accessory.note = fhreadaccessory(document_->context(), TableStore::name_of(file()));
  document_->notify(&DocumentListener::state_changed);
  note_->show();
}

void EditorWindow::begin_editing() {
  grid_->setFocus();
  grid_->scroll_to_current();
  operate([this] {
    arrive_at_current_row(*document_);
    tell_features(&EditorFeature::opened);
  });
}

void EditorWindow::lay_out() {
  std::optional<EditorLayout::Window>& stored = document_->accessory.layout.window;
  if (!stored) stored = {grid_->sizeHint().width(), grid_->sizeHint().height(), kUsualSideWidth};
  stored->height = std::min(stored->height, grid_->height_for(document_->table().row_count()));
  stored->tree_width = std::min(stored->tree_width, screen()->size().width() / 2);

  grid_column_ = vbox({grow(grid_)});
  side_splitter_ = splitter(Qt::Horizontal, {grow(grid_column_)});
  side_splitter_->setObjectName("Line1");
  setLayout(vbox({side_splitter_}));
  for (QLayout* box : {layout(), static_cast<QLayout*>(grid_column_)}) {
    box->setContentsMargins({});
    box->setSpacing(0);
  }
  setMinimumSize(kLeastSize);
  setFocusProxy(grid_);
  note_ = new NoteBox(shell(), *document_, *this, *grid_);

  on_event(side_splitter_, QEvent::Resize, [this] { store_size(); });
  on_signal(side_splitter_, &QSplitter::splitterMoved, [this] {
    document_->accessory.layout.window->tree_width = side_splitter_->sizes().front();
    note_->keep_over_grid();
  });
}

void EditorWindow::store_size() {
  EditorLayout::Window& stored = *document_->accessory.layout.window;
  stored.width = width();
  stored.height = height();
}

// Other windows may read this table's rows, which then have to hold what has been typed.
void EditorWindow::follow_focus(QWidget* focused) {
  if (!focused || isAncestorOf(focused) || is_interruption(*focused) || !grid_->has_typed_text()) return;
  run_later(grid_, [this] { grid_->store_typed_text(); });
}

void EditorWindow::show_caption() {
  set_title(this, dispeditdbftitle(*document_));
  set_tip(grid_, current_row_tip(*document_));
}

void EditorWindow::show_background() {
  const QColor colour = colour_from_number(shell().context.settings.jbxx_backcolor1);
  grid_->set_background(colour);
  set_background(&note_->box(), colour);
}

// Everything that refers to the document goes before it does.
void EditorWindow::release() {
  if (!is_open()) return;
  disconnect(qApp, nullptr, grid_, nullptr);
  hide();
  delete pictures_;
  document_->remove_listener(*this);
  for (const auto& feature : features_) document_->remove_listener(*feature);
  while (!features_.empty()) features_.pop_back();
  setFocusProxy(nullptr);
  while (!children().isEmpty()) delete children().last();
  document_.reset();
}

AskFileName EditorWindow::save_name_dialog() const {
  return [&context = shell().context](std::string_view filter, std::string_view title) {
    return predirgetfile(context, filter, title, FileUse::Save);
  };
}

}  // namespace quarn

/*
 * Edits and runs a comparison of two record sets, each held by its own panel, and keeps the list
 * of items that both offer in step with them. Settings read from a file wait in loading_ until
 * analyze() hands them to the panels, and the state is taken as saved only after that. From then
 * on comparison() gathers the settings afresh from the controls, for change checks, saving and
 * reports alike. The rows chosen from the common list are read from chosen_items_ while the list
 * is hidden and from the list box while it is shown.
 */
#include "ui/queries/comparison_window.h"

#include <algorithm>

#include "platform/text/chars.h"
#include "queries/comparison/comparison_run.h"
#include "queries/comparison/report_filter.h"
#include "ui/core/file_dialogs.h"
#include "ui/core/text_viewer.h"
#include "ui/queries/box_events.h"
#include "ui/queries/compared_set_panel.h"

namespace quarn {
namespace {

constexpr QSize kSize(960, 600);

std::string chosen_items_caption(std::size_t count) {
  if (count == 0) return "选择多项共有字段以对比"_gbk;
  return "选择多项(已"_gbk + std::to_string(count) + "项)共有字段以对比"_gbk;
}

}  // namespace

ComparisonWindow::ComparisonWindow(Shell& shell, const Path& file, ComparisonSettings loaded)
    : InquireWindow(shell, file, "双记录集记录的对比查询"_gbk, "记录集记录对比文件:"_gbk),
      title_(new LineBox("text1", loaded.title)),
      operator_(new ComboBox("combo5", {"<>", ">", "<", "="}, [this] { checkifdatachanged(); })),
      report_file_(new LineBox("text3", loaded.report_file)),
      common_items_(new ListBox("list1")),
      filter_(new TextBox("edit3", loaded.filter)) {
  operator_->set_value(loaded.comparison);
  // When the stored sign leaves no entry current, the first one, "<>", is taken, so that a sign is
  // set from the start.
  if (operator_->currentIndex() < 0) operator_->setCurrentIndex(0);
  // Its lines are the report's, whose parts TABs separate.
  filter_->setTabChangesFocus(false);
  // Moved out only after the initialisers and the sign have read loaded. An empty file leaves
  // loading_ unset, which marks a new comparison here and in analyze().
  if (!file.empty()) loading_ = std::move(loaded);
  for (std::size_t side = 0; side < sets_.size(); ++side) {
    // While loading_ is set the panels are filled one after the other. A change check then would
    // compare half-loaded settings and set the changed mark, which stays until take_as_saved().
    sets_[side] = new ComparedSetPanel(shell, side, [this] {
      bblist1frombb1234();
      if (!loading_) checkifdatachanged();
    });
  }
  set_title_buttons(*this, Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  lay_out();
  connect_controls();
  // Hidden directly, because show_common_items(false) would also run a change check while nothing
  // counts as saved yet.
  common_items_->hide();
  show_filter(false);
  bblist1frombb1234();
  // A new comparison counts as changed only once something differs from how it opened; a file's settings are taken
  // as saved once its record sets have been evaluated.
  if (!loading_) take_as_saved();
  // Chosen before the window is shown, so that no box is left on the way there.
  sets_[0]->record_set_box()->setFocus();
}

QSize ComparisonWindow::sizeHint() const { return kSize; }

void ComparisonWindow::lay_out() {
  choose_items_ =
      make_button("command8", "选择多项同名字段进行对比"_gbk, [this] { show_common_items(common_items_->isHidden()); });
  // Made without a caption; show_filter() supplies it, and the constructor calls that after the
  // layout is built.
  toggle_filter_ = make_button("command6", {}, [this] { show_filter(filter_->isHidden()); });
  // While the filter is hidden the caption is several sentences long. Ignored keeps its width from
  // dictating how narrow the window can be.
  toggle_filter_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  cancel_ = make_button("command5", "取消退出"_gbk, [this] { close_without_asking(); });
  // The window closes only when the file was written; after a cancelled name or a failed write it
  // stays open with the settings intact.
  QPushButton* save = make_button("command7", "确定存盘退出"_gbk, [this] {
    if (savetoinquirefile()) close_without_asking();
  });
  QLayout* middle = vbox({grow(kStretch), "比较符"_gbk, operator_, grow(kStretch)});
  setLayout(vbox({hbox({"标题"_gbk, title_}), grow(hbox({grow(sets_[0]), middle, grow(sets_[1])}), 3),
                  grow(hbox({grow(common_items_), grow(filter_, 2)}), 0), toggle_filter_,
                  hbox({make_button("command3", "报告文本名"_gbk, [this] { choose_report_file(); }), report_file_}),
                  hbox({choose_items_, make_button("command4", "生成对比报告文本"_gbk, [this] { write_report(); }),
                        kStretch, save, cancel_})}));
  if (fileisreadonly()) save->hide();
  place_between_keys(make_label("label5", "<=>"));
}

// The sign stands level with the two key boxes, wherever the panels' layout puts them.
void ComparisonWindow::place_between_keys(QLabel* sign) {
  // The sign belongs to the window but to no layout, so its position comes from place alone.
  sign->setParent(this);
  sign->setAlignment(Qt::AlignCenter);
  // Fills the gap from the right edge of the first key box to the second panel. With that edge at
  // x 350 and the second panel at x 420, the sign starts at 350 and is 70 wide.
  const auto place = [this, sign] {
    const QWidget* key = sets_[0]->key_box();
    const QPoint top_left = key->mapTo(this, QPoint(key->width(), 0));
    sign->setGeometry(top_left.x(), top_left.y(), sets_[1]->x() - top_left.x(), key->height());
  };
  // The key box is watched as well as the panels, since a child gets no move event when its parent
  // moves, nor the parent when the child does.
  for (QWidget* moving : std::initializer_list<QWidget*>{sets_[0], sets_[1], sets_[0]->key_box()}) {
    on_event(moving, QEvent::Move, place);
    on_event(moving, QEvent::Resize, place);
  }
}

void ComparisonWindow::connect_controls() {
  check_when_boxes_are_left();
  for (ComparedSetPanel* set : sets_) {
    // Pressing the cancel button takes the focus from the box too; without this test the record
    // set would be evaluated just before the window is discarded.
    on_leave(set->record_set_box(), set, [this, set] {
      if (!cancel_->isDown()) set->leave_record_set();
    });
  }
  common_items_->allow_multiple_selection();
  set_tip(common_items_, "若需多选或取消所选，可按CTRL+左键单击或Shift+左键单击"_gbk);
  // The button hides the list itself, and would show it again if it were hidden first.
  on_leave(common_items_, this, [this] {
    if (!choose_items_->isDown()) show_common_items(false);
  });
  on_event(filter_->viewport(), QEvent::MouseButtonRelease,
           [this] { set_tip(filter_, repeated_lines_tip(filter_->value(), filter_->caret())); });
}

void ComparisonWindow::analyze() {
  if (loading_) {
    show_wait_message("正在分析数据，请...稍候"_gbk);
    // Set before the panels load, so that a list rebuilt through their callback finds the
    // positions it has to select.
    chosen_items_ = loading_->chosen_items;
    for (std::size_t side = 0; side < sets_.size(); ++side) sets_[side]->load(loading_->sets[side]);
    show_wait_message("");
    // Counted after loading, because rebuilding the list may have dropped positions that no longer
    // exist.
    set_caption(choose_items_, chosen_items_caption(chosen_items_.size()));
    loading_.reset();
    take_as_saved();
  }
  sets_[0]->record_set_box()->setFocus();
}

void ComparisonWindow::take_record_sets() {
  for (ComparedSetPanel* set : sets_) set->take_record_set();
}

// Trailing blanks are cut from the texts, so adding some does not count as a change.
ComparisonSettings ComparisonWindow::comparison() const {
  return {.title = std::string(trim_right(title_->value())),
          .sets = {sets_[0]->settings(), sets_[1]->settings()},
          .comparison = operator_->value(),
          .report_file = std::string(trim_right(report_file_->value())),
          .filter = std::string(trim_right(filter_->value())),
          .chosen_items = common_items_->isHidden() ? chosen_items_ : common_items_->selected_rows()};
}

void ComparisonWindow::bblist1frombb1234() {
  const std::vector<std::string>& others = sets_[1]->choices();
  std::vector<std::string> common = sets_[0]->choices();
  const bool has_both = !common.empty() && !others.empty();
  choose_items_->setEnabled(has_both);
  for (ComparedSetPanel* set : sets_) set->allow_lists(has_both);
  // With one set still lacking choices, the old list and chosen_items_ stay untouched, so the
  // choice survives until both sets offer something again.
  if (!has_both) return;

  std::erase_if(common, [&](const std::string& item) { return std::ranges::find(others, item) == others.end(); });
  // Positions are kept by number within the new list. If the sets offer A, B, C and C, A, the
  // common items are A, C in the first set's order; of the chosen positions 0 and 2, only 0
  // remains.
  std::erase_if(chosen_items_, [&](int position) { return position >= std::ssize(common); });
  common_items_->set_items(std::move(common));
  common_items_->select_rows(chosen_items_);
}

void ComparisonWindow::show_common_items(bool shown) {
  // Stored before the list is hidden, since comparison() reads chosen_items_ as soon as it is.
  chosen_items_ = common_items_->selected_rows();
  common_items_->setVisible(shown);
  set_caption(choose_items_, shown ? "隐藏多项选择字段列表"_gbk : chosen_items_caption(chosen_items_.size()));
  // The list needs the focus, because losing it is what hides the list again.
  if (shown) return common_items_->setFocus();
  checkifdatachanged();
}

void ComparisonWindow::show_filter(bool shown) {
  const std::string& invitation =
      "显示滤除内容：需滤除的包含有“ => ”（该字串前后空格实为制表符）的对比内容项，每项一行。"
      "建议直接自《对比报告》中复制。注意：内容中可包含通配符?*"_gbk;
  filter_->setVisible(shown);
  set_caption(toggle_filter_, shown ? "隐藏本编缉框"_gbk : invitation);
  set_tip(toggle_filter_, invitation);
}

void ComparisonWindow::choose_report_file() {
  const Path chosen =
      GetFileName(shell().context, "文本文件(*.txt):*.TXT;所有文件(*.*):*.*"_gbk, "输出文本文件名"_gbk, FileUse::Save);
  if (chosen.empty()) return;
  report_file_->set_value(chosen.text());
  checkifdatachanged();
}

void ComparisonWindow::write_report() {
  // Takes up record-set text that was typed but not yet evaluated, before the settings and records
  // are read.
  take_record_sets();
  const ComparisonSettings settings = comparison();
  ComparisonRun run{.dragged = {sets_[0]->dragged_records(), sets_[1]->dragged_records()},
                    .query_file = file(),
                    .view_text = [this](const Path& report) { fileshowtext(shell(), {report}); }};
  // The settings name the chosen items by position, whereas the run is given their texts.
  for (const int position : common_items_->selected_rows()) run.chosen_items.push_back(common_items_->item(position));
  write_comparison_report(shell().engine, settings, run);
}

}  // namespace quarn

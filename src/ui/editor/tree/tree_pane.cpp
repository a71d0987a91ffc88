/*
 * Ties a document's DocumentTree, which holds the groups and their checks, to the view beside the
 * grid. Clicks and menu entries change the DocumentTree and not the view; its two callbacks then
 * refresh what is seen. A null groups() means that no tree is shown, and show_tree hides the view
 * in that case. The menu handlers and toggle dereference groups() unchecked, so they rely on being
 * reached from a visible view.
 */
#include "ui/editor/tree/tree_pane.h"

#include "editops/condition_list.h"
#include "editops/tree/tree_texts.h"
#include "platform/files/file_operations.h"
#include "platform/text/chars.h"
#include "ui/core/file_dialogs.h"
#include "ui/core/input_form.h"
#include "ui/core/window_list.h"
#include "ui/editor/editor_window.h"
#include "ui/editor/tree/tree_list_dialog.h"
#include "ui/editor/tree/tree_view.h"
#include "ui/widgets/widgets.h"

namespace quarn {

TreePane::TreePane(EditorWindow& window)
    : window_(window),
      document_(window.document()),
      tree_(document_.attachment<DocumentTree>()),
      view_(new GroupTreeView([this](GroupTree::Node node) { toggle(node); })) {
  window.set_side_pane(view_);
  view_->hide();
  set_popup(view_, [this] { return node_menu(); });
  // A replaced tree needs the view's model reset, while changed checks leave the nodes as they are
  // and need just a repaint, which keeps the expansion and scroll position.
  tree_.on_replaced = [this] { show_tree(); };
  tree_.on_checked = [this] { view_->viewport()->update(); };
  look_changed();
}

// Both callbacks capture this, so they must not stay in the document's tree once the pane is gone.
TreePane::~TreePane() {
  tree_.on_replaced = nullptr;
  tree_.on_checked = nullptr;
}

void TreePane::treeviewdisplay(PressedColumn column) {
  if (tree_.groups()) return tree_.hide();
  window_.shell().windows.minicomputepointer();
  const std::string list = treeviewlist(window_);
  if (is_blank(list)) return;
  // An empty expression means that no tree is built, and the document is marked as changed only if
  // displayeditdbftree reports success.
  const std::optional<TreeExpression> expression = ask_for_tree_total(document_, list, column);
  if (expression && tree_.displayeditdbftree(*expression)) document_.set_changed();
}

void TreePane::reveal_current_row() {
  if (const auto groups = tree_.groups()) view_->reveal(groups->leaf_of(document_.current().record));
}

void TreePane::opening() { tree_.restore(); }

void TreePane::look_changed() { view_->setFont(window_.grid().look().font); }

void TreePane::show_tree() {
  const bool shown = tree_.groups() != nullptr;
  // Has to happen before the view is hidden, as Qt would otherwise pass the focus to the next
  // widget in the tab order.
  if (!shown && view_->hasFocus()) window_.grid().setFocus();
  view_->set_tree(tree_.groups());
  view_->setVisible(shown);
  // The root's label tells what the tree groups by and totals.
  if (shown) window_.widen_side_pane(view_->whole_width());
}

void TreePane::toggle(GroupTree::Node node) {
  // A partly checked node becomes checked, like a clear one; only a fully checked node is cleared.
  window_.operate([&] { tree_.nodecheckevent(node, tree_.groups()->check(node) != NodeCheck::Checked); });
}

MenuEntries TreePane::node_menu() {
  // Wraps an entry's action in the window's operate, as toggle does for clicks.
  const auto bar = [this](std::string caption, Action action, bool shown = true) {
    return MenuEntry{
        .caption = std::move(caption), .action = [this, action] { window_.operate(action); }, .shown = shown};
  };
  // The root's check sums up the tree, so anything but Clear means that there is a selection for
  // the three entries below to work on.
  const bool any_checked = tree_.groups()->check(GroupTree::kRoot) != NodeCheck::Clear;
  const Action invert = [this] { unfiltercondi(document_, Inverted::TreeSelection); };
  const Action clear = [this] { tree_.nodecheckevent(GroupTree::kRoot, false); };
  const Action convert = [this] { treeselectionconvertocondi(); };
  return {
      bar("隐藏树型分组显示"_gbk, [this] { tree_.hide(); }),
      bar("刷新树型分组显示"_gbk, [this] { tree_.rebuild(); }),
      bar("反选"_gbk, invert, any_checked),
      bar("全不选"_gbk, clear, any_checked),
      bar("当前的选中转成条件描述"_gbk, convert, any_checked),
      bar("当前的树型显示多级编号式导出至某文件"_gbk, [this] { treetotaltofile(); }),
      menu_separator(),
      bar("全部展开"_gbk, [this] { view_->nodesexpandorcollapse(Unfolding::Expand); }),
      bar("全部收缩"_gbk, [this] { view_->nodesexpandorcollapse(Unfolding::Collapse); }),
  };
}

void TreePane::treeselectionconvertocondi() {
  // The text is worked out once and shown read-only, so what the user confirms is exactly what is
  // added to the conditions. Cancelling leaves the document unmarked.
  const InputRequest request{.title = "形成条件为:"_gbk,
                             .value = tree_selection_condition(*tree_.groups()),
                             .shape = InputShape::ReadOnlyText,
                             .ok_caption = "转至条件过滤"_gbk};
  if (!inputform(window_.shell(), request)) return;
  add_condition(document_.accessory.econdix, request.value);
  document_.set_changed();
}

void TreePane::treetotaltofile() {
  Context& context = document_.context();
  const Path file =
      GetFileName(context, "文本(*.txt):*.txt;所有文件(*.*):*.*"_gbk, "存为一个文本文件"_gbk, FileUse::Save);
  // An empty path means that no file was chosen. The outline is not built until after this check.
  if (file.empty()) return;
  write_file(context.files, file, tree_outline(*tree_.groups()));
  show_message("已形成文件"_gbk + file.text());
}

}  // namespace quarn

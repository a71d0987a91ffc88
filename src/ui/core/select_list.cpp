/*
 * Lets the user move names between a source list and a chosen list in a modal dialog. The Picking
 * object holds the real state: buttons, double clicks, Enter and drags change it through
 * move_selected() or reorder(), and show_items() then refills both boxes from it. The dialog works
 * by reference on the copy that selectlist() received, so that copy holds the result when run()
 * returns.
 */
#include "ui/core/select_list.h"

#include <QScrollBar>

#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

// A negative row means no target row, which is also what the buttons pass; row 0 stays a real
// target.
std::optional<int> row_or_end(int row) { return row < 0 ? std::nullopt : std::optional(row); }

class PickerDialog : public Dialog {
 public:
  PickerDialog(Picking& picking, std::string_view caption)
      : Dialog("Form1", caption.empty() ? "请选择"_gbk : caption),
        picking_(picking),
        source_(make_list("List1", PickSide::Source)),
        chosen_(make_list("List2", PickSide::Chosen)) {
    chosen_->accept_drags_from(source_, [this](int row) { move_selected(PickSide::Source, row_or_end(row)); });
    source_->accept_drags_from(chosen_, [this](int row) { move_selected(PickSide::Chosen, row_or_end(row)); });
    chosen_->accept_drags_from(chosen_, [this](int row) { reorder(row); });

    auto* choose = make_button("choose", "－－＞"_gbk, [this] { move_selected(PickSide::Source); });
    auto* put_back = make_button("put_back", "＜－－"_gbk, [this] { move_selected(PickSide::Chosen); });
    auto* ok = make_button("Command1", "确认"_gbk, [this] { accept(); });
    auto* cancel = make_button("Command2", "取消"_gbk, [this] { reject(); });
    auto* arrows = make_panel("Commandgroup1", vbox({kStretch, choose, put_back, kStretch}));
    auto* lists = hbox({grow(vbox({"选择来源"_gbk, source_})), arrows, grow(vbox({"选好了的"_gbk, chosen_}))});
    setLayout(vbox({grow(lists), hbox({kStretch, ok, cancel})}));
    add_maximize_button();
    setMinimumSize(783, 255);
    set_initial_size(783, 420);
    show_items();
  }

 private:
  ListBox* make_list(const char* name, PickSide side) {
    auto* list = new ListBox(name);
    list->allow_multiple_selection();
    list->on_double_click([this, side] { move_selected(side); });
    list->on_enter([this, side] { move_selected(side); });
    return list;
  }

  ListBox* list(PickSide side) const { return side == PickSide::Source ? source_ : chosen_; }

  void show_items() {
    for (const PickSide side : {PickSide::Source, PickSide::Chosen}) {
      const std::vector<PickItem>& items = picking_.items(side);
      // Refilling can reset the scroll position, so it is read before and put back after; Qt
      // clamps the value if the list has become shorter.
      QScrollBar* bar = list(side)->verticalScrollBar();
      const int scrolled = bar->value();
      list(side)->set_rows(static_cast<int>(items.size()), [&items](int row) { return items.at(row).text; });
      bar->setValue(scrolled);
    }
  }

  void move_selected(PickSide from, std::optional<int> target = {}) {
    picking_.movelist(from, list(from)->selected_rows(), target);
    show_items();
  }

  void reorder(int dropped_on) {
    // Unlike a move between the lists, a reorder needs a real row at both ends, so a drop on no
    // row changes nothing.
    if (chosen_->current() < 0 || dropped_on < 0) return;
    picking_.reorder(chosen_->current(), dropped_on);
    show_items();
  }

  Picking& picking_;
  ListBox* source_;
  ListBox* chosen_;
};

}  // namespace

std::optional<Picking> selectlist(Picking picking, std::string_view caption) {
  // Cancel drops the copy together with whatever was moved in it.
  if (!PickerDialog(picking, caption).run()) return std::nullopt;
  return picking;
}

}  // namespace quarn

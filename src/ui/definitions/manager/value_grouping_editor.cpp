/*
 * Edits the group flags that a value grouping gives to its field values. The grid holds no data of
 * its own: it reads its cells from draft_, and each change goes into the draft, after which
 * show_from refreshes the choices and rows. A cell still being edited is committed before anything
 * else changes the draft, and a refused commit stops that action.
 */
#include "definitions/field_choices.h"
#include "ui/core/input_form.h"
#include "ui/definitions/manager/editable_flag_grid.h"
#include "ui/definitions/manager/field_dialog.h"
#include "ui/definitions/manager/field_editors.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

class ValueGroupingEditor : public FieldDialog {
 public:
  ValueGroupingEditor(Shell& shell, ValueGroupingDraft& draft, std::string_view start_value)
      : FieldDialog("请输入扩展字段:"_gbk + draft.grouping().reference() + "的分组标志值"_gbk),
        shell_(shell),
        draft_(draft) {
    const std::string from_table =
        "扩展字段分组标志值来源于某个含“"_gbk + draft.grouping().field + "”的字段的数据表"_gbk;
    const std::string& replace = "分组中所有与光标所在行的分组标志值相同的分组标志值全部修改为"_gbk;
    lay_out({grow(grid_), hbox({make_button("Command4", replace, [this] { replace_current_flag(); }), kStretch})},
            {make_button("Command1", from_table, [this] { take_flags_from_table(); })},
            [this] { return grid_->commit(); });
    set_up_grid();
    show_from(start_value);
  }

 private:
  void set_up_grid() {
    LineBox* typed = flags_->make_editable();
    typed->set_byte_limit(kMaxGroupFlagSize);
    // Stores the flag in the draft, then rebuilds the choices from it, so that a flag typed for
    // one row can be picked for the next.
    grid_->set_box(FlagGrid::kFlag, {flags_, typed, [this](int row, const std::string& flag) {
                                       draft_.set_flag(row, flag);
                                       flags_->set_items(draft_.fzbzsr());
                                       return true;
                                     }});
    const auto text = [this](int row, int column) {
      return column == FlagGrid::kKey ? draft_.entry(row).value : draft_.entry(row).flag;
    };
    grid_->set_content({"字段值"_gbk, "分组标志"_gbk, [this] { return draft_.row_count(); }, text});
  }

  // Goes to a value rather than a row number, with the cursor in the flag column.
  void show_from(std::string_view value) {
    flags_->set_items(draft_.fzbzsr());
    grid_->reload(draft_.row_of(value), FlagGrid::kFlag);
  }

  void replace_current_flag() {
    if (grid_->row() < 0 || !grid_->commit()) return;
    // A copy, since replace_flag changes the draft's entry while the old flag is still needed, and
    // the value serves to find the row again. Replacing "A" by "B" changes the rows that have "A"
    // and returns to the same value.
    const ValueGrouping::Entry entry = draft_.entry(grid_->row());
    const auto flag = inputform(shell_, {.title = "把当前扩展字段分组标志值“"_gbk + entry.flag + "”全部转换为"_gbk,
                                         .value = entry.flag,
                                         .shape = InputShape::Line,
                                         .ok_caption = "确认"_gbk});
    if (flag) draft_.replace_flag(entry.flag, *flag);
    show_from(entry.value);
  }

  void take_flags_from_table() {
    if (!grid_->commit()) return;
    const std::optional<Table> table = ask_for_flag_table(shell_, {draft_.grouping().field});
    if (!table) return;
    // The function refers to the local table, so it may only be called before this method returns.
    pick_in_field_dialog("请双击分组标志值所在的字段"_gbk, names_of_fields(*table), [&](int column) {
      draft_.take_flags(*table, column);
      return true;
    });
    show_from({});
  }

  Shell& shell_;
  ValueGroupingDraft& draft_;
  // Created ahead of the constructor's body, which already puts the grid into the layout.
  EditableFlagGrid* grid_ = new EditableFlagGrid;
  ComboBox* flags_ = new ComboBox("Combo1");
};

}  // namespace

bool edit_value_grouping(Shell& shell, ValueGroupingDraft& draft, std::string_view start_value) {
  return ValueGroupingEditor(shell, draft, start_value).run();
}

}  // namespace quarn

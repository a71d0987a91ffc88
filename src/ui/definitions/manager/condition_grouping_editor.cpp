/*
 * Lets the user edit a list of rules, a condition and a flag per row, in a grid whose current cell
 * is a box to type in. The grid keeps no texts of its own: it reads them from the caller's draft
 * through callbacks, and a box's text goes into the draft when the grid commits it. Menu entries,
 * the double click and the import change the draft and then reload the grid. Except for removing a
 * row, the actions that shift rows commit first, so that a typed text lands in its own row.
 */
#include <QHeaderView>

#include "definitions/manager/field_checks.h"
#include "platform/text/chars.h"
#include "ui/core/shell.h"
#include "ui/definitions/expression_builder.h"
#include "ui/definitions/manager/editable_flag_grid.h"
#include "ui/definitions/manager/field_dialog.h"
#include "ui/definitions/manager/field_editors.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

using Transfer = ConditionGroupingDraft::Transfer;

class ConditionGroupingEditor : public FieldDialog {
 public:
  ConditionGroupingEditor(Shell& shell, const Table& base, const std::string& reference, ConditionGroupingDraft& draft,
                          int start_row)
      : FieldDialog("请输入扩展字段:"_gbk + reference + "的条件分组值及其标志值"_gbk),
        shell_(shell),
        base_(base),
        reference_(reference),
        draft_(draft) {
    const std::string& explanation =
        "以自底向顶的顺序根据各条条件计算该数据表各记录的扩展字段标志值,条件为空时视为计算全部记录(可放于底条,标志值为“其它”)。"_gbk;
    lay_out({grow(grid_), make_note("Label1", explanation)},
            {make_button("Command1", "选择有字段“条件”和“分组标志”的数据表"_gbk, [this] { append_from_table(); })},
            [this] { return grid_->commit(); });
    // Boxes come before the content: set_content() reloads the grid, and the cell that becomes
    // current then needs its box.
    set_up_boxes();
    set_up_grid();
    grid_->reload(start_row);
  }

 private:
  void set_up_boxes() {
    grid_->set_box(FlagGrid::kKey, {condition_, condition_, [this](int row, const std::string& text) {
                                      // Checks before storing, so that a refused condition leaves
                                      // the draft as it was; commit() then fails, and neither a
                                      // move nor 确定 gets past the cell.
                                      if (!check_rule_condition(shell_.engine, base_, reference_, text)) return false;
                                      draft_.set_condition(row, text);
                                      return true;
                                    }});
    auto* flag = new LineBox("Text1", {}, kMaxGroupFlagSize);
    grid_->set_box(FlagGrid::kFlag, {flag, flag, [this](int row, const std::string& text) {
                                       draft_.set_flag(row, text);
                                       return true;
                                     }});
    set_tip(condition_, "可双击后进行编缉"_gbk);
    condition_->set_popup([this] { return row_menu(); });
  }

  void set_up_grid() {
    const auto text = [this](int row, int column) {
      return column == FlagGrid::kKey ? draft_.rule(row).condition : draft_.rule(row).flag;
    };
    grid_->set_content({"条件"_gbk, "分组标志"_gbk, [this] { return draft_.row_count(); }, text,
                        [this](int row) { return mark_colour(row); }});
    grid_->allow_appending([this] { draft_.insert_blank(draft_.row_count()); });
    on_signal(grid_->horizontalHeader(), &QHeaderView::sectionClicked, on_row([this](int row) {
                draft_.set_mark(std::nullopt);
                return row;
              }));
    // The gesture that makes a cell current goes on in the grid, and later ones reach the cell's box.
    set_popup(grid_, [this] { return on_condition() ? row_menu() : MenuEntries(); });
    for (QWidget* surface : {grid_->viewport(), condition_->viewport()}) {
      intercept_event(surface, QEvent::MouseButtonDblClick, [this](QEvent&) {
        if (on_condition()) build_condition();
        return true;
      });
    }
  }

  bool on_condition() const { return grid_->currentIndex().column() == FlagGrid::kKey; }

  // With row 2 marked to copy, row 2 alone is coloured; the others give nothing and keep the plain
  // background.
  std::optional<QColor> mark_colour(int row) const {
    const auto& mark = draft_.mark();
    if (!mark || mark->row != row) return std::nullopt;
    return mark->transfer == Transfer::Copy ? QColor(155, 155, 0) : QColor(0, 155, 200);
  }

  // An action that changes the draft, given the current row, and tells which row to go to.
  Action on_row(std::function<int(int row)> change) {
    // The commit comes first because change may shift rows: a text stored afterwards would land in
    // another row. When it is refused, change is not run.
    return [this, change] {
      if (grid_->commit()) grid_->reload(change(grid_->row()));
    };
  }

  MenuEntries row_menu() {
    const auto mark = [this](Transfer transfer) {
      return on_row([this, transfer](int row) {
        draft_.set_mark({{row, transfer}});
        return row;
      });
    };
    // Gives the index of the new blank row, so that a paste can fill it: after row 2, insert(3)
    // makes row 3 and paste(3) gets it.
    const auto insert = [this](int row) {
      draft_.insert_blank(row);
      return row;
    };
    // What was typed into a row that goes need not be valid.
    const auto remove = [this] {
      draft_.remove(grid_->row());
      // The same row number now means the row that followed; past the end reload() falls back to
      // the last one, as from 4 to 3 when 4 rows are left.
      grid_->reload(grid_->row());
    };
    const bool marked = draft_.mark().has_value();
    return {
        {"复制本行记录"_gbk, mark(Transfer::Copy)},
        {"剪切本行记录"_gbk, mark(Transfer::Move)},
        {"粘贴记录于本行"_gbk, on_row([this](int row) { return draft_.paste(row); }), marked},
        {"插入粘贴于本行之前"_gbk, on_row([this, insert](int row) { return draft_.paste(insert(row)); }), marked},
        {"插入粘贴于本行之后"_gbk, on_row([this, insert](int row) { return draft_.paste(insert(row + 1)); }), marked},
        menu_separator(),
        {"删除本行"_gbk, remove},
        {"插入一行于当前行之后"_gbk, on_row([insert](int row) { return insert(row + 1); })},
        {"插入一行于当前行之前"_gbk, on_row(insert)},
    };
  }

  void build_condition() {
    if (!check_rule_fields(shell_.engine, base_, reference_, condition_->value())) return;
    const BuilderResult built = jljtj(shell_, {.mode = BuilderMode::Condition,
                                               .text = condition_->value(),
                                               .source = base_,
                                               .relative_paths = true,
                                               .excludefzm = reference_});
    if (!built.has_text()) return;
    // A condition of .T. holds for all records, which the draft writes as an empty text; " .t. "
    // becomes empty too. The reload copies the result into the box, where commit() then finds
    // nothing changed.
    draft_.set_condition(grid_->row(), equal_ignoring_case(trim(built.text), ".T.") ? "" : built.text);
    grid_->reload(grid_->row());
  }

  void append_from_table() {
    if (!grid_->commit()) return;
    const std::optional<Table> table = ask_for_flag_table(shell_, {"条件"_gbk, "分组标志"_gbk});
    if (!table) return;
    draft_.append_from(*table);
    grid_->reload(draft_.row_count() - 1);
  }

  Shell& shell_;
  const Table& base_;
  const std::string reference_;
  ConditionGroupingDraft& draft_;
  EditableFlagGrid* grid_ = new EditableFlagGrid;
  TextBox* condition_ = new TextBox("Edit1");
};

}  // namespace

// The draft is changed while the dialog is open, so after false it may hold edits; the caller has
// to drop it then, as editfz() does.
bool edit_condition_grouping(Shell& shell, const Table& base, const std::string& reference,
                             ConditionGroupingDraft& draft, int start_row) {
  return ConditionGroupingEditor(shell, base, reference, draft, start_row).run();
}

}  // namespace quarn

/*
 * Lists the table templates in the settings by name and returns the position of the one confirmed.
 * The dialog works on the settings' own vector, so a row's number is also the template's index,
 * and the rows are rebuilt after a deletion to keep it so.
 */
#include "ui/toolbox/template_chooser.h"

#include "core/settings/settings.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

class TemplateChooser : public Dialog {
 public:
  explicit TemplateChooser(std::vector<TableTemplate>& templates)
      : Dialog("selecttpldbf", "选择一个模板"_gbk), templates_(templates) {
    set_tip(names_, "在打开数据表文件时使用菜单“数据/过程/查询文件->（所见记录）导出另存”为模板即可增加新模板"_gbk);
    names_->on_double_click([this] { confirm(); });
    names_->on_enter([this] { confirm(); });
    setLayout(vbox({grow(names_), hbox({make_button("delete", "删除"_gbk, [this] { delete_selected(); }), kStretch,
                                        make_button("confirm", "确定"_gbk, [this] { confirm(); }),
                                        make_button("cancel", "取消"_gbk, [this] { reject(); })})}));
    set_initial_size(380, 340);
    show_names();
  }

  // From 1; 0 when none is selected.
  std::size_t selected() const {
    const std::vector<int> rows = names_->selected_rows();
    // Rows count from 0, so the third row, 2, gives 3.
    return rows.empty() ? 0 : rows.front() + 1;
  }

 private:
  void show_names() {
    names_->set_rows(static_cast<int>(templates_.size()), [this](int row) { return templates_.at(row).name; });
  }

  void delete_selected() {
    if (selected() == 0) return;
    // Takes the 1 off again: position 3 erases the element at index 2.
    templates_.erase(templates_.begin() + static_cast<std::ptrdiff_t>(selected()) - 1);
    show_names();
  }

  void confirm() {
    // Without a selection the dialog stays open, also on a double click or Enter.
    if (selected() > 0) accept();
  }

  std::vector<TableTemplate>& templates_;
  ListBox* names_ = new ListBox("templates");
};

}  // namespace

std::size_t selecttpldbf(Shell& shell) {
  TemplateChooser chooser(shell.context.settings.jbxx_dbftpl);
  return chooser.run() ? chooser.selected() : 0;
}

}  // namespace quarn

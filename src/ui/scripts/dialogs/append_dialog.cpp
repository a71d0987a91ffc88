// The dialog of 追加记录集.
#include "core/settings/settings.h"
#include "definitions/field_choices.h"
#include "engine/failure.h"
#include "engine/table_union.h"
#include "queries/element_fields.h"
#include "scripts/editing/new_records_only.h"
#include "ui/core/select_list.h"
#include "ui/definitions/expression_builder.h"
#include "ui/scripts/dialogs/statement_dialogs.h"
#include "ui/scripts/dialogs/table_box.h"

namespace quarn {
namespace {

// Edits one append statement. The boxes hold the statement's text; resolve_boxes checks the table
// and the record set and enables what depends on them, and confirm builds a new statement from the
// boxes.
class AppendDialog : public StatementDialog {
 public:
  AppendDialog(StatementSetting setting, const AppendStatement& statement);

  void resolve_boxes() override;

 private:
  void confirm() override;
  void lay_out();
  void edit_record_set();
  void switch_new_only();
  // The record set without its restriction to new records, if it has that.
  std::optional<std::string> unrestricted_set() const;
  // Picks the fields to append.
  void jljselectzdlist();
  void edit_formulas();

  TableBox* table_;
  TextBox* record_set_;
  QPushButton* edit_record_set_;
  // Not a setting of its own: the tick mirrors whether the record set's text carries the
  // restriction to new records. It therefore starts unticked, is set by resolve_boxes, and is
  // missing from what confirm writes.
  QCheckBox* new_only_;
  QCheckBox* total_by_key_;
  QCheckBox* merge_fields_;
  TextBox* fields_;
  TextBox* formulas_;
  QPushButton* edit_formulas_;
  // The record set text that was last evaluated, kept so that leaving the box without a change
  // does not evaluate it again.
  ResolvedText resolved_set_;
};

// resolve_boxes touches widgets that are initialized after table_, so the callbacks given here
// must not run before the initializer list is done.
AppendDialog::AppendDialog(StatementSetting setting, const AppendStatement& statement)
    : StatementDialog(std::move(setting), statement_form(StatementKind::Append).name),
      table_(new TableBox(tables(), dbflist(), statement.table, [this] { resolve_boxes(); })),
      record_set_(with_enter(new TextBox("record_set", statement.record_set), [this] { resolve_boxes(); })),
      edit_record_set_(make_button("edit_record_set", "欲追加的记录集"_gbk, [this] { edit_record_set(); })),
      new_only_(make_check_box("new_only", "只追加未在数据表中发现的记录"_gbk, false, [this] { switch_new_only(); })),
      total_by_key_(make_check_box("total_by_key", "记录集计算并追加后按主键值汇总"_gbk, statement.total_by_key)),
      merge_fields_(
          make_check_box("merge_fields", "将所追加的记录集的所有字段合并到数据表中"_gbk, statement.merge_fields)),
      fields_(new TextBox("fields", statement.fields)),
      formulas_(new TextBox("formulas", statement.formulas)),
      edit_formulas_(make_button("edit_formulas", "对于追加的记录计算公式列表"_gbk, [this] { edit_formulas(); })) {
  // Totalling by key needs a key in the settings. A tick taken from the statement stays while the
  // box is disabled, and confirm still writes it.
  total_by_key_->setEnabled(!context().settings.jbxx_key.empty());
  on_leave(record_set_, this, [this] { resolve_boxes(); });
  lay_out();
}

void AppendDialog::lay_out() {
  // The doubled backslash shows as one: the list A,B appends just those two fields, and the same
  // list with a backslash in front appends all the others.
  const std::string fields_note =
      "字段列表格式：字段1,字段2,....;若所追加字段为 除字段1,字段2,...之外的所有字段,请在字段列表前面加上\\,即格式:\\字段1,字段2,....."_gbk;
  QGridLayout* rows = grid({
      {"备注"_gbk, grow(make_remark_box())},
      {table_->make_file_button(context(), "数据表名称"_gbk), table_},
      {edit_record_set_, record_set_},
      {kStretch, vbox({new_only_, total_by_key_, merge_fields_})},
      {make_button("pick_fields", "限定追加记录集的字段列表"_gbk, [this] { jljselectzdlist(); }), fields_},
      {kStretch, make_note("fields_note", fields_note)},
      {edit_formulas_, formulas_},
  });
  setLayout(vbox({grow(rows), make_buttons("确定"_gbk)}));
  set_initial_size(760, 540);
}

void AppendDialog::resolve_boxes() {
  edit_formulas_->setEnabled(table_->resolve());
  const std::string text = record_set_->trimmed();
  new_only_->setEnabled(!text.empty());
  // Follows text typed by hand as well: adding or removing the restriction in the box changes the
  // tick at the next resolve.
  new_only_->setChecked(unrestricted_set().has_value());
  // change_to runs first, so an emptied box is remembered as well, and typing the former set again
  // evaluates it anew.
  if (!resolved_set_.change_to(text) || text.empty()) return;
  // A set that cannot be formed moves the focus to the button that opens the builder.
  if (!tables().record_set(text, "无法形成所欲追加的记录集，请重新写入"_gbk)) edit_record_set_->setFocus();
}

void AppendDialog::edit_record_set() {
  if (!build_into(*record_set_, {.mode = BuilderMode::RecordSet})) return;
  // The builder has just evaluated it.
  resolved_set_.change_to(record_set_->trimmed());
  resolve_boxes();
}

std::optional<std::string> AppendDialog::unrestricted_set() const {
  return without_new_records_only(context(), record_set_->value(), table_->name());
}

// Ticking rewrites the record set's text to include the restriction for the current table.
// Unticking restores the inner set, and changes nothing if no restriction is found.
void AppendDialog::switch_new_only() {
  if (new_only_->isChecked()) {
    record_set_->set_value(with_new_records_only(record_set_->value(), table_->name()));
  } else if (const std::optional<std::string> text = unrestricted_set()) {
    record_set_->set_value(*text);
  }
}

// Offers the fields of the evaluated record set with the current list as the starting choice. If
// the set gives no records table, the field list is emptied; cancelling the choice leaves it
// alone.
void AppendDialog::jljselectzdlist() {
  const std::optional<Table> records = tables().record_set("<<" + record_set_->trimmed() + ">>");
  if (!records) return fields_->set_value({});
  const std::optional<Picking> picked = selectlist({names_of_fields(*records), fields_->trimmed()});
  if (!picked) return;
  const std::string list = picked->chosen_list();
  // An empty choice stays empty, which means no limit is written, and is not passed through
  // addxmjqdjh.
  fields_->set_value(list.empty() ? list : addxmjqdjh(context().settings, *records, list));
}

// Opens the builder on a sample of what appending would give. Both the table and the record set
// must be readable, and another open formula builder has to be closed first.
void AppendDialog::edit_formulas() {
  if (builder_is_open("请关闭已有正在编缉的公式窗口"_gbk)) return;
  const std::optional<Table> table = table_->table();
  if (!table) return;
  const std::optional<Table> records = tables().record_set(record_set_->value(), "记录集无法被解析出,请予以修改"_gbk);
  if (!records) return;

  BuilderRequest request{.mode = BuilderMode::Formulas};
  // Columns are merged here whatever the tick says, so formulas can read fields of both sides.
  // With table fields A,B and record set fields B,C the source has A,B,C.
  request.source = result_of(shell().engine, [&] { return app_union(*table, *records, Columns::Merge); });
  // Without merging, the appended fields do not become part of the table, so the formula target is
  // limited to the table's own fields: A,B in that example.
  if (!merge_fields_->isChecked()) request.formula_target = Table(table->fields());
  // A failed union leaves source empty, and then no builder opens.
  if (request.source) open_linked_builder(shell(), std::move(request), *formulas_, *this);
}

void AppendDialog::confirm() {
  makeabcabc(AppendStatement{.table = table_->name(),
                             .record_set = record_set_->trimmed(),
                             .total_by_key = total_by_key_->isChecked(),
                             .merge_fields = merge_fields_->isChecked(),
                             .fields = fields_->trimmed(),
                             .formulas = formulas_->trimmed()});
}

}  // namespace

StatementDialog* make_statement_dialog(StatementSetting setting, const AppendStatement& statement) {
  return new AppendDialog(std::move(setting), statement);
}

}  // namespace quarn

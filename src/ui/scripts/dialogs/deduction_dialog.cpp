// The dialog of 扣补处理.
#include "core/deduction_text.h"
#include "core/text/scanning.h"
#include "platform/files/file_operations.h"
#include "platform/table/table_store.h"
#include "scripts/editing/deduction_editing.h"
#include "ui/core/file_dialogs.h"
#include "ui/core/input_form.h"
#include "ui/core/select_list.h"
#include "ui/scripts/dialogs/statement_dialogs.h"
#include "ui/scripts/dialogs/table_box.h"

namespace quarn {
namespace {

constexpr std::size_t kSourceLimit = 255;

// Edits a statement that deducts from, or supplements, a target table with amounts from a source
// table. The expression, the limit and the recommended amount have separate boxes here but form a
// single text in the statement: make_statement_dialog splits it and confirm joins it again. Target
// and source are resolved separately, and the pass number depends on the source.
class DeductionDialog : public StatementDialog {
 public:
  DeductionDialog(StatementSetting setting, const DeductionStatement& statement, const DeductionText& text);

  void resolve_boxes() override;

 private:
  void confirm() override;
  void lay_out();
  // Index 0 has to stay the deduct option; the order of the captions given to mode_ and the
  // set_value call in the constructor rely on the same numbering.
  DeductionMode mode() const { return mode_->value() == 0 ? DeductionMode::Deduct : DeductionMode::Supplement; }
  // Also gives the limit's button its caption.
  void showdeducttooltip();
  void resolve_source();
  void choose_source();
  void pick_fields();
  void edit_target_range();
  void edit_source_range();
  void edit_limit();
  void edit_amount();
  std::optional<Table> source_rows() const;
  // Lets the user build one expression over the records that meet range.
  void build_amount(TextInput& box, const std::optional<Table>& table, const TextInput& range);

  OptionGroup* mode_;
  TableBox* target_;
  TextBox* target_range_;
  LineBox* expression_;
  LineBox* limit_;
  LineBox* amount_;
  LineBox* source_;
  TextBox* source_range_;
  QSpinBox* pass_;
  QPushButton* pick_fields_ = make_button("pick_fields", "扣补构成字段表达式"_gbk, [this] { pick_fields(); });
  QPushButton* edit_target_range_ =
      make_button("edit_target_range", "扣补目的表范围"_gbk, [this] { edit_target_range(); });
  QPushButton* edit_source_range_ =
      make_button("edit_source_range", "扣补来源表范围"_gbk, [this] { edit_source_range(); });
  // Created without a caption, because the wording depends on the mode; showdeducttooltip supplies
  // it.
  QPushButton* edit_limit_ = make_button("edit_limit", {}, [this] { edit_limit(); });

  // The pass that the statement already held, set only if it also named a source table. It stays
  // unchanged while the dialog is open, so pass_choice can tell the stored pass from one picked
  // since.
  std::optional<int> pass_read_back_;
  ResolvedText resolved_source_;
  // Result of the last resolve_source. source_rows gives nothing while it is false, so the amount
  // cannot be built before a source has been read.
  bool source_readable_ = false;
};

// The parts of the expression arrive already split in text, so the boxes can be filled in the
// initializer list. A missing limit or amount shows as an empty box.
DeductionDialog::DeductionDialog(StatementSetting setting, const DeductionStatement& statement,
                                 const DeductionText& text)
    : StatementDialog(std::move(setting), statement_form(StatementKind::Deduction).name),
      mode_(new OptionGroup("mode", {"扣减操作"_gbk, "补加操作"_gbk}, [this] { showdeducttooltip(); })),
      target_(new TableBox(tables(), dbflist(), statement.target_table, [this] { resolve_boxes(); })),
      target_range_(new TextBox("target_range", statement.target_range)),
      expression_(new LineBox("expression", text.expression)),
      limit_(new LineBox("limit", text.result_limit.value_or(""))),
      amount_(new LineBox("amount", text.amount_per_run.value_or(""))),
      source_(new LineBox("source", statement.source_table, kSourceLimit)),
      source_range_(new TextBox("source_range", statement.source_range)),
      pass_(make_spinner("pass", 0, PassChoice().highest, statement.pass)) {
  if (!statement.source_table.empty()) pass_read_back_ = statement.pass;
  mode_->set_value(statement.mode == DeductionMode::Deduct ? 0 : 1);
  on_leave(source_, this, [this] { resolve_boxes(); });
  // The explanation is worked out from both boxes and the mode, so an edit to either has to
  // refresh it.
  for (LineBox* box : {expression_, limit_}) box->on_edit([this] { showdeducttooltip(); });
  // Needed even if nothing changes later, since the limit's button has no caption until this call.
  showdeducttooltip();
  lay_out();
}

void DeductionDialog::lay_out() {
  const auto show_rules = [this] { show_floating_text(shell(), "扣/补表达式书写规则"_gbk, deduction_rules()); };
  QGridLayout* rows = grid({
      {"备注"_gbk, grow(make_remark_box())},
      {kStretch, hbox({mode_, kStretch})},
      {target_->make_file_button(context(), "扣补目的表"_gbk), target_},
      {edit_target_range_, target_range_},
      {pick_fields_, hbox({grow(expression_), make_button("rules", "扣补表达式之说明"_gbk, show_rules)})},
      {edit_limit_, limit_},
      {make_button("edit_amount", "本次扣补推荐额"_gbk, [this] { edit_amount(); }), amount_},
      {make_button("choose_source", "扣补来源表"_gbk, [this] { choose_source(); }), source_},
      {edit_source_range_, source_range_},
      {"扣补处理号"_gbk, hbox({pass_, kStretch})},
  });
  setLayout(vbox({grow(rows), make_buttons("确认"_gbk)}));
  set_initial_size(720, 520);
}

// A deduction is bounded by a smallest result and a supplement by a largest one, so the caption
// and the explanation must follow the mode.
void DeductionDialog::showdeducttooltip() {
  set_caption(edit_limit_, mode() == DeductionMode::Deduct ? "结果字段最小限额"_gbk : "结果字段最大限额"_gbk);
  set_tip(expression_, explaindeduct(mode(), expression_->value(), limit_->value()));
}

// The target is resolved at each call, but the source only when its text has changed, because
// resolving it also resets the range and value of the pass.
void DeductionDialog::resolve_boxes() {
  const bool target_readable = target_->resolve();
  pick_fields_->setEnabled(target_readable);
  edit_target_range_->setEnabled(target_readable);
  if (resolved_source_.change_to(source_->trimmed())) resolve_source();
}

void DeductionDialog::resolve_source() {
  source_readable_ = tables().comboanalyzefile(source_->trimmed());
  edit_source_range_->setEnabled(source_readable_);
  // Commits a number that is typed but not yet taken over, so that value() below returns what the
  // user sees.
  pass_->interpretText();
  const PassChoice choice = pass_choice(context(), source_->trimmed(), pass_->value(), pass_read_back_);
  // The range goes first, because a spin box clamps its value to the range in force. With a range
  // of 0 to 5 and a choice of 6 within 1 to 6, setting the value first would leave 5.
  pass_->setRange(choice.lowest, choice.highest);
  pass_->setValue(choice.value);
}

// Cancelling, or naming a file that does not exist, changes nothing. A file that
// check_deduction_source refuses leaves the old name in the box. An accepted file is entered by
// its table name, not by its path.
void DeductionDialog::choose_source() {
  const Path file = predirgetfile(context(), "数据表文件:*.dbf;所有文件(*.*):*.*"_gbk, "输入数据表文件名"_gbk);
  if (file.empty() || !file_exists(context().files, file)) return;
  if (check_deduction_source(context(), file)) source_->set_value(TableStore::name_of(file));
  resolve_boxes();
}

// Turns the present expression into a starting choice and the new choice back into an expression.
// Cancelling keeps the expression as it was.
void DeductionDialog::pick_fields() {
  const std::optional<Table> target = target_->table();
  if (!target) return;
  const std::string caption = "最多选择"_gbk + std::to_string(kMostDeductionFields) + "个字段"_gbk;
  const std::optional<Picking> picked = selectlist(deduction_fields(*target, expression_->value()), caption);
  if (picked) expression_->set_value(deduction_expression(*picked));
  // Refreshed here so that the explanation matches an expression that was set by code and not
  // typed.
  showdeducttooltip();
}

// The condition is built over the whole target table; the result later narrows the records offered
// for the limit.
void DeductionDialog::edit_target_range() {
  build_into(*target_range_, {.mode = BuilderMode::Condition, .source = target_->table()});
}

void DeductionDialog::edit_source_range() {
  build_into(*source_range_, {.mode = BuilderMode::Condition, .source = source_rows()});
}

// The limit is an expression over the target's records, whereas the recommended amount is built
// over those of the source. The target is resolved again first, so that a name just typed is the
// one used.
void DeductionDialog::edit_limit() {
  if (target_->resolve()) build_amount(*limit_, target_->table(), *target_range_);
  showdeducttooltip();
}

void DeductionDialog::edit_amount() { build_amount(*amount_, source_rows(), *source_range_); }

// The source's rows for the pass now chosen: with the spinner at 3, the rows numbered 3. Both the
// source range and the amount are built over these, so changing the pass changes what they are
// built from.
std::optional<Table> DeductionDialog::source_rows() const {
  if (!source_readable_) return std::nullopt;
  const std::optional<Table> source = tables().checkcombo1commentdbf(source_->trimmed());
  if (!source) return std::nullopt;
  return rows_numbered(*source, pass_->value());
}

// Does nothing without a table. The records are first narrowed to those that meet range, and
// closing the builder leaves the box as it was.
void DeductionDialog::build_amount(TextInput& box, const std::optional<Table>& table, const TextInput& range) {
  if (!table) return;
  const std::optional<std::string> list = build({.mode = BuilderMode::FieldList,
                                                 .text = box.trimmed(),
                                                 .source = tables().in_range(*table, range.value()),
                                                 .caption = "只录入一个表达式，多则无效"_gbk});
  // The builder works on a list, but one expression is wanted: from a,b only a is kept.
  if (list) box.set_value(split_top_level(*list).front());
}

void DeductionDialog::confirm() {
  // Confirming can happen while the pass is still being typed, so the typed number is committed
  // before it is read.
  pass_->interpretText();
  // Blank limit and amount boxes go in as empty strings, not as absent values.
  const DeductionText text{expression_->trimmed(), limit_->trimmed(), amount_->trimmed()};
  makeabcabc(DeductionStatement{.mode = mode(),
                                .target_table = target_->name(),
                                .target_range = target_range_->trimmed(),
                                .expression = join_deduction_text(text),
                                .source_table = source_->trimmed(),
                                .source_range = source_range_->trimmed(),
                                .pass = pass_->value()});
}

}  // namespace

// Splits the stored expression before the dialog is built; join_deduction_text in confirm is the
// way back.
StatementDialog* make_statement_dialog(StatementSetting setting, const DeductionStatement& statement) {
  return new DeductionDialog(std::move(setting), statement, parseduduct_exp(statement.expression));
}

}  // namespace quarn

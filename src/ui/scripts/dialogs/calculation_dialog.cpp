// The dialog of 表字段计算.
#include "ui/definitions/expression_builder.h"
#include "ui/definitions/key_pair_dialog.h"
#include "ui/scripts/dialogs/statement_dialogs.h"
#include "ui/scripts/dialogs/table_box.h"

namespace quarn {
namespace {

constexpr std::size_t kOutputLimit = 255;

// Edits one calculation statement: a table, a range, formulas and an output file. The range and
// the formulas may each name another record set, and each then has a key pair that relates the
// table to it. Controls that need a readable table are collected in needing_table_ while the
// layout is built, and resolve_boxes switches them together.
class CalculationDialog : public StatementDialog {
 public:
  CalculationDialog(StatementSetting setting, const CalculationStatement& statement);

  void resolve_boxes() override;

 private:
  void confirm() override;
  QPushButton* needing_table(QPushButton* button);
  QLayout* key_pair_row(std::string_view caption, TextBox* keys, TextBox* related, const std::string& related_caption);
  void edit_key_pair(TextBox& keys, const TextBox& related, const std::string& related_caption);
  void edit_range();
  void edit_formulas();

  TableBox* table_;
  TextBox* range_;
  TextBox* range_keys_;
  QCheckBox* first_per_key_;
  TextBox* formulas_;
  TextBox* formula_keys_;
  LineBox* output_;
  // Starts with the two key boxes and gains buttons as the constructor lays out the grid. It has
  // to stay declared after range_keys_ and formula_keys_, because its initializer reads those
  // pointers.
  std::vector<QWidget*> needing_table_;
};

CalculationDialog::CalculationDialog(StatementSetting setting, const CalculationStatement& statement)
    : StatementDialog(std::move(setting), statement_form(StatementKind::Calculation).name),
      table_(new TableBox(tables(), dbflist(), statement.table, [this] { resolve_boxes(); })),
      range_(with_enter(new TextBox("range", statement.range))),
      range_keys_(with_enter(new TextBox("range_keys", statement.range_keys))),
      first_per_key_(make_check_box("first_per_key", "若有重复的记录只处理第一个"_gbk, statement.first_per_key)),
      formulas_(with_enter(new TextBox("formulas", statement.formulas))),
      formula_keys_(with_enter(new TextBox("formula_keys", statement.formula_keys))),
      output_(new LineBox("output", statement.output, kOutputLimit)),
      needing_table_{range_keys_, formula_keys_} {
  set_tip(
      output_,
      "文件名写为\"<S>\"系直接输出至屏幕。若为生成电子表格，则格式为:电子表格文件名[>工作表名[>目标起始行[+清空相对区域行]]]"_gbk);
  // Captures only this, because it runs on a later press, long after the constructor's locals are
  // gone.
  const auto choose_file = [this] { choose_output(*output_, "输出要生成的文件名"_gbk); };
  QGridLayout* rows = grid({
      {"备注"_gbk, grow(make_remark_box())},
      {table_->make_file_button(context(), "数据表名称"_gbk), table_},
      {needing_table(make_button("edit_range", "计算范围"_gbk, [this] { edit_range(); })), range_},
      {kStretch, key_pair_row("当计算范围中出现数据表时，设定关联字段表达式"_gbk, range_keys_, range_,
                              "计算范围内所含记录集"_gbk)},
      {kStretch, first_per_key_},
      {needing_table(make_button("edit_formulas", "编缉公式"_gbk, [this] { edit_formulas(); })), formulas_},
      {kStretch, key_pair_row("当计算公式列表中出现数据表时，设定关联字段表达式"_gbk, formula_keys_, formulas_,
                              "计算公式内所含记录集"_gbk)},
      {needing_table(make_button("choose_output", "生成文件"_gbk, choose_file)), output_},
  });
  setLayout(vbox({grow(rows), make_buttons("确定"_gbk)}));
  set_initial_size(720, 560);
}

// Returns the same button, so that registering it can be wrapped around its creation inside a grid
// row. A button added without this call stays enabled when the table cannot be read.
QPushButton* CalculationDialog::needing_table(QPushButton* button) {
  needing_table_.push_back(button);
  return button;
}

// Used for both key pairs: keys is the box that is edited, related the box whose text names the
// other record set.
QLayout* CalculationDialog::key_pair_row(std::string_view caption, TextBox* keys, TextBox* related,
                                         const std::string& related_caption) {
  QPushButton* button =
      make_button("edit_key_pair", caption, [=, this] { edit_key_pair(*keys, *related, related_caption); });
  // Double-clicking the box does the same as the button below which it stands.
  press_on_double_click(keys, button);
  // Limits the box to the height of three text lines, for example 48 pixels at a line spacing of
  // 16, which leaves the room to the larger boxes.
  keys->setMaximumHeight(3 * keys->fontMetrics().lineSpacing());
  return vbox({needing_table(button), keys});
}

// The range, formulas and output boxes are not in needing_table_, so their text can still be
// edited by hand while the table is unreadable. The hint about key pairs is shown only with a
// readable table.
void CalculationDialog::resolve_boxes() {
  const bool readable = table_->resolve();
  for (QWidget* control : needing_table_) control->setEnabled(readable);
  const std::string tip =
      "窍门：对应编缉公式中所含记录集记录的方式（1）“1<=>1”对应第一个记录;(2)“____记录号<=>____记录号”为按记录号对应"_gbk;
  set_tip(formula_keys_, readable ? tip : "");
}

// Builds a condition over the table's records and writes it to the range box; the key pair for the
// range is not touched.
void CalculationDialog::edit_range() {
  build_into(*range_, {.mode = BuilderMode::Condition, .source = table_->table()});
}

// The builder stays linked to the formulas box, so a second one is refused while one is open.
// Without a readable table nothing opens.
void CalculationDialog::edit_formulas() {
  if (builder_is_open("请关闭已有正在编缉的公式栏"_gbk)) return;
  if (const std::optional<Table> table = table_->table()) {
    open_linked_builder(shell(), {.mode = BuilderMode::Formulas, .source = table}, *formulas_, *this);
  }
}

// Offers the fields of both sides for a pair such as 1<=>1, starting from the pair already in the
// box. If either side cannot be read, or the user cancels, the box keeps its text.
void CalculationDialog::edit_key_pair(TextBox& keys, const TextBox& related, const std::string& related_caption) {
  const std::optional<Table> table = table_->table();
  if (!table) return;
  // Only the first record set in the related text is used: a range that names two sets gets its
  // keys from the first.
  const std::optional<Table> record_set = tables().first_record_set(related.value());
  if (!record_set) return;
  const KeyPairRequest request{*table, *record_set, table_->name(), related_caption, keys.trimmed()};
  if (const std::optional<std::string> pair = inputkey1key2(shell(), request)) keys.set_value(*pair);
}

// Takes the text as it stands, trimmed but not checked here, and passes the whole statement on at
// once.
void CalculationDialog::confirm() {
  makeabcabc(CalculationStatement{.table = table_->name(),
                                  .range = range_->trimmed(),
                                  .range_keys = range_keys_->trimmed(),
                                  .first_per_key = first_per_key_->isChecked(),
                                  .formulas = formulas_->trimmed(),
                                  .formula_keys = formula_keys_->trimmed(),
                                  .output = output_->trimmed()});
}

}  // namespace

// The overload is chosen by the statement's type, so each kind of statement gets its own dialog
// behind the common base pointer.
StatementDialog* make_statement_dialog(StatementSetting setting, const CalculationStatement& statement) {
  return new CalculationDialog(std::move(setting), statement);
}

}  // namespace quarn

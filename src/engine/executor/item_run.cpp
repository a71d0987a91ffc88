#include "engine/executor/item_run.h"

#include "core/host.h"
#include "core/screen_log.h"
#include "core/text/identifiers.h"
#include "core/text/literals.h"
#include "engine/executor/column_sizing.h"
#include "engine/executor/selection.h"
#include "engine/failure.h"
#include "engine/library/parameters.h"
#include "engine/sets/set_text.h"
#include "engine/table_union.h"
#include "platform/table/conversion.h"
#include "platform/table/totals.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

bool is_repairable(const Error& error) {
  return error.code() == ErrorCode::Overflow || error.code() == ErrorCode::TypeMismatch;
}

const Column* find_column(const Table& table, std::string_view name) {
  const auto index = table.find(name);
  return index ? &table.column(*index) : nullptr;
}

// 0 for a column that is missing or not numeric.
Decimal total_of(const Column* column) {
  return column && column->field().value_type() == ValueType::Number ? column_total(*column) : Decimal();
}

// The widest column for number. It keeps the decimals of the old one as far as number leaves room for them.
Field widest_field(const Field& old, const Decimal& number) {
  const int room = kMaxNumberWidth - 1 - static_cast<int>(number.truncated().text().size());
  const int decimals = std::min(std::max(number.shown(), old.decimals), room);
  return Field::number(old.name, kMaxNumberWidth, std::max(decimals, 0));
}

// While a definition is tried without values for its parameters: whether a name that expression reads, and that scope
// does not know, stands for what only the values give: one of the parameters, or a field of a table whose name they
// decide, read through the blank record that stands for it, or of the table a list is computed on while that does.
bool values_decide(const RelatedScope& scope, const std::string& name, const std::string& expression) {
  const Engine& engine = scope.engine();
  if (is_formal_parameter(engine.tried_definition, name)) return true;
  if (!contains(name, ".")) return engine.list_fields_unknown;
  return holds_stand_in_table(scope.written(written_name(name, expression)));
}

}  // namespace

ItemRun::ItemRun(RelatedScope& scope, Table& table, const Assignment& options, const FormulaItem& item, ItemRows& rows)
    : scope_(scope), table_(table), options_(options), item_(item), rows_(rows) {}

void ItemRun::run() {
  const Value sample = probe();
  if (item_.name.empty()) return;
  try {
    prepare_column(sample);
  } catch (const Error&) {
    fail(scope_.engine(), "表达式["_gbk + written() + "]生成出错"_gbk);
  }

  const Decimal before = options_.log ? total_of(&target().column(column_)) : Decimal();
  try {
    write_values();
  } catch (...) {
    // What a failure or a stop leaves written in the table's own column stays there, and the log tells it.
    if (!staged_ && wrote_) log_total(before, table_.column(column_));
    throw;
  }
  commit();
  log_total(before, table_.column(item_.name));
}

void ItemRun::log_total(const Decimal& before, const Column& column) {
  if (!options_.log || column.field().value_type() != ValueType::Number) return;
  const Decimal after = total_of(&column);
  screendisp(scope_.engine().context(), "......计算字段["_gbk + item_.name + "]原值"_gbk + before.text() +
                                            "=>现值"_gbk + after.text() + "(差额："_gbk + (after - before).text() +
                                            ")" + kCrLf);
}

Value ItemRun::probe() {
  Row row = table_.row_count() > 0 ? 0 : kNoRow;
  if (rows_.measured) row = rows_.measured->empty() ? kNoRow : rows_.measured->front();
  if (options_.probe && *options_.probe < table_.row_count()) row = *options_.probe;
  try {
    bind();
    if (row == kNoRow && !scope_.engine().tried_definition.empty()) return unevaluated_sample();
    scope_.move_to(row);
    return value_on(row);
  } catch (const Error&) {
    give_up();
  }
}

// Where a definition is tried without values, there are no records, and an expression, as a condition there, is not
// evaluated: what its parameters stand for has no type before a value gives it one. The names that it reads besides
// these must be known.
Value ItemRun::unevaluated_sample() {
  std::vector<std::string> unknown = unknown_names(scope_, item_.expression);
  std::erase_if(unknown, [&](const std::string& name) { return values_decide(scope_, name, item_.expression); });
  if (!unknown.empty()) fail(scope_.engine(), unknown_names_text(scope_, std::move(unknown), item_.expression));
  return Value("");
}

void ItemRun::prepare_column(const Value& sample) {
  const Column* existing = find_column(table_, item_.name);
  // A formula that reads its own column and changes its type cannot be repaired in place.
  moves_to_end_ = existing && !options_.ask_before_repair && existing->field().value_type() != sample.type() &&
                  contains(transtringto0(item_.expression), item_.name, Case::Ignore);
  const std::optional<Field> field =
      existing && !moves_to_end_ ? changed_text_field(*existing, sample) : new_field(sample, existing);
  if (!field) {
    column_ = table_.index_of(item_.name);
    return;
  }
  if (!existing && table_.column_count() >= kMaxFields) throw Error(ErrorCode::BadStructure, "字段太多"_gbk);
  staged_.emplace(std::vector{*field}, table_.row_count());
  if (!existing) return;
  for (const Row row : kept_rows()) staged_->set(row, column_, convert_value(existing->value(row), sample.type()));
}

// Nothing when the existing column stays as it is.
std::optional<Field> ItemRun::changed_text_field(const Column& existing, const Value& sample) {
  if (!sample.is_text() || options_.text_width.rule == TextWidth::Rule::KeepExisting) return std::nullopt;
  const Field& old = existing.field();
  Field field = new_field(sample, old.type == FieldType::Text ? nullptr : &existing);
  if (options_.text_width.rule == TextWidth::Rule::GrowExisting && field.type == FieldType::Text) {
    field.width = std::max(field.width, old.width);
  }
  return field == old ? std::nullopt : std::optional(field);
}

// It also holds the values that existing keeps.
Field ItemRun::new_field(const Value& sample, const Column* existing) {
  if (sample.is_text() && options_.text_width.rule == TextWidth::Rule::Fixed) {
    return Field::text(item_.name, options_.text_width.fixed);
  }
  ColumnSizer sizer(sample);
  const Rows& measured = rows_.measured ? *rows_.measured : table_.all_rows();
  if (given_) {
    for (const Row row : measured) {
      scope_.move_to(row);
      sizer.measure(row, value_on(row));
    }
  } else {
    sizer.measure(scope_, *expression_, measured);
  }
  non_finite_rows_ = sizer.non_finite_rows();
  if (existing) sizer.measure(*existing, kept_rows());
  sizer.require_width(width_of_written_zero(item_.expression));
  return sizer.field(item_.name);
}

void ItemRun::write_values() {
  try {
    Rows met;
    for (const Row row : rows_.assigned) {
      scope_.move_to(row);
      if (condition_ && !meets_condition()) continue;
      write_value(row);
      if (condition_) met.push_back(row);
    }
    if (condition_) rows_.assigned = std::move(met);
  } catch (const Error& error) {
    give_up(is_repairable(error) ? "" : tjerrhandle(scope_, error, statement(), rows_.condition));
  }
}

// A condition that cannot be evaluated fails as it does when the rows are selected beforehand, and not as the formula.
bool ItemRun::meets_condition() const {
  try {
    return condition_->test();
  } catch (const Error& error) {
    fail(scope_.engine(), tjerrhandle(scope_, error, statement(), rows_.condition));
  }
}

void ItemRun::write_value(Row row) {
  const Value value = value_on(row);
  if (value.is_number() && !value.number().finite()) {
    if (options_.non_finite == NonFinite::Fails) fail_on_non_finite();
    return pass_over_non_finite();
  }
  try {
    target().set(row, column_, value);
    wrote_ = true;
  } catch (const Error& error) {
    if (!is_repairable(error)) throw;
    repair(error, value);
    scope_.move_to(row);
    write_value(row);
  }
}

void ItemRun::commit() {
  if (!staged_) return;
  if (moves_to_end_) table_.drop_column(table_.index_of(item_.name));
  put_column(table_, staged_->column(column_));
}

void ItemRun::repair(const Error& error, const Value& value) {
  confirm_repair(error.code());
  std::optional<Field> field;
  if (value.is_text()) {
    field = retyped_text_field();
  } else if (!value.is_number()) {
    field = ColumnSizer(value).field(item_.name);
  } else if (is_own_column()) {
    field = widest_field(target().field(column_), value.number());
  } else {
    scope_.engine().report("通知：公式:"_gbk + statement() +
                           "计算所有记录时（包含隐藏的记录）时数值溢出,请查找相关记录及时处理"_gbk + "\n" +
                           "溢出的字段:"_gbk + item_.name);
  }
  if (++repairs_ > 1) give_up("通知:公式:"_gbk + statement() + "计算时出现数据非法（类型不匹配/除0溢出/..）的情况"_gbk);
  if (!field) return;
  target().replace_column(column_, target().column(column_).converted(*field));
  bind();
}

Field ItemRun::retyped_text_field() {
  ColumnSizer sizer(Value(""));
  for (const Row row : table_.all_rows()) {
    scope_.move_to(row);
    const Value value = value_on(row);
    if (!value.is_text()) {
      give_up("警告：表达式:"_gbk + "\n" + expression() + "\n" +
              "出现表达值类型不一致的问题，请修改表达式后重新计算"_gbk);
    }
    sizer.require_width(static_cast<int>(value.text().size()));
  }
  sizer.measure(target().column(column_), kept_rows());
  return sizer.field(item_.name);
}

// The record keeps its value, and the user is told once.
void ItemRun::pass_over_non_finite() {
  if (std::exchange(told_of_non_finite_, true)) return;
  const bool numeric = target().field(column_).value_type() == ValueType::Number;
  confirm_repair(numeric ? ErrorCode::Overflow : ErrorCode::TypeMismatch);
  const std::string relations = scope_.relations_text();
  scope_.engine().report(
      "通知：公式:"_gbk + statement() + "计算所有记录时（包含隐藏的记录）时数值溢出,请注意查找相关记录及时处理"_gbk +
      "\n" +
      "原因是（1）可能除数为0，可能在除数表达式中所含的记录集中（如果有的话）找不到相应元素，可能字段宽度不够"_gbk +
      "\n" +
      (relations.empty() ? "(2)若除数表达式中含记录集，可设置合适的关联表达式"_gbk
                         : "(2)使用的关联表达式不正确:"_gbk + "\n" + "当前关联表达式为:"_gbk + relations));
  if (!numeric) give_up();
}

void ItemRun::confirm_repair(ErrorCode code) {
  if (!options_.ask_before_repair) return;
  const std::string& repair = code == ErrorCode::Overflow
                                  ? "需尝试临时增加左边字段的宽度以便通过测试"_gbk
                                  : "两侧数据类型不一致，将按右边表达式的数据类型改变左边字段的数据类型"_gbk;
  const Question question{.text = "请示：公式:"_gbk + written() + "\n" + repair + "\n" + "同意否?"_gbk};
  if (scope_.engine().context().host.ask(question) != Answer::Yes) give_up();
}

void ItemRun::give_up(std::string_view notice) {
  if (!notice.empty()) scope_.engine().report(notice);
  fail(scope_.engine(), uncomputable_message(scope_, item_.expression));
}

void ItemRun::fail_on_non_finite() {
  scope_.engine().report(uncomputable_message(scope_, item_.expression));
  ++scope_.engine().not_finite_failures;
  throw NotFinite();
}

void ItemRun::bind() {
  expression_ = scope_.bind(item_.expression);
  if (expression_->dependencies().side_effects && !given_) given_.emplace();
  if (rows_.tested_while_writing) condition_ = scope_.bind(rows_.condition);
}

Value ItemRun::value_on(Row row) {
  if (!given_) return expression_->value();
  if (const auto given = given_->find(row); given != given_->end()) return given->second;
  return given_->emplace(row, expression_->value()).first->second;
}

// The rows that may keep their old values.
Rows ItemRun::kept_rows() const {
  if (rows_.tested_while_writing) return table_.all_rows();
  Rows kept = other_rows(table_, rows_.assigned);
  kept.insert(kept.end(), non_finite_rows_.begin(), non_finite_rows_.end());
  return kept;
}

}  // namespace quarn

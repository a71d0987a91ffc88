/*
 * Supports the dialog in both directions: an expression is split into fields to pick from or to
 * explain in words, and picked fields are joined into an expression again. It also checks the
 * source table and derives from its 处理号 column which pass numbers can be entered. Most functions
 * only read tables, but asking for a pass choice may add that column to the stored table. The
 * texts shown describe the calculation; they do not perform it.
 */
#include "scripts/editing/deduction_editing.h"

#include <algorithm>

#include "core/host.h"
#include "core/settings/settings.h"
#include "core/tables/table_access.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"
#include "scripts/deduction/dues.h"

namespace quarn {
namespace {

// source(amount)result
struct ExpressionFields {
  std::string source;
  std::string amount;
  std::string result;
};

ExpressionFields fields_of(std::string_view expression) {
  // Clamping to the size lets an expression without "(" count as a source alone, with an empty
  // amount, instead of cutting beyond its end.
  const std::size_t open = std::min(find_text(expression, "("), expression.size());
  const std::string_view rest = expression.substr(std::min(open + 1, expression.size()));
  const std::size_t close = find_text(rest, ")");
  ExpressionFields fields{std::string(expression.substr(0, open)), std::string(rest.substr(0, close))};
  if (close != kNotFound) fields.result = rest.substr(close + 1);
  // a(b) therefore puts its result back into a. For (b) source and result both stay empty, which
  // is how the explaining functions recognise that form.
  if (fields.result.empty()) fields.result = fields.source;
  return fields;
}

// a(-b)c without a limit is explained as c=a+(体现为负值的)b,其中扣减后c>=0.
std::string explained_deduction(ExpressionFields fields, std::string_view limit) {
  const bool negative = fields.amount.starts_with('-');
  if (negative) fields.amount.erase(0, 1);
  std::string computed = fields.source + (negative ? "+(体现为负值的)"_gbk : "-") + fields.amount;
  // Only the amount field was given, so it is source and result at once. This also replaces the
  // wording chosen for a negative amount.
  if (fields.result.empty()) {
    fields.result = fields.amount;
    computed = fields.amount + "-[扣减额]"_gbk;
  }
  return fields.result + "=" + computed + ",其中扣减后"_gbk + fields.result +
         ">=" + std::string(limit.empty() ? "0" : limit);
}

std::string explained_supplement(ExpressionFields fields, std::string_view limit) {
  std::string computed = fields.source + "+" + fields.amount;
  if (fields.result.empty()) {
    fields.result = fields.amount;
    computed = fields.amount + "+[补加额]"_gbk;
  }
  // Unlike a deduction, which falls back to 0 as its lower bound, a supplement without a limit has
  // no bound to mention.
  const std::string condition = ",补加后"_gbk + fields.result + "<=" + std::string(limit);
  return fields.result + "=" + computed + (limit.empty() ? "" : condition);
}

// A 处理号 column that is not numeric counts as no pass column, so its values are never read as
// numbers.
std::optional<std::size_t> pass_column(const Table& table) {
  const std::optional<std::size_t> column = table.find(pass_field().name);
  return column && table.field(*column).value_type() == ValueType::Number ? column : std::nullopt;
}

// Works on its own copy of the table and writes that back. A failure ends in a warning, so the
// dialog can go on without the field.
void add_pass_field(Context& context, std::string_view name, Table table) {
  try {
    table.add_column(pass_field());
    context.tables.rewrite(context.tables.locate(name), table);
  } catch (const Error& error) {
    context.host.message(error.text(), Icon::Warning);
  }
}

PassChoice choice_for_table(Context& context, std::string_view name, int shown) {
  const std::optional<ReadableTable> source = checkdbfeditform(context, name);
  // An unreadable source says nothing about its passes, so the shown number stays and the widest
  // limits apply.
  if (!source) return {.value = shown};
  const Table& table = source->table;
  if (const std::optional<std::size_t> column = pass_column(table)) {
    // Starts at 0, so an empty table gives 0 as the last pass and 1 as the highest entry.
    Decimal highest;
    for (Row row = 0; row < table.row_count(); ++row) highest = std::max(highest, table.value(row, *column).number());
    // Capped before the conversion, so that a huge value in the table still fits an int, as does
    // the 1 added below.
    const int last = static_cast<int>(std::min(highest, Decimal(PassChoice().highest)).to_int());
    // With passes up to 3, a shown 7 becomes 3 and a shown 2 stays; 4 may be entered to begin the
    // next pass.
    return {.value = std::min(shown, last), .highest = last + 1};
  }
  if (!holds_dues(table)) return {.value = shown};
  // The file of an open editor is not ours to change; the first run adds the field anyway.
  if (!source->editor) add_pass_field(context, name, table);
  // No row carries a pass yet, so only the first can be run. This holds even when the field could
  // not be added.
  return {.value = 1, .lowest = 1, .highest = 1};
}

}  // namespace

std::string explaindeduct(DeductionMode mode, std::string_view expression, std::string_view limit) {
  const auto explained = mode == DeductionMode::Deduct ? explained_deduction : explained_supplement;
  return "解释："_gbk + explained(fields_of(trim(expression)), trim(limit));
}

std::string deduction_rules() {
  const std::string lines[] = {
      "扣补表达式格式3种:"_gbk,
      "1:源字段(实际扣/补字段)结果字段"_gbk,
      "   例:应发额(法院扣款)实发额   即实发额=应发额-法院扣款"_gbk,
      "2:源及结果字段(实际扣/补字段)"_gbk,
      "   例:实发额(法院扣款) 即从实发额中扣减掉法院扣款   "_gbk,
      "3:(实际扣/补字段)  "_gbk,
      "",
      "A:当扣减操作时，所有处理后的结果字段值默认为不小于零:"_gbk,
      "  对格式1、格式2,结果字段=源字段-实际扣字段。"_gbk,
      "  【若使实际扣字段中所扣数体现为负值时，则需在“实际扣字段”前附前缀“-”，如“应发额(-法院扣款)实发额”】"_gbk,
      "  对格式3，实际扣字段=实际扣字段-[扣减额]   即源、结果字段均等同于“实际扣字段”"_gbk,
      "B:当补加操作时:"_gbk,
      "  对格式1、格式2，结果字段=源字段+实际补字段"_gbk,
      "  对格式3：实际补字段=实际补字段+[补加额]"_gbk,
  };
  return join(lines, "\n") + "\n";
}

Picking deduction_fields(const Table& target, std::string_view expression) {
  std::vector<std::string> numeric;
  for (const Field& field : target.fields()) {
    if (field.value_type() == ValueType::Number) numeric.push_back(field.name);
  }
  // a(b)c becomes a,b,c, the form in which the chosen names are handed over.
  return {numeric, replace_all(replace_all(trim(expression), "(", ","), ")", ","), kMostDeductionFields};
}

// The order of the chosen names decides their roles: one gives (a), two give a(b) and three give
// a(b)c, with the amount always in the parentheses unless it is the only name.
std::string deduction_expression(const Picking& fields) {
  const std::vector<std::string> names = fields.chosen_texts();
  if (names.empty()) return "";
  if (names.size() == 1) return "(" + names[0] + ")";
  return names[0] + "(" + names[1] + ")" + (names.size() > 2 ? names[2] : "");
}

bool check_deduction_source(Context& context, const Path& file) {
  const std::string required[] = {context.settings.jbxx_recordname, context.settings.jbxx_key};
  const auto source = checkdbfeditform(context, TableStore::name_of(file), {.extent = TableExtent::StructureOnly});
  const auto is_there = [&source](const std::string& field) { return source->table.find(field).has_value(); };
  // The test for source must come first, because is_there dereferences it. A table that cannot be
  // read ends in the same message as one that lacks a field.
  if (source && holds_dues(source->table) && std::ranges::all_of(required, is_there)) return true;
  context.host.message("不是应补或应扣数据表，该数据表中至少含“"_gbk + required[0] + "”“"_gbk + required[1] + "”"_gbk +
                       "“应处理额”三个字段"_gbk + "\n" + "若需要请到菜单中“新建数据表->应补或应扣数据表”建立"_gbk);
  return false;
}

PassChoice pass_choice(Context& context, std::string_view source, int shown, std::optional<int> read_back) {
  const PassChoice choice = choice_for_table(context, source, shown);
  // Without a number read back this is always unequal, so the choice from the table stands.
  if (shown != read_back) return choice;
  // The limits are widened to admit the kept number: a 7 read back where the table allows 0 to 4
  // gives 7 within 0 to 7.
  return {shown, std::min(choice.lowest, shown), std::max(choice.highest, shown)};
}

Table rows_numbered(const Table& source, int pass) {
  const std::optional<std::size_t> column = pass_column(source);
  if (!column) return source;
  Rows rows = source.all_rows();
  std::erase_if(rows, [&](Row row) { return source.value(row, *column).number() != Decimal(pass); });
  return source.pick(rows);
}

}  // namespace quarn

#include "engine/sets/evaluator.h"

#include "core/text/scanning.h"
#include "engine/analysis/used_fields.h"
#include "engine/evaluation.h"
#include "engine/failure.h"
#include "engine/library/parameters.h"
#include "engine/sets/binary_operators.h"
#include "engine/sets/group_totals.h"
#include "engine/sets/set_text.h"
#include "engine/sets/unary_operators.h"
#include "engine/table_union.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// One operand of a chain, with the operator before it; 0 when none stands there.
struct ChainLink {
  char operation = 0;
  Operand operand;

  bool begins_term() const { return operation == '+' || operation == '-'; }
};

using Links = std::span<ChainLink>;

bool is_group(std::string_view inside) { return inside.find(kSetOpenMask) != kNotFound; }

// "+" and "-" count directly before an operand, the other operators directly behind the previous one.
char operation_in(std::string_view gap) {
  if (gap.empty()) return 0;
  if (gap.back() == '+' || gap.back() == '-') return gap.back();
  return gap.front() == '+' || gap.front() == '-' ? 0 : gap.front();
}

// The longest name among the tables under "#" groups. Tables that only conditions read do not count.
int source_name_width(Engine& engine, std::string_view inside, bool in_marked_group) {
  if (!is_group(inside)) {
    return in_marked_group ? static_cast<int>(operand_name(engine.context(), inside).size()) : 0;
  }
  int width = 0;
  for (std::size_t at = inside.find(kSetOpenMask); at != kNotFound;) {
    const OperandText operand = operand_at(inside, at);
    width = std::max(width, source_name_width(engine, operand.inside, in_marked_group || inside.starts_with('#')));
    at = inside.find(kSetOpenMask, operand.end);
  }
  return std::min(width, kMaxTextWidth);
}

// Gives every record the name of its source, in a first column unless the table has that column already.
void adddbfcolumnsjbm(Table& table, std::string_view name, int width) {
  const auto existing = table.find(source_name_field());
  if (existing) width = std::max(width, table.field(*existing).width);
  Column names(Field::text(source_name_field(), width), table.row_count());
  for (Row row = 0; row < names.size(); ++row) names.set_cell(row, name);
  if (existing) {
    table.replace_column(*existing, std::move(names));
  } else {
    table.insert_column(0, std::move(names));
  }
}

// While a definition is tried without values for its parameters, and while it lives: the list of an operator that reads
// one of them, or a table whose name they decide, is computed on none of the records of its operand, where it is not
// evaluated; and where the operand stands for such a table, the names that the list reads besides its fields may be
// fields of the table.
class ListTrial {
 public:
  ListTrial(Engine& engine, std::string_view operand, std::string_view list, const Table& records)
      : engine_(engine), outer_(engine.list_fields_unknown), records_(&records) {
    if (engine.tried_definition.empty()) return;
    const bool unknown_fields = holds_stand_in_table(operand);
    engine.list_fields_unknown = unknown_fields;
    if (unknown_fields || holds_stand_in_table(list) ||
        reads_formal_parameters(unmask_set_brackets(list), engine.tried_definition)) {
      none_ = records.pick({});
      records_ = &*none_;
    }
  }
  ~ListTrial() { engine_.list_fields_unknown = outer_; }
  ListTrial(const ListTrial&) = delete;
  ListTrial& operator=(const ListTrial&) = delete;

  // Those on which the list is computed.
  const Table& records() const { return *records_; }

 private:
  Engine& engine_;
  bool outer_;
  std::optional<Table> none_;
  const Table* records_;
};

class Evaluator {
 public:
  Evaluator(Engine& engine, std::string_view whole)
      : engine_(engine), source_width_(contains(whole, "#") ? source_name_width(engine, whole, false) : 0) {}

  Operand operand(std::string_view inside) {
    if (!is_group(inside)) return leaf(inside);
    if (inside.starts_with(kSetOpenMask)) {
      const OperandText only = operand_at(inside, 0);
      if (only.end == inside.size() && only.condition.empty()) return operand(only.inside);
    }
    Operand result = result_of(engine_, [&] { return adduuu(trim(inside)); }).value_or(Operand());
    result.name = written_set(inside);
    return result;
  }

  Table chain(std::string_view text) {
    std::vector<ChainLink> all = links(text);
    return combine(all);
  }

 private:
  Operand leaf(std::string_view text) {
    Operand named = named_operand(engine_, text);
    if (names_sources_ && named.table) adddbfcolumnsjbm(*named.table, named.name, source_width_);
    return named;
  }

  // A group: a chain, with or without a prefix, or a unary operator.
  Operand adduuu(std::string_view text) {
    const char prefix = text.substr(1).starts_with(kSetOpenMask) ? text.front() : '\0';
    const std::string_view rest = text.substr(1);
    switch (prefix) {
      case '@':
        return {.table = chain_with_all_fields(rest)};
      case '#':
        return {.table = chain_with_source_names(rest)};
      case '%':
        return {.table = ordered(rest)};
      case '1':
      case '!':
      case '$':
      case '*':
      case ':':
        return unary(text);
      default:
        return {.table = chain(text)};
    }
  }

  Table chain_with_source_names(std::string_view text) const {
    Evaluator marking = *this;
    marking.names_sources_ = true;
    return marking.chain(text);
  }

  Table chain_with_all_fields(std::string_view text) {
    std::vector<ChainLink> all = links(text);
    if (all.size() < 2) return combine(all);
    std::vector<Table> structures;
    for (const ChainLink& link : all) {
      if (!link.operand.table) {
        const std::string& problem = structures.empty() ? "无法打开文件appunion1:"_gbk : "无法打开文件appunion2:"_gbk;
        engine_.report(problem + link.operand.name + "\n" + "该文件用空文件代替"_gbk);
      }
      structures.push_back(link.operand.table.value_or(unnamed_table(0)));
    }
    all.front().operation = '+';
    all.insert(all.begin(), {.operand = {.table = union_structure(structures)}});
    return combine(all);
  }

  Table ordered(std::string_view text) {
    const std::optional<std::string_view> before_list = strbeforecommas(text);
    if (!before_list) return sorted_records(engine_, chain(text), {});
    const Table records = chain(*before_list);
    const ListTrial trial(engine_, *before_list, text, records);
    return sorted_records(engine_, trial.records(), text);
  }

  Operand unary(std::string_view text) {
    std::string_view arguments = text.substr(1);
    const std::optional<std::string_view> before_arguments = strbeforecommas(arguments);
    const Operand source = operand(before_arguments ? *before_arguments : std::exchange(arguments, {}));
    if (!source.table && source.lack == Operand::Lack::Reported) throw Failed();
    const std::string written = unmask_set_brackets(text);
    if (!source.table) fail(engine_, "无法打开文件adduuu-1:"_gbk + source.name + "\n" + "表达式:"_gbk + written);

    arguments = trim(arguments);
    const ListTrial trial(engine_, before_arguments.value_or(text.substr(1)), arguments, *source.table);
    const Table& table = trial.records();
    switch (text.front()) {
      case '1':
        return source.single_record ? source : Operand{.table = first_record(table), .single_record = true};
      case '!':
        return {.table = unique_records(engine_, table, arguments)};
      case '$':
        return group_totals(engine_, table, arguments, written);
      case '*':
        return {.table = computed_columns(engine_, table, arguments)};
      default:
        return {.table = selected_columns(table, arguments)};
    }
  }

  std::vector<ChainLink> links(std::string_view text) {
    std::vector<ChainLink> all;
    std::size_t behind = 0;
    for (std::size_t at = text.find(kSetOpenMask); at != kNotFound; at = text.find(kSetOpenMask, behind)) {
      const char operation = operation_in(text.substr(behind, at - behind));
      if (all.empty() && operation == '-') fail(engine_, "记录集表达式非法：不能在记录集头就是减法啊"_gbk);
      const OperandText written = operand_at(text, at);
      all.push_back({operation, restricted(engine_, operand(written.inside), written.condition)});
      behind = written.end;
    }
    if (all.empty()) fail(engine_, "valsjktj不存在文件:"_gbk + unmask_set_brackets(text));
    return all;
  }

  // Applies "+" and "-" from left to right.
  Table combine(Links rest) {
    Table result = or_fail(dbfuuu(rest));
    while (!rest.empty()) {
      const bool subtracts = rest.front().operation == '-';
      const bool single_record = rest.front().operand.single_record && (rest.size() == 1 || rest[1].begins_term());
      const std::optional<Table> term = dbfuuu(rest);
      if (!term) continue;
      result = subtracts ? subtracted(engine_, result, *term, single_record) : app_union(std::move(result), *term);
    }
    return result;
  }

  // Takes the operands up to the next "+" or "-" off rest, and applies the operators between them.
  std::optional<Table> dbfuuu(Links& rest) {
    const auto end = std::find_if(rest.begin() + 1, rest.end(), std::mem_fn(&ChainLink::begins_term));
    const Links term(rest.begin(), end);
    rest = Links(end, rest.end());

    std::optional<Table> left = take_table(term.front().operand);
    if (!left) return std::nullopt;
    for (ChainLink& link : term.subspan(1)) {
      const std::optional<Table> right = take_table(link.operand);
      if (right) left = combined_by_key(engine_, std::move(*left), link.operation, *right);
    }
    return left;
  }

  // Takes the table out of an operand, or reports why it has none.
  std::optional<Table> take_table(Operand& operand) {
    if (!completes(engine_, [&] { valsjktj(engine_, operand); })) return std::nullopt;
    return std::move(operand.table);
  }

  Engine& engine_;
  int source_width_;
  bool names_sources_ = false;
};

// Whether, while a definition is tried without values, the condition reads a field, its parameters aside, that the
// operand's records lack, which is then told. The blank record, and what holds it, stand for a table whose name the
// parameters decide: its fields are not known.
bool lacks_fields_read(Engine& engine, const Operand& operand, std::string_view condition) {
  if (engine.tried_definition.empty() || operand.name.empty() || holds_stand_in_table(operand.name)) return false;
  const FieldNames lacking = checknotexistfield(
      engine.definitions(), engine.host(), with_formals_filled(condition, engine.tried_definition), *operand.table);
  if (!lacking.empty()) engine.report(lacking_fields_text(lacking, condition));
  return !lacking.empty();
}

// The operand's records, or none while a definition is tried without values and its condition reads the blank record
// that stands for a table whose name the parameters decide, whose fields are not known.
const Table& records_to_read(const Engine& engine, const Operand& operand, std::string_view condition, Table& none) {
  if (engine.tried_definition.empty() || !holds_stand_in_table(condition)) return *operand.table;
  none = operand.table->pick({});
  return none;
}

}  // namespace

const std::string& source_name_field() { return "__数据表名"_gbk; }

Operand evaluate_operand(Engine& engine, std::string_view inside) { return Evaluator(engine, inside).operand(inside); }

Table evaluate_chain(Engine& engine, std::string_view chain) { return Evaluator(engine, chain).chain(chain); }

Operand restricted(Engine& engine, Operand operand, std::string_view condition) {
  if (condition.empty() || operand.ignores_condition || !operand.table) return operand;
  const std::string_view inside = condition.substr(1, condition.size() - 2);
  if (lacks_fields_read(engine, operand, inside)) return {.name = operand.name};
  const Linking linking{
      .single_record = operand.single_record, .table_name = operand.name, .current_row = operand.current_row};
  Table none;
  const Table& table = records_to_read(engine, operand, inside, none);
  const auto rows = select_rows(engine, table, inside, linking);
  if (!rows) return {.name = operand.name};
  return {.table = table.pick(*rows), .name = operand.name, .current_row = operand.current_row};
}

}  // namespace quarn

/*
 * Runs a list of formula items over a table. AssignmentRun first resolves the condition and the
 * formulas, then takes the items in order, choosing rows for each or once for all, and hands them
 * to ItemRun. The steps share rows_, which holds the resolved condition and the chosen rows, while
 * the caller's Assigned is filled as the run goes, so it stays meaningful when an item fails.
 */
#include "engine/assignment.h"

#include "core/screen_log.h"
#include "core/text/scanning.h"
#include "engine/executor/item_run.h"
#include "engine/executor/reference_resolver.h"
#include "engine/executor/selection.h"
#include "engine/failure.h"
#include "engine/sets/set_text.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// The condition and the formulas are prepared as one text, since a definition made in one holds for both.
constexpr std::string_view kPartSeparator = "\x11";

class AssignmentRun {
 public:
  AssignmentRun(Engine& engine, Table& table, const Assignment& options, Assigned& result)
      : table_(table), options_(options), result_(result), scope_(engine, table, options.linking) {}

  void run() {
    const std::string formulas = resolve();
    // With per-item selection this early pass happens only for the log, which needs a count before
    // the first item; each item then selects again.
    if (!selects_per_item() || options_.log) select(first_statement(formulas));
    if (options_.log && !options_.rows)
      log_selection(scope_.engine().context(), rows_.assigned.size(), options_.selecting);
    for (const std::string_view text : split_top_level(formulas)) {
      const std::optional<FormulaItem> item = parse_formula_item(text);
      if (!item) continue;
      if (selects_per_item()) select_for(*item);
      ItemRun(scope_, table_, options_, *item, rows_).run();
      // In this mode select is not called for the item, so the rows are copied from rows_ once it
      // has run.
      if (rows_.tested_while_writing) result_.rows = rows_.assigned;
      scope_.relate_again(item->name);
      // Counted only when nothing has thrown: a failure in the third item leaves 2.
      ++result_.items;
    }
    if (options_.selects_after) select_after();
  }

 private:
  bool selects_per_item() const { return !options_.rows && options_.selecting == Selecting::PerItem; }
  const std::string& condition_keys() const {
    return options_.condition_keys ? *options_.condition_keys : options_.linking.keys;
  }

  // A condition tested before the items is tested for the first of them.
  std::string first_statement(const std::string& formulas) const {
    // For A=B+1,C=2 this gives "A with " and the written form of B+1. Texts that do not parse as
    // items are passed over.
    for (const std::string_view text : split_top_level(formulas)) {
      if (const std::optional<FormulaItem> item = parse_formula_item(text)) return statement_of(*item);
    }
    return scope_.written(formulas);
  }
  std::string statement_of(const FormulaItem& item) const {
    return item.name + " with " + scope_.written(item.expression);
  }

  // Resolves the condition into rows_, and gives the formulas.
  std::string resolve() {
    // Given rows make the condition needless, unless it is to be tested after the items.
    const std::string condition = options_.rows && !options_.selects_after ? "" : options_.condition;
    const std::string both = prepare_set_text(
        scope_.engine(), condition + std::string(kPartSeparator) + options_.formulas, scope_.linking());
    // "A>1", the separator and "B=A" put the boundary at 3, and the formulas start at 4. The first
    // separator counts, so the condition must not contain one.
    const std::size_t boundary = both.find(kPartSeparator);
    const std::string_view formulas = std::string_view(both).substr(boundary + 1);
    ReferenceResolver resolver(scope_);
    // The condition may use a key pair of its own, while the formulas use that of linking.
    rows_.condition = resolver.resolve_condition(std::string_view(both).substr(0, boundary), condition_keys(),
                                                 first_statement(std::string(formulas)));
    return resolver.resolve(formulas, options_.linking.keys, options_.log ? KeyCheck::Log : KeyCheck::Skip);
  }

  void select_for(const FormulaItem& item) {
    // When the condition reads other rows, writing one row can change whether a later one meets
    // it, so testing cannot all be done beforehand. First-per-key and delete_others need the full
    // set of meeting rows before any writing, and so select up front.
    rows_.tested_while_writing = options_.repeats == Repeats::All && !options_.delete_others &&
                                 Expression::try_parse(rows_.condition) &&
                                 scope_.bind(rows_.condition).dependencies().other_rows;
    if (rows_.tested_while_writing) {
      rows_.assigned = table_.undeleted_rows();
    } else {
      select(statement_of(item));
    }
  }

  void select_after() {
    // Uses the condition text resolved before the first item, but tests it on the table as it is
    // now.
    Rows rows = rows_meeting(scope_, rows_.condition, "拷贝条件表达式"_gbk);
    // Records handed in by a remembered selection were never narrowed to the first of each key, so neither is this.
    if (options_.repeats == Repeats::FirstPerKey && !options_.rows) {
      rows = first_rows_per_key(scope_, std::move(rows), condition_keys());
    }
    std::erase_if(rows, [&](Row row) { return table_.deleted(row); });
    result_.selected_after = std::move(rows);
  }

  void select(std::string_view statement) {
    if (options_.rows) {
      rows_.assigned = *options_.rows;
      // Given rows are not tested for deletion; only those past the end go. With 5 records, 4
      // stays and 5 is dropped.
      std::erase_if(rows_.assigned, [&](Row row) { return row >= table_.row_count(); });
    } else {
      rows_.assigned = meeting_condition(statement);
      std::erase_if(rows_.assigned, [&](Row row) { return table_.deleted(row); });
    }
    result_.rows = rows_.assigned;
  }

  Rows meeting_condition(std::string_view statement) {
    Rows rows = rows_meeting(scope_, rows_.condition, statement);
    if (options_.delete_others && selects_per_item()) {
      // This comes before the narrowing to one row per key, so further records of a key that meet
      // the condition are not marked as deleted.
      for (const Row row : other_rows(table_, rows)) table_.set_deleted(row);
    }
    if (options_.repeats == Repeats::All) return rows;
    // Kept in rows_ as well as returned; with Repeats::All it is not set here.
    rows_.measured = first_rows_per_key(scope_, std::move(rows), condition_keys());
    return *rows_.measured;
  }

  Table& table_;
  const Assignment& options_;
  Assigned& result_;
  RelatedScope scope_;
  ItemRows rows_;
};

}  // namespace

Assigned assign_formulas(Engine& engine, Table& table, const Assignment& assignment) {
  Assigned result;
  result.completed = completes(engine, [&] {
    try {
      AssignmentRun(engine, table, assignment, result).run();
    } catch (const NotFinite&) {
      result.not_finite = true;
      // Passed on so that completes still sees the failure; here only its kind is noted.
      throw;
    }
  });
  return result;
}

void log_selection(Context& context, std::size_t count, Selecting selecting) {
  const std::string& label =
      selecting == Selecting::PerItem ? "    ----- 目标表所涉及记录个数"_gbk : "  处理记录数"_gbk;
  screendisp(context, label + std::to_string(count) + "个"_gbk + kCrLf);
}

}  // namespace quarn

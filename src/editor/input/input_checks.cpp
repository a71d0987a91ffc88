/*
 * Decides whether the value in the current cell may stay, and asks the user what to do when it may
 * not. A check runs from the restricted list to the duplicate expressions and then to the saved
 * conditions, and stops at the first result other than Passed. The last two work on a preview of
 * the current row, so that they judge the row as it will be and not as it was. Expressions that
 * fail to evaluate let the input through, and their messages go to a store attached to the
 * document that tells each of them once.
 */
#include "editor/input/input_checks.h"

#include <algorithm>
#include <set>

#include "core/host.h"
#include "core/settings/settings.h"
#include "core/text/display_text.h"
#include "core/text/lists.h"
#include "editor/formulas/auto_formulas.h"
#include "editor/input/protection.h"
#include "editor/open_documents.h"
#include "editor/row_insertion.h"
#include "engine/analysis/record_number.h"
#include "engine/evaluation.h"
#include "platform/table/distinct_keys.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

// Limits how much of a condition is quoted in a message when the condition has no note of its own.
constexpr std::size_t kQuotedConditionSize = 100;

// The types are compared first, so the number 1 and the text "1" are unequal.
bool equal_values(const Value& a, const Value& b) {
  return a.type() == b.type() && compare_values(a, b, Collation::Bytes) == 0;
}

// Whether one of the given cells, other than own, holds value.
bool occurs_elsewhere(const Value& value, const Column& values, const Rows& cells, Row own) {
  if (value.type() != values.field().value_type()) return false;
  std::string scratch;
  // The wanted key gets a string of its own because scratch is used again for every cell compared.
  const std::string wanted(key_bytes(value, scratch));
  return std::ranges::any_of(cells,
                             [&](Row cell) { return cell != own && key_bytes(values, cell, scratch) == wanted; });
}

// Compares whole items, trimmed and without regard to case: " Qty " matches the field qty, but
// "qty+1" does not.
bool lists_field(std::string_view list, std::string_view field) {
  return std::ranges::any_of(strtodim(list),
                             [&](const std::string& item) { return equal_ignoring_case(trim(item), trim(field)); });
}

// The conditions and duplicate checks that could not be evaluated, each told once while the document is open. One that
// the user has changed since is another.
class FailedChecks : public DocumentListener {
 public:
  explicit FailedChecks(Document& document) : host_(document.context().host) {}

  void report(const SavedCondition& condition, const std::vector<std::string>& messages) {
    // The mark keeps the two parts apart: condition "ab" without keys and condition "a" with keys
    // "b" would otherwise count as the same check.
    report(condition.condition + kKeyPairMark + condition.key_pair, messages);
  }
  void report_duplicate_check(const std::string& expression, const std::vector<std::string>& messages) {
    // The leading mark keeps a duplicate expression from being taken for a condition with the same
    // text.
    report(kDuplicateCheckMark + expression, messages);
  }

 private:
  static constexpr char kKeyPairMark = '\1';
  static constexpr char kDuplicateCheckMark = '\2';

  void report(const std::string& check, const std::vector<std::string>& messages) {
    // The test for messages comes before the insert, so a failure that left no text does not use
    // up the one time it may be told.
    if (messages.empty() || !told_.insert(check).second) return;
    host_.message(join(messages, "\n"));
  }

  Host& host_;
  std::set<std::string> told_;
};

// One check of one cell. The cell, its value and its row number are taken at construction and are
// not refreshed, so an object serves for a single run.
class CellCheck {
 public:
  explicit CellCheck(Document& document)
      : document_(document),
        host_(document.context().host),
        cell_(document.current()),
        column_(document.column(cell_.column)),
        value_(document.value(cell_)),
        row_number_(std::to_string(document.current_row() + 1)) {}

  // A read-only cell skips the list, as the user could not have typed there, but in a row just
  // added its value still goes through the duplicate checks and conditions.
  CheckOutcome run() {
    const bool editable = !activetextisreadonlyornot(document_);
    CheckOutcome outcome = editable ? check_list() : CheckOutcome::Passed;
    if (outcome != CheckOutcome::Passed || !(editable || accessory().recordisjustadded)) return outcome;
    // The list has been checked by now whatever is due; this state governs only the duplicate
    // checks and conditions.
    if (document_.edit.needtocheckcondi == DueChecks::None) return outcome;
    // Avoids building the preview when there is neither a marked condition nor a duplicate
    // expression to use it.
    if (!ifcondiautocheck(document_) && is_blank(accessory().expofduplicatewheninput)) return outcome;

    const Table preview = preview_current_row(document_, cell_.column);
    outcome = check_duplicates(preview);
    // Conditions run only after the duplicates have passed, because a refusal there may already
    // have deleted the row.
    return outcome == CheckOutcome::Passed ? check_conditions(preview) : outcome;
  }

 private:
  const Accessory& accessory() const { return document_.accessory; }
  bool all_due() const { return document_.edit.needtocheckcondi == DueChecks::All; }

  // The list is formed, and a failure told, before an empty value is let through.
  CheckOutcome check_list() {
    if (!column_.quick_list || !column_.quick_list->restricted) return CheckOutcome::Passed;
    const std::optional<Column> values = column_.quick_list->values();
    if (!values) host_.message("无法形成动态字段值快捷输入序列"_gbk);
    // A list that could not be formed refuses nothing: the user has had the message and keeps the
    // value.
    return !values || value_.empty() || is_listed(*values) ? CheckOutcome::Passed : refuse_unlisted();
  }

  bool is_listed(const Column& values) const {
    const Field& field = document_.table().field(column_.field);
    // A memo has no width to cut to, so kNotFound leaves its list entries whole.
    const std::size_t width = field.is_memo() ? kNotFound : field.standard().width;
    const bool as_text = values.field().value_type() == ValueType::Text;
    const std::string text = e_s(value_);
    for (Row row = 0; row < values.size(); ++row) {
      // Text entries are compared as the field could hold them. With a width of 4, "New York" is
      // cut to "New " and the second trim makes it "New", which matches a cell holding "New".
      // Other entries must agree in type as well as value.
      if (as_text ? trim(cut(trim(values.cell(row)), width)) == text : equal_values(values.value(row), value_))
        return true;
    }
    return false;
  }

  CheckOutcome refuse_unlisted() {
    const bool is_name = document_.kind.dbfisryb && column_.name == document_.context().settings.jbxx_recordname;
    const std::string hint = "\n\n\n" + (is_name ? "应重新输入代码或清空"_gbk
                                                 : "(重新输入时按ALT+向上或向下光标键或"_gbk + "\n" +
                                                       "双击单元格后弹出快捷字段挂弹列表输入)"_gbk);
    const std::string problem = "此值“"_gbk + e_s(value_) + "”超出字段值快捷输入序列所定义范围"_gbk + "\n";
    // Where rows may not be deleted there is no choice to offer, so the user only gets the message
    // and the cell stays refused.
    if (document_.has_option(EditOption::NoDeletingRows)) {
      host_.message(problem + "故不可输入"_gbk + hint);
      return CheckOutcome::Refused;
    }
    const Answer answer = host_.ask({.text = problem + "故不可输入,是：删除本记录，否：清空"_gbk + hint,
                                     .buttons = Buttons::YesNoCancel,
                                     .default_answer = Answer::Cancel});
    if (answer == Answer::Yes) return delete_row();
    // Clearing still counts as a refusal, so this attempt does not pass. At the next check the
    // empty value is let through by check_list.
    if (answer == Answer::No) empty_cell();
    return CheckOutcome::Refused;
  }

  void empty_cell() {
    // An edit already pending keeps its record of the earlier content; a new one must save the
    // value and the stored bytes before set_value overwrites them.
    if (!document_.edit.pending) {
      const Column& values = document_.table().column(column_.field);
      document_.edit.pending = PendingEdit{value_, std::string(values.cell(cell_.record))};
    }
    // Marks the empty value as not typed by the user, so that is_checked_value does not hold it
    // against the conditions.
    document_.edit.pending->entered = false;
    document_.set_value(cell_, Value::empty_of(value_.type()));
  }

  // An edit can also repeat a value indirectly: if typing in price starts a formula that fills
  // total, and total is listed, the check is due although price is not listed.
  bool duplicates_are_due() const {
    const std::string& fields = accessory().expofduplicatewheninput;
    const auto computes_listed_field = [&](std::size_t item) {
      return lists_field(fields, document_.plan[item].target);
    };
    return all_due() || lists_field(fields, column_.name) ||
           std::ranges::any_of(items_started_by(document_, cell_.column), computes_listed_field);
  }

  CheckOutcome check_duplicates(const Table& preview) {
    if (!duplicates_are_due()) return CheckOutcome::Passed;
    // The first repeated value ends the loop, so the user answers for one expression at a time.
    for (const std::string& expression : strtodim(accessory().expofduplicatewheninput)) {
      if (is_blank(expression)) continue;
      if (const std::optional<Value> repeated = repeated_value(preview, expression)) {
        return refuse("所显示记录中检测字段表达式["_gbk + expression + "]有重复值:"_gbk + e_s(*repeated) + "\n" +
                          ",不可输入。"_gbk,
                      "是否需要删除当前记录行？"_gbk);
      }
    }
    return CheckOutcome::Passed;
  }

  // The value that the expression will have in this row, if another shown row has it too. An expression that cannot be
  // evaluated, or gives a number that is not finite, must not keep the user from typing: it is passed over, and the
  // user is told why the first time.
  std::optional<Value> repeated_value(const Table& preview, const std::string& expression) const {
    // Must exist before the evaluations below, so that their messages are collected here for the
    // report.
    const CapturedMessages failures(document_.engine());
    ResolvedText numbering;
    const std::string numbered = reploutsidejlh(expression, row_number_, &numbering);
    const std::optional<Column> own =
        compute_column(document_.engine(), preview, numbered, preview_linking({}, numbering));
    // Three results are kept apart: true for a repeat, false for none, and nothing when either
    // this row's value or the other rows' values could not be computed.
    const std::optional<bool> repeated = own ? another_row_has(numbered, numbering, own->value(0)) : std::nullopt;
    if (!repeated) document_.attachment<FailedChecks>().report_duplicate_check(expression, failures.texts());
    // own is read only when repeated is true, which it cannot be unless own has a value.
    return repeated.value_or(false) ? std::optional(own->value(0)) : std::nullopt;
  }

  // A plain field is read where it is, without a copy of the view. Nothing when the expression cannot be evaluated.
  std::optional<bool> another_row_has(const std::string& expression, const ResolvedText& numbering,
                                      const Value& value) const {
    if (const std::optional<std::size_t> field = document_.table().find(trim(expression))) {
      // The row to leave out is named by its record here but by its place in the view further
      // down, because visible_records gives a table with rows of its own. For record 40 shown as
      // the third row, that is 40 here and 2 there.
      return occurs_elsewhere(value, document_.table().column(*field), document_.view().shown(), cell_.record);
    }
    const Table view = document_.visible_records();
    const std::optional<Column> values =
        compute_column(document_.engine(), view, expression, {.table_name = table_name(), .rewritten = &numbering});
    if (!values) return std::nullopt;
    return occurs_elsewhere(value, *values, view.all_rows(), document_.current_row());
  }

  // An empty value (blank, 0, F, an empty date) is not checked, unless the user has just entered it: a rule that
  // refuses 0 must see a 0 that was typed, picked or pasted, but not a cell that was cleared, never touched or written
  // by another road.
  bool is_checked_value() const {
    return !value_.empty() || (document_.edit.pending && document_.edit.pending->entered);
  }

  CheckOutcome check_conditions(const Table& preview) {
    if (!is_checked_value()) return CheckOutcome::Passed;
    for (const SavedCondition& condition : accessory().econdix) {
      // The cheap test of what is due comes first, so that a condition nobody asked for is not
      // evaluated.
      if (!is_due(condition) || !holds(condition, preview)) continue;
      const std::string note(trim(condition.note));
      const std::string quoted(cut(condition.condition, kQuotedConditionSize));
      // A refusal ends the loop, whereas a warning only shows its message and goes on, so one
      // value can bring several warnings before it passes.
      if (condition.refuse_input) {
        const std::string keys = is_blank(condition.key_pair) ? "" : "\n" + "关联字段表达式:"_gbk + condition.key_pair;
        // A note written for the condition replaces the quoted condition and its keys altogether.
        return refuse("检测到条件:"_gbk + "\n" + (note.empty() ? quoted + keys + "\n" + "不能被输入"_gbk : note),
                      "\n" + "是否需要删除当前记录行？按N则重薪输入或清空本单元格数据"_gbk);
      }
      host_.message("检测到第"_gbk + row_number_ + "记录符合条件:"_gbk + (note.empty() ? quoted : note));
    }
    return CheckOutcome::Passed;
  }

  bool is_due(const SavedCondition& condition) const {
    // Conditions marked only for the count on opening are not tested on input.
    if (!condition.refuse_input && !condition.warn_on_input) return false;
    // In a row just added every field counts as changed, so the trigger fields do not narrow the
    // choice. Blank trigger fields mean that an edit in any column makes the condition due.
    return accessory().recordisjustadded || all_due() || is_blank(condition.trigger_fields) ||
           lists_field(condition.trigger_fields, column_.name);
  }

  // A condition that cannot be evaluated must not keep the user from typing: it is passed over, and the user is told
  // why the first time.
  bool holds(const SavedCondition& condition, const Table& preview) const {
    const CapturedMessages failures(document_.engine());
    ResolvedText numbering;
    const std::string numbered = reploutsidejlh(condition.condition, row_number_, &numbering);
    const std::optional<Rows> rows =
        rows_kept_by_delete(document_.engine(), preview, numbered, preview_linking(condition.key_pair, numbering));
    if (!rows) document_.attachment<FailedChecks>().report(condition, failures.texts());
    // The condition holds if it keeps any row of the preview.
    return rows && !rows->empty();
  }

  std::string table_name() const { return document_.file.editpredbf.text(); }

  // Messages show the text with the row number as the user wrote it.
  Linking preview_linking(const std::string& key_pair, const ResolvedText& numbering) const {
    // The result points at numbering, a local of the caller, and so must not outlive the call it
    // is built for.
    return {.keys = key_pair, .table_name = table_name(), .current_row = true, .rewritten = &numbering};
  }

  CheckOutcome refuse(const std::string& problem, const std::string& offer_to_delete) {
    if (document_.has_option(EditOption::NoDeletingRows)) {
      host_.message(problem);
      return CheckOutcome::Refused;
    }
    // No is the default, so that a hasty key press keeps the row.
    const Answer answer = host_.ask({.text = problem + offer_to_delete, .default_answer = Answer::No});
    return answer == Answer::Yes ? delete_row() : CheckOutcome::Refused;
  }

  CheckOutcome delete_row() {
    // From here on the members describe a row that is gone; every caller therefore returns this
    // outcome at once.
    deletecurrentrecord(document_);
    return CheckOutcome::RowDeleted;
  }

  Document& document_;
  Host& host_;
  // Must stay declared before column_ and value_, which are initialised from it: members are
  // initialised in the order of declaration.
  const Cell cell_;
  const GridColumn& column_;
  const Value value_;
  const std::string row_number_;
};

}  // namespace

CheckOutcome check_current_cell(Document& document) {
  // Held until run has returned, so it covers the evaluations and the questions to the user as
  // well.
  const AsCurrentEditor acting(document);
  return CellCheck(document).run();
}

// A true result does not mean that a condition is due for the current cell; is_due settles that
// for each one.
bool ifcondiautocheck(const Document& document) {
  return std::ranges::any_of(document.accessory.econdix, [](const SavedCondition& condition) {
    return condition.refuse_input || condition.warn_on_input || condition.count_on_open;
  });
}

}  // namespace quarn

#include "definitions/builder/session.h"

#include <algorithm>

#include "core/text/lists.h"
#include "definitions/builder/context_row.h"
#include "definitions/field_choices.h"
#include "engine/analysis/usable_definitions.h"
#include "engine/engine.h"
#include "engine/expression_list.h"
#include "engine/record_sets.h"
#include "platform/text/error.h"

namespace quarn {

BuilderSession::BuilderSession(Engine& engine, BuilderRequest request, std::optional<ScriptDefinitions> macrodim)
    : engine_(engine),
      request_(std::move(request)),
      in_script_(macrodim.has_value()),
      macrodim_(std::move(macrodim).value_or(ScriptDefinitions())) {
  for (const ListedDefinition& grouping : list_value_groupings(engine_.definitions(), {})) {
    allfzname_.push_back(grouping.reference);
  }
  if (!request_.source) return;
  source_ = &cc_.try_emplace({}, engine_, "", *request_.source, macrodim_, request_.excludefzm).first->second;
  whichjlj_ = source_;
  if (request_.mode == BuilderMode::Formulas) {
    bb3formula_ = names_of_fields(request_.formula_target.value_or(*request_.source));
    shown_ = ContextRows::FormulaTarget;
  }
}

std::string BuilderSession::expanded(std::string_view text) const {
  return in_script_ ? macroreplace(engine_.host(), macrodim_, text) : std::string(text);
}

Table BuilderSession::context_table() const { return whichjlj_ ? whichjlj_->table() : Table(); }

const std::vector<std::string>& BuilderSession::context_rows() const {
  if (shown_ == ContextRows::ValueGroupings) return allfzname_;
  return shown_ == ContextRows::RecordSet && whichjlj_ ? whichjlj_->rows() : bb3formula_;
}

std::optional<Table> BuilderSession::evaluate(const ContextChange& change) const {
  // Half-written text fails all the time, and must not interrupt the typing.
  const CapturedMessages silence(engine_);
  try {
    const std::optional<Table> table =
        change.record_set.empty() ? request_.source : evaluate_record_set(engine_, expanded(change.record_set));
    if (!table) return std::nullopt;
    const Rows undeleted = table->undeleted_rows();
    const Table records = undeleted.size() == table->row_count() ? *table : table->pick(undeleted);
    if (change.items.empty()) return records;
    const auto extended = strtosjk(engine_, records, change.items, {.columns = ListColumns::AllAndItems});
    return extended ? extended->table : records;
  } catch (const Error&) {
    return std::nullopt;
  }
}

bool BuilderSession::sjljtoshowtjfz(const ContextChange& change) {
  const std::pair key(change.record_set, change.items);
  auto found = cc_.find(key);
  if (found == cc_.end()) {
    std::optional<Table> table = evaluate(change);
    if (!table) return false;
    found = cc_.try_emplace(key, engine_, change.record_set, std::move(*table), macrodim_).first;
  }
  if (&found->second != whichjlj_ || !change.keep_rows) shown_ = ContextRows::RecordSet;
  whichjlj_ = &found->second;
  return true;
}

Advice BuilderSession::assist(std::string_view text, std::size_t caret) {
  const auto expand_quietly = [this](std::string_view part) {
    const CapturedMessages silence(engine_);
    return expanded(part);
  };
  Advice advice = advise({.request = request_,
                          .text = text,
                          .caret = caret,
                          .state = typing_,
                          .context_rows = whichjlj_ ? whichjlj_->rows() : std::span<const std::string>(),
                          .source_in_context = whichjlj_ == source_,
                          .expand = expand_quietly});
  typing_ = advice.state;
  if (advice.context && !sjljtoshowtjfz(*advice.context)) {
    const std::string& note = advice.context->failure_note;
    return {.state = typing_, .stopped = !note.empty(), .note = note};
  }
  if (advice.rows) shown_ = *advice.rows;
  return advice;
}

void BuilderSession::note_input(LastInput kind) {
  typing_.lastinputfrom = kind;
  if (kind == LastInput::Field) typing_.after_group_name = shown_ == ContextRows::ValueGroupings;
}

std::vector<int> BuilderSession::displayotherfields(std::string_view before_caret, FieldFilter filter) const {
  const FieldNames used =
      distinguishfield(engine_.definitions(), engine_.host(), seperatetextwith(before_caret, ",", "\r"));
  const Table table = context_table();
  const std::vector<std::string>& rows = context_rows();
  std::vector<int> unused;
  for (int index = 0; index < std::ssize(rows); ++index) {
    const std::string& row = rows[index];
    const bool is_plain_field = kind_of_row(row) == ContextRowKind::Field && !row.starts_with('_');
    const bool is_wanted = filter == FieldFilter::All || row_type_letter(engine_.definitions(), table, row) == 'N';
    if (is_plain_field && is_wanted && std::ranges::count(used, row) == 0) unused.push_back(index);
  }
  return unused;
}

}  // namespace quarn

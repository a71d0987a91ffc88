/*
 * Works out what may follow the caret in a half-written expression: texts to offer, rows to show
 * beside them, or a reason to stop. advise() makes one Assistant per question, which cuts the text
 * at the caret and tries its rules in a fixed order until one claims the situation. The rules
 * share the advice being built, whose state starts as a copy of the situation's and is handed back
 * changed. Rules that need a set's fields look for the set in the expanded text and pass it to
 * change_context(). Last, complete_offers() adds what follows from brackets, open sets and the
 * offers already made.
 */
#include "definitions/builder/assistant.h"

#include <algorithm>

#include "core/text/identifiers.h"
#include "core/text/scanning.h"
#include "core/text/set_references.h"
#include "definitions/builder/caret_text.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr std::string_view kOperators = "+-*/$><#!^=,";
constexpr std::string_view kOperandStarts = "<<,(,IN,!";
constexpr std::size_t kPrefixSize = 3;  // as of "<<%"

// Whether text ends with a record set that is the right side of an IN test.
bool ends_with_in_test(std::string_view text) {
  const auto before = before_last_set(text);
  return before && ends_with(*before, "IN");
}

// The finished name=expression items of a field list.
std::string named_items(std::string_view list) {
  std::vector<std::string_view> items = split_top_level(list);
  // The last item is the one being typed: "a=b+1,c=2,d" gives "a=b+1,c=2". This relies on at least
  // one item coming back, even for an empty list.
  items.pop_back();
  std::vector<std::string> named;
  for (const std::string_view item : items) {
    const std::size_t sign = item.find('=');
    const bool balanced = count_occurrences(item, "(") == count_occurrences(item, ")");
    if (sign != kNotFound && isvariable(item.substr(0, sign)) && balanced) named.emplace_back(item);
  }
  return join(named, ",");
}

// One decision. Each rule tells whether it applies, and if so fills in the advice.
class Assistant {
 public:
  explicit Assistant(const TypingSituation& situation)
      : situation_(situation),
        request_(situation.request),
        text_(situation.text.substr(0, situation.caret), request_.lines_are_items()),
        advice_{.state = situation.state} {}

  Advice decide() {
    // The order decides where conditions overlap: "<<a>>+" must reach after_set_operator, which
    // offers a set, before before_operand can claim the "+" for a field.
    static constexpr std::array kRules = {
        &Assistant::in_set_parameters,   &Assistant::after_sort_option,  &Assistant::after_record_set,
        &Assistant::after_set_operator,  &Assistant::after_in,           &Assistant::at_start,
        &Assistant::before_operand,      &Assistant::after_group,        &Assistant::before_grouping_name,
        &Assistant::in_set_expression,   &Assistant::after_field_equals, &Assistant::after_field,
        &Assistant::after_other_operand, &Assistant::after_comma,        &Assistant::in_sets_or_fields};
    if (text_.text().empty()) advice_.state = {};
    // This has to happen before the rules run, as several of them ask what the last input was.
    if (text_.ends_with_connective()) forget_last_input();
    advice_.stopped = advice_.in_literal = text_.in_literal();
    if (advice_.stopped) return advice_;

    for (const auto rule : kRules) {
      if ((this->*rule)()) break;
    }
    // An empty list stays empty, so a rule that stopped, or that only enabled the context, gets
    // nothing added.
    if (!advice_.offers.empty()) complete_offers();
    if (text_.in_prefixed_set()) advice_.context_enabled = true;
    return advice_;
  }

 private:
  bool formulas() const { return request_.mode == BuilderMode::Formulas; }
  bool field_list() const { return request_.mode == BuilderMode::FieldList; }
  bool sets_or_fields() const { return request_.mode == BuilderMode::RecordSetOrField; }
  bool last_was(LastInput kind) const { return advice_.state.lastinputfrom == kind; }
  void forget_last_input() { advice_.state.lastinputfrom = LastInput::Typed; }

  bool offered(std::string_view item) const { return std::ranges::count(advice_.offers, item) > 0; }

  void offer(std::string_view list) {
    // The ASCII comma separates the offers, so a comma that is itself on offer is written
    // full-width, and offered_text() turns it back. Repeated items keep their first place.
    for (const std::string_view item : split(list, ",")) {
      if (!offered(item)) advice_.offers.emplace_back(item);
    }
  }

  void offer_sort_options(std::string_view options = "[/D],[/B],[/C]") {
    if (request_.sort_options && text_.depth() == 0) offer(options);
  }

  void offer_comma_in_prefixed_set() {
    if (text_.in_prefixed_set()) offer("，"_gbk);
  }

  // This only marks the advice; the rule must still return true, or later rules would run and add
  // offers.
  void stop(std::string note) {
    advice_.stopped = true;
    advice_.note = std::move(note);
  }

  bool in_set_parameters() {
    if (!text_.ends_in_any("(,") || !text_.open_set().starts_with("<<记录集."_gbk)) return false;
    stop({});
    return true;
  }

  bool after_sort_option() {
    if (!request_.sort_options || !(text_.ends("[/D]") || text_.ends("[/B]") || text_.ends("[/C]"))) return false;
    offer("，,[/D],[/B],[/C]"_gbk);
    return true;
  }

  bool after_record_set() {
    if (!text_.ends(">>")) return false;
    // In "a IN<<b>>" the test is complete and a condition, connective or comma may follow; behind
    // a plain "<<b>>" come set operators or "." for a field.
    if (ends_with_in_test(text_.text())) {
      offer("(, AND , OR ,，"_gbk);
    } else {
      offer("+,-,U,N,*,(,.");
      offer_comma_in_prefixed_set();
    }
    return true;
  }

  bool after_set_operator() {
    const std::string_view operand = text_.without_last_character();
    // A condition in brackets still belongs to its set: for "<<a>>(x)+" the operand is "<<a>>(x)",
    // and the text before its group ends with ">>", so another set is offered.
    if (!text_.ends_in_any("+-UN*") || !before_last_group(operand).value_or(operand).ends_with(">>")) return false;
    forget_last_input();
    offer("<<");
    return true;
  }

  bool after_in() {
    if (!text_.ends("IN")) return false;
    offer("<<");
    return true;
  }

  bool at_start() {
    // Right behind "<<" one of these characters is a prefix of the set, not an operator, so "<<%"
    // still counts as a start.
    const bool after_prefix = text_.ends_in_any("!%$*#:") && text_.without_last_character().ends_with("<<");
    if (!text_.text().empty() && !text_.ends("<<") && !after_prefix) return false;
    forget_last_input();
    if (text_.text().empty() && request_.source) {
      offer(kOperandStarts);
      advice_.context_enabled = true;
      // A default context is asked for only when the source is not the context already; otherwise
      // the field stays unset and nothing changes.
      if (!situation_.source_in_context) advice_.context.emplace();
    } else {
      offer(text_.ends("<<") ? "<<,>>" : "<<");
    }
    return true;
  }

  bool expects_operand() const {
    // In item lists a "(" opens an operand unless it follows a record set; those two forms are
    // left to in_set_expression().
    if (request_.is_item_list() && text_.ends("(")) return !text_.ends(">>(") && !text_.ends(">>.(");
    if (text_.in_prefixed_set()) return false;
    if (request_.source && text_.ends(",") && text_.depth() == 0) return true;
    return (last_was(LastInput::Typed) || last_was(LastInput::Field)) && text_.ends_in_any(kOperators) && !formulas();
  }

  bool before_operand() {
    if (!expects_operand()) return false;
    const std::string set = pbeforejlj(situation_.expand(text_.text()));
    // Without a set in front and without a source there are no fields to choose from. The note is
    // left out where a set, not a field, may be what comes next.
    if (set.empty() && !request_.source) {
      const bool needless =
          text_.ends_in_any("<>") || text_.without_last_character().ends_with(">>") || sets_or_fields();
      stop(needless ? "" : "不可输入该记录集,请将有关记录集填写准确完整"_gbk);
      return true;
    }
    // In Formulas mode only a comma outside all brackets leads here, where the target of the next
    // formula is due.
    if (formulas() && text_.depth() == 0) {
      advice_.rows = ContextRows::FormulaTarget;
      advice_.help_enabled = false;
    } else {
      change_context(set);
    }
    advice_.context_enabled = true;
    offer(text_.ends_in_any(kOperators) ? "<<,(" : kOperandStarts);
    return true;
  }

  bool after_group() {
    if (!text_.ends(")") || formulas()) return false;
    const std::string_view before = before_last_group(text_.text()).value_or("");
    // "<<a>>(x)" is still a record set and takes set operators, while "a IN<<b>>(x)" is a finished
    // test and falls through to the connectives below.
    if (before.ends_with(">>") && !ends_with_in_test(before)) {
      forget_last_input();
      offer("+,-,U,N,*,.");
      offer_comma_in_prefixed_set();
    } else if (field_list() && (before.ends_with(">>.") || name_character_before(before, before.size()))) {
      offer("+,-,*,/,#,=,，, AND , OR "_gbk);
      offer_sort_options();
    } else {
      offer(before.ends_with(">>") ? " AND , OR ,.,，"_gbk : "+,-,*,/,#,=,，,>,<, AND , OR "_gbk);
    }
    return true;
  }

  bool before_grouping_name() {
    if (!text_.ends(".") || text_.ends(">>.")) return false;
    const std::string_view operand = text_.without_last_character();
    // The name is raised to upper case before the comparison, so context_rows must hold upper-case
    // names to match.
    const std::string name = upper(operand.substr(ratednotzd(operand)));
    const bool after_field_group = before_last_group(operand).value_or("").ends_with('.');
    if (!after_field_group && std::ranges::count(situation_.context_rows, name) == 0) return false;
    advice_.rows = ContextRows::ValueGroupings;
    advice_.context_enabled = true;
    return true;
  }

  bool at_set_argument() const { return text_.in_prefixed_set() && text_.ends_in_any(",="); }

  bool expects_set_expression() const {
    return text_.ends_with_connective() || text_.ends("(") || text_.ends(">>.") || text_.ends(").") ||
           text_.in_set_field_group() || advice_.state.after_group_name || at_set_argument() ||
           (formulas() && (text_.ends(")") || text_.ends_in_any(kOperators)));
  }

  // The record set that the expression at the caret belongs to; empty when the text names none. Nothing where the
  // context is to stay what it is.
  std::optional<std::string> enclosing_set() const {
    const CaretText expanded(situation_.expand(text_.text()), request_.lines_are_items());
    const std::string_view text = expanded.text();
    const std::string_view operands = expanded.in_prefixed_set() ? expanded.open_set().substr(kPrefixSize) : "";
    if (at_set_argument()) {
      std::string_view rest = operands;
      // An argument may name no set of its own; that gives nothing rather than an empty set, so
      // the context stays and the rule does not stop.
      std::string set = text_.depth() > 0 ? pbeforejlj(text) : std::string(strbeforecommas(rest).value_or(""));
      return set.empty() ? std::nullopt : std::optional(std::move(set));
    }
    if (text.ends_with(">>(") || text.ends_with(">>.") || text.ends_with(">>.(")) {
      // For "x+<<a>>.(" this cuts back to "x+<<a>>"; the part before the last set is "x+", which
      // leaves "<<a>>".
      const std::string_view with_set = text.substr(0, text.rfind('>') + 1);
      const auto before = before_last_set(with_set);
      return before ? std::optional(std::string(with_set.substr(before->size()))) : std::nullopt;
    }
    if (text_.in_prefixed_set() && text_.depth() == 0 && !text_.ends(").")) {
      const std::size_t end = strfindnext(operands, 0, "<<", ">>");
      // With no complete set found the result is empty, not absent, which makes
      // in_set_expression() stop if there is no source either.
      return std::string(operands.substr(0, end == kNotFound ? 0 : end + 1));
    }
    return pbeforejlj(text);
  }

  bool in_set_expression() {
    if (!expects_set_expression()) return false;
    const std::optional<std::string> set = enclosing_set();
    if (set && set->empty() && !request_.source) {
      const bool needless = sets_or_fields() || (text_.in_prefixed_set() && text_.ends("("));
      stop(needless ? "" : "不可输入该记录集，请将有关记录集填写完整2"_gbk);
    } else {
      if (set) change_context(*set, "无法解析前边的记录集,请重新进行"_gbk);
      // The flag has done its work by leading here; left set in the returned state, it would lead
      // here again.
      advice_.state.after_group_name = false;
      advice_.context_enabled = true;
      offer_in_set_expression();
    }
    // This must follow change_context(), which still reads the last input to decide whether the
    // rows stay.
    forget_last_input();
    return true;
  }

  void offer_in_set_expression() {
    if (text_.ends(".")) {
      offer("(");
      advice_.wants_names = true;
    } else if (text_.in_set_field_group() && !text_.ends(">>.(")) {
      offer("+,-,*,/,，, AND , OR "_gbk);
    } else if (formulas() && text_.ends(")")) {
      offer(offers_after_formula_group());
    } else if (formulas() && text_.ends_in_any(kOperators)) {
      offer("<<,(");
      // Behind a comma the rows keep their default; behind the other operators those of the record
      // set are wanted.
      if (!text_.ends(",")) advice_.rows = ContextRows::RecordSet;
    } else {
      offer(kOperandStarts);
    }
  }

  std::string offers_after_formula_group() const {
    const auto before_set = before_last_set(before_last_group(text_.text()).value_or(""));
    if (!before_set) return "+,-,*,/,，, AND , OR ,."_gbk;
    if (ends_with(*before_set, "IN")) return "，, AND , OR "_gbk;
    // The character in front of the set decides: in "b+<<a>>(x)" it is "+", so set operators are
    // offered, while "c=<<a>>(x)" gets only ".".
    const bool in_set_algebra = contains("<+UN-#@%*$!:", cut_from_end(*before_set, 1));
    return in_set_algebra ? "，,+,-,U,N,*,."_gbk : ".";
  }

  bool after_field_equals() {
    if (!last_was(LastInput::Field) || !text_.ends("=")) return false;
    advice_.context_enabled = true;
    offer("<<,(");
    return true;
  }

  bool ends_with_name() const {
    const std::string_view text = text_.text();
    // Without a blank rfind gives npos, and adding 1 wraps to 0, so the whole text is tested.
    return isvariable(text.substr(text.rfind(' ') + 1));
  }

  bool after_field() {
    // Outside item lists a typed name counts as a field too, even when it was not picked from the
    // rows.
    if (!last_was(LastInput::Field) && (request_.is_item_list() || !ends_with_name())) return false;
    if (text_.ends_in_any("$><#=")) {
      advice_.context_enabled = true;
      offer("<<,(");
    } else if (text_.after_blank()) {
      // The blank is already typed, so these connectives come without a leading one.
      offer("AND ,OR ");
    } else {
      offer(">,<,=,$,.,+,-,*,/,#,，, AND , OR "_gbk);
      offer_sort_options();
    }
    return true;
  }

  bool after_other_operand() {
    // This is the one case turned down, so after_comma() and in_sets_or_fields() run only behind a
    // table file outside a prefixed set.
    if (last_was(LastInput::TableFile) && !text_.in_prefixed_set()) return false;
    advice_.context_enabled = true;
    if (!request_.source) {
      if (!text_.ends_in_any("$+-*/#")) offer(" AND , OR ,>,<,=,$,+,-,*,/,#,，"_gbk);
      if (text_.ends_in_any("<>=$#+-*/")) offer("<<");
    } else if (formulas()) {
      offer(">,<,=,$,.,+,-,*,/,#,，, AND , OR "_gbk);
    } else if (!field_list()) {
      offer(" AND , OR ,，,+,-,*,/,=,#"_gbk);
    } else if (last_was(LastInput::Condition)) {
      offer(text_.ends("=") ? "<<,(" : " AND , OR ,，"_gbk);
    } else if (text_.ends("=")) {
      offer("(,<<");
    } else {
      offer(" AND , OR ,+,-,*,/,，,<<"_gbk);
      offer_sort_options("[/D],[/C],[/B]");
    }
    return true;
  }

  bool after_comma() {
    advice_.context_enabled = text_.ends(",");
    return advice_.context_enabled;
  }

  bool in_sets_or_fields() {
    if (!sets_or_fields()) return false;
    advice_.context_enabled = true;
    offer("U,N,+,-,*,/,$,#,=,!,IN,>,<,，, AND, OR,>>,<<,(,),."_gbk);
    return true;
  }

  void change_context(std::string_view set, std::string failure_note = {}) {
    const bool continues_term = text_.ends_in_any("+-*/") || last_was(LastInput::Field);
    // The replacement gets the whole text, not just the part before the caret. An empty set stands
    // for the source. Rows are kept while the same term goes on, except behind the "=" of a
    // formula.
    advice_.context = {.record_set = set.empty() ? "" : jljreferreplace(situation_.text, set),
                       .items = sees_earlier_items() ? named_items(text_.text()) : "",
                       .keep_rows = continues_term && !(formulas() && text_.ends("=")),
                       .failure_note = std::move(failure_note)};
  }

  // Behind "(…)." a field list can use the names that its earlier items define.
  bool sees_earlier_items() const {
    std::string_view text = text_.text();
    if (const std::size_t outside_calls = ratedlastjlj(text)) text = text.substr(0, outside_calls);
    if (!field_list() || !text.ends_with(").")) return false;
    // The "." is dropped to find the group: "(a+b)." qualifies, while in "<<a>>(x)." the group is
    // a set's condition and the fields come from the set.
    return !before_last_group(text.substr(0, text.size() - 1)).value_or("").ends_with(">>");
  }

  void complete_offers() {
    if (text_.in_record_set() && !text_.ends_in_any(",=UN+-*/#!(") && !text_.ends("<<")) offer(">>,<<");
    // ">>" ends with ">" but completes an operand, so it is exempt, and an open bracket may be
    // closed behind it.
    const bool lacks_operand = (text_.ends_in_any("(><=+-*/$.,#") && !text_.ends(">>")) || text_.ends_with_connective();
    if (text_.depth() > 0 && !lacks_operand) offer(")");
    // iif( begins a value, so it is left out where the offers show that an operand has just ended,
    // or that only a record set fits. before_operand()'s "<<" with "(" therefore gets it, and "<<"
    // alone does not.
    const bool offers_operators = (offered("U") && offered("N")) || (offered("+") && offered("/")) ||
                                  (offered(" AND ") && offered(" OR ")) || offered(".");
    const bool offers_only_sets = offered("<<") && !offered("(");
    if (!offers_operators && !offers_only_sets) offer("iif(");
  }

  // Both references lead into the caller's situation, which must outlive this object. request_ has
  // to stay declared before text_, whose initialiser calls it.
  const TypingSituation& situation_;
  const BuilderRequest& request_;
  const CaretText text_;
  Advice advice_;
};

}  // namespace

Advice advise(const TypingSituation& situation) { return Assistant(situation).decide(); }

std::string offered_text(std::string_view offer) { return offer == "，"_gbk ? "," : std::string(offer); }

}  // namespace quarn

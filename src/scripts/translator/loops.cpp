/*
 * Replaces the start and end marks of the loops by generated for and endfor lines and puts array
 * elements in place of the markers in their bodies. A Loop reads the text after the start mark and
 * settles which of three forms it has: a record set, a count or a list of items. It then holds the
 * start lines, the end lines and the markers that expand_loops applies. Counts and record sets are
 * computed during translation, while list items are parsed when the program reaches the loop.
 */
#include "scripts/translator/loops.h"

#include <algorithm>

#include "core/screen_log.h"
#include "core/tables/temp_names.h"
#include "core/text/display_text.h"
#include "core/text/lists.h"
#include "core/text/scanning.h"
#include "engine/failure.h"
#include "engine/record_sets.h"
#include "platform/language/interpreter.h"
#include "platform/text/gbk.h"
#include "scripts/translator/markers.h"
#include "scripts/translator/program_support.h"

namespace quarn {
namespace {

using Kind = ScriptLine::Kind;

constexpr std::size_t kLoggedCountWidth = 10;

ScriptLine generated(std::string text) { return {Kind::Generated, {std::move(text)}}; }

// True only if the first parenthesis is closed by the last character: (a,b) is enclosed,
// (a,b),(c,d) is not.
bool is_enclosed(std::string_view items) {
  return items.starts_with('(') && strfindnext(items, 0, "(", ")") == items.size() - 1;
}

bool is_group(std::string_view item) { return item.starts_with('(') && item.ends_with(')') && contains(item, ","); }

// The count as it is logged; nothing unless it is above 0.
std::optional<std::string> evaluated_count(Engine& engine, std::string_view expression) {
  const bool reads_set = contains(expression, "<<");
  const std::optional<Value> value =
      reads_set ? try_ev_tj(engine, expression) : engine.context().interpreter.try_evaluate(expression);
  // A record set may give its count as text, which is parsed below; an ordinary expression has to
  // give a number.
  if (!value || (!reads_set && !value->is_number())) return std::nullopt;
  const Decimal count = Decimal::parse_prefix(e_s(*value));
  if (count <= 0) return std::nullopt;
  return reads_set ? e_s(*value) : pad_left(count.text(0), std::max(kLoggedCountWidth, count.text(0).size()));
}

std::string loop_count(Engine& engine, std::string_view written) {
  const Decimal plain = Decimal::parse_prefix(written);
  // A plain number such as 12 is taken as it stands and is not logged. 3+2 parses as 3, which
  // differs from what was written, so it is evaluated to 5. So is 0, which then fails as a count.
  if (!plain.is_zero() && plain.text(0) == written) return std::string(written);
  const std::optional<std::string> count = evaluated_count(engine, written);
  if (!count) fail(engine, "表达式:"_gbk + std::string(written) + "\n" + "无法解析数值，请重新编缉本枚举表达式"_gbk);
  screendisp(engine.context(), "枚举循环次数为"_gbk + *count + "次"_gbk + kCrLf);
  return Decimal::parse_prefix(*count).text(0);
}

// The lines that stand for one loop's start and end, and its markers.
class Loop {
 public:
  // The number keeps the counter and array names of nested loops apart. A leading backslash makes
  // the loop start at the second row: \x,1,2 still has x as its marker but runs for 1 and 2 only.
  // A counted loop ignores the backslash.
  Loop(Engine& engine, ScriptRun run, int number, std::string_view items)
      : counter_("__run" + std::to_string(number)), array_("__values" + std::to_string(number)) {
    const bool skips_first = items.starts_with('\\');
    if (skips_first) items.remove_prefix(1);
    first_row_ = skips_first ? "2" : "1";
    // Evaluated again after the parentheses are taken off, because items has changed by then:
    // (=(5)) also ends up as a count of 5.
    const auto is_single = [&] { return find_top_level(items, ",") == kNotFound; };
    if (is_single() && items.starts_with("<<")) {
      over_records(engine, items);
      return;
    }
    if (is_enclosed(items)) items = items.substr(1, items.size() - 2);
    if (is_single() && items.starts_with("=(") && items.ends_with(')')) {
      counted(loop_count(engine, items.substr(2, items.size() - 3)), run);
    } else {
      over_items(items);
    }
  }

  const ScriptLines& start() const { return start_; }
  // In a nested loop the inner array is released in each run of the outer one, and the start lines
  // declare it again.
  ScriptLines end() const { return {generated("endfor"), generated("release " + counter_ + "," + array_)}; }
  const std::vector<LoopMarker>& markers() const { return markers_; }

 private:
  void counted(const std::string& count, ScriptRun run) {
    // Only an execution writes the count to the log from within the program; a detection gets the
    // bare loop.
    if (run == ScriptRun::Execution) {
      const std::string note = "枚举 循环次数为"_gbk + count + "次"_gbk;
      start_.push_back(generated(std::string(kRemarkFunction) + "(" + to_literal(note) + ")"));
    }
    start_.push_back(generated("for " + counter_ + "=1 to " + count));
  }

  void over_records(Engine& engine, std::string_view record_set) {
    std::optional<Table> table = evaluate_record_set(engine, record_set);
    // Deleted rows go first, so that neither the marker row nor the stored copy contains one.
    if (table) table = table->pick(table->undeleted_rows());
    if (!table || table->row_count() == 0)
      fail(engine, "记录集:"_gbk + std::string(record_set) + "\n没有可枚举的记录，请重新编缉本枚举表达式"_gbk);
    // The first record's display texts serve as markers, one per column. The program later reads
    // the stored copy, so statements that change the source tables do not alter the loop.
    for (const Column& column : table->columns()) add_marker(e_s(column.value(0)));
    const std::string name = store_temp_table(engine.context(), *table);
    start_ = {declaration(), generated(head(kRecordValuesFunction) + to_literal(name) + ")")};
  }

  void over_items(std::string_view items) {
    const std::vector<std::string_view> list = split_top_level(items);
    // Each group is one column of values, with its first item as the marker: (x,1,2),(y,3,4) runs
    // three times, with x and y, 1 and 3, then 2 and 4. A single item gets no marker, so its loop
    // runs once over an unchanged body.
    const bool grouped = list.size() > 1 && is_group(list.front());
    if (grouped) {
      for (const std::vector<std::string>& group : strtodim2(items)) add_marker(group.front());
    } else if (list.size() > 1) {
      add_marker(trim(list.front()));
    }
    // The items stay a line of their own kind, apart from the head, so that the markers of an
    // outer loop can still be placed in them.
    start_ = {declaration(),
              {Kind::LoopItems, {std::string(items)}, head(grouped ? kGroupValuesFunction : kListValuesFunction)}};
  }

  ScriptLine declaration() const { return generated("dimension " + array_ + "(1)"); }

  // The fill function is the upper bound of the for line: it fills the array passed by reference
  // and returns the number of rows.
  std::string head(std::string_view fill_function) const {
    return "for " + counter_ + "=" + first_row_ + " to " + std::string(fill_function) + "(@" + array_ + ",";
  }

  void add_marker(std::string_view text) {
    // The column is the count of markers so far plus one, so markers must be added in column
    // order. The second one of loop 1 becomes __values1(__run1,2).
    const std::string element = array_ + "(" + counter_ + "," + std::to_string(markers_.size() + 1) + ")";
    markers_.push_back({std::string(text), {EmbeddedValue::Origin::Loop, element}});
  }

  std::string counter_;
  std::string array_;
  std::string first_row_;
  ScriptLines start_;
  std::vector<LoopMarker> markers_;
};

bool loops_are_paired(const ScriptLines& lines) {
  int open = 0;
  for (const ScriptLine& line : lines) {
    if (line.kind == Kind::LoopStart) ++open;
    // An end before its start fails at once, even if the totals agree.
    if (line.kind == Kind::LoopEnd && --open < 0) return false;
  }
  return open == 0;
}

// The lines that take its place come from the same line of the script.
void replace_line(ScriptLines& lines, std::size_t index, ScriptLines replacement) {
  for (ScriptLine& line : replacement) line.number = lines[index].number;
  lines.insert(lines.erase(lines.begin() + index), replacement.begin(), replacement.end());
}

}  // namespace

void expand_loops(Engine& engine, ScriptLines& lines, ScriptRun run) {
  if (!loops_are_paired(lines)) fail(engine, "枚举开始与枚举结束数目不同，请返回并重新编缉"_gbk);
  int number = 0;
  // Taken from the last start mark, a loop has no unexpanded loop left in its body, so the next
  // end mark is its own. Inner counts and record sets are therefore evaluated before the outer
  // markers are placed and cannot depend on them.
  for (std::size_t start = lines.size(); start-- > 0;) {
    if (lines[start].kind != Kind::LoopStart) continue;
    const Loop loop(engine, run, ++number, lines[start].content.text);
    const auto body = lines.begin() + start + 1;
    const auto end = std::ranges::find(body, lines.end(), Kind::LoopEnd, &ScriptLine::kind);
    // Markers go in while the iterators still hold; replacing lines invalidates them. The end is
    // replaced before the start so that the start's index stays right.
    place_markers({body, end}, loop.markers());
    replace_line(lines, end - lines.begin(), loop.end());
    replace_line(lines, start, loop.start());
  }
}

}  // namespace quarn

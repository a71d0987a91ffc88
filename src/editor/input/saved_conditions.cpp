#include "editor/input/saved_conditions.h"

#include <algorithm>

#include "core/host.h"
#include "core/settings/settings.h"
#include "core/text/literals.h"
#include "core/text/scanning.h"
#include "core/text/set_references.h"
#include "core/text/text_start.h"
#include "editor/open_documents.h"
#include "engine/analysis/record_number.h"
#include "engine/evaluation.h"
#include "engine/failure.h"
#include "engine/library/expansion.h"
#include "platform/language/expression.h"

namespace quarn {
namespace {

constexpr std::size_t kLabelCharacters = 64;

std::string offset_call() { return "相隔N个记录后的字段表达式值("_gbk; }

// Reads the calls of 相隔N个记录后的字段表达式值 in a text that is evaluated on one shown row, as the function reads
// them on a table of the shown rows: the row that a call lands on is the function's own answer over those rows, and the
// call becomes a read of its expression in that row. On the row itself the expression is left where it is, so that it
// reads the row as the text's table holds it, formulas and all; past the last row it reads a blank record.
class OffsetReads {
 public:
  explicit OffsetReads(const Document& document)
      : document_(document), shown_(document.visible_records()), call_(offset_call()) {}

  // row is the one that text is evaluated on: the current row, or one that an enclosing call has landed on.
  std::string rewritten(std::string_view text, Row row) {
    // Calls inside literals stay as they are.
    const std::string masked = transtringto0(text, " ");
    std::string result;
    std::size_t copied = 0;
    for (std::size_t at; (at = find_text(masked, call_, copied, Case::Ignore)) != kNotFound;) {
      const std::size_t start = at + call_.size();
      const std::size_t end = strfindnext(text, start - 1, "(", ")");
      if (end == kNotFound) break;
      const std::vector<std::string_view> arguments = split_top_level(text.substr(start, end - start));
      if (arguments.size() < 2) {
        result += text.substr(copied, start - copied);
        copied = start;
        continue;
      }
      result += text.substr(copied, at - copied);
      result += read_at(landing(arguments, row), arguments.front(), row);
      copied = end + 1;
    }
    return result.append(text.substr(copied));
  }

 private:
  // The row, counted from 1, that the call lands on from row; one past the last for none.
  std::int64_t landing(const std::vector<std::string_view>& arguments, Row row) {
    std::string call = call_ + "recno()";
    for (std::size_t argument = 1; argument < arguments.size(); ++argument) {
      call += "," + std::string(arguments[argument]);
    }
    const std::optional<std::vector<Value>> landed =
        evaluate_on_rows(document_.engine(), shown_, reploutsidejlh(call + ")", "recno()"), {&row, 1},
                         {.table_name = document_.file.editpredbf.text()});
    if (!landed) throw Failed();
    return landed->front().number().to_int();
  }

  std::string read_at(std::int64_t landed, std::string_view expression, Row row) {
    if (row != kNoRow && landed == row + 1) return "(" + rewritten(expression, row) + ")";
    const bool shown = landed >= 1 && landed <= shown_.row_count();
    return "<<1<<" + visible_records_set_name() + ">>(recno()=" + std::to_string(landed) + ")>>.(" +
           (shown ? rewritten(expression, static_cast<Row>(landed - 1)) : std::string(expression)) + ")";
  }

  const Document& document_;
  const Table shown_;
  const std::string call_;
};

}  // namespace

std::string condition_label(const SavedCondition& condition) {
  return is_blank(condition.note) ? first_characters(condition.condition, kLabelCharacters) : condition.note;
}

std::optional<Row> econdixmmss(Document& document, const SavedCondition& condition) {
  const AsCurrentEditor acting(document);
  const Table& table = document.table();
  const std::optional<Rows> records =
      select_rows(document.engine(), table, condition.condition,
                  {.keys = condition.key_pair, .table_name = document.file.editpredbf.text()});
  if (records) return std::ranges::count_if(*records, [&](Row record) { return !table.deleted(record); });
  document.context().host.message("条件:"_gbk + condition_label(condition) + "\n" + "，无法过滤出记录"_gbk);
  return std::nullopt;
}

std::string replgw_nextval(const Document& document, std::string_view condition) {
  // A named condition is a condition on the same rows, whose calls are read as those of the text. A text without such
  // calls stays as it is written, to be expanded, and told about, where it is evaluated.
  std::string text(condition);
  if (find_text(condition, "[条件."_gbk, 0, Case::Ignore) != kNotFound) {
    Engine& engine = document.engine();
    std::vector<std::string> told;
    try {
      const CapturedMessages expanding(engine);
      text = expand_conditions(engine.definitions(), engine.host(), condition);
      told = expanding.texts();
    } catch (const Error&) {
      return std::string(condition);
    }
    if (find_text(text, offset_call(), 0, Case::Ignore) == kNotFound) return std::string(condition);
    for (const std::string& message : told) engine.host().message(message);
  }
  if (find_text(text, offset_call(), 0, Case::Ignore) == kNotFound) return text;
  const Row row = document.current().record == kNoRow ? kNoRow : document.current_row();
  return OffsetReads(document).rewritten(text, row);
}

}  // namespace quarn

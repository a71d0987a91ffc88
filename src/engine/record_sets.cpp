/*
 * Prepares the text of record-set expressions, hands it to the set evaluator and gives back a
 * table, a rewritten text or a stamp of file times. Failures thrown on the way end in the public
 * functions, where result_of and completes turn them into an empty result or false. The text is
 * worked on with its set brackets masked by single marks, and unmasked before it goes back to a
 * caller or into a message. Two functions rewrite text: one puts names of stored or temporary
 * tables in place of the sets, the other writes numbered table files and refers to them.
 */
#include "engine/record_sets.h"

#include "core/tables/temp_names.h"
#include "core/text/scanning.h"
#include "engine/failure.h"
#include "engine/sets/evaluator.h"
#include "engine/sets/set_text.h"
#include "platform/files/file_system.h"
#include "platform/table/table_store.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// text with each outermost operand, and the condition behind it, replaced by what rewrite gives for it.
template <typename Rewrite>
std::string rewrite_operands(std::string_view text, Rewrite rewrite) {
  std::string result;
  std::size_t behind = 0;
  // The search goes on behind the whole operand, so a set nested in it is not visited here;
  // rewrite gets it as part of the operand's text. What stands between operands, and after the
  // last, is copied as it is.
  for (std::size_t at = text.find(kSetOpenMask); at != kNotFound; at = text.find(kSetOpenMask, behind)) {
    const OperandText operand = operand_at(text, at);
    result += text.substr(behind, at - behind);
    result += rewrite(operand);
    behind = operand.end;
  }
  return result.append(text.substr(behind));
}

// An operand that yields no table gets a name that no table has.
std::string evaluated_operand(Engine& engine, const OperandText& text) {
  Operand operand;
  // A plain stored table without a condition is only named, not copied. Nested sets and restricted
  // tables have to be computed and stored as temporary tables first.
  if (text.condition.empty() && text.inside.find(kSetOpenMask) == kNotFound && names_stored_table(text.inside)) {
    operand = {.name = operand_name(engine.context(), text.inside),
               .single_record = text.inside.starts_with(kSingleRecordMark)};
  } else {
    operand = restricted(engine, evaluate_operand(engine, text.inside), text.condition);
    if (operand.table) {
      operand.name = store_temp_table(engine.context(), *operand.table);
    } else if (operand.lack == Operand::Lack::Reported) {
      operand.name = lssjk2015(engine.context());
      // Keeps the set as it was written, brackets and condition included, under the name that now
      // stands for it.
      engine.failed_sets.emplace(operand.name, written_set(text.inside) + unmask_set_brackets(text.condition));
    }
  }
  return kEvaluatedOpen + std::string(operand.single_record ? 1 : 0, kSingleRecordMark) + operand.name +
         kEvaluatedClose;
}

bool parentheses_pair_up(std::string_view text) {
  int depth = 0;
  for (const char byte : text) {
    depth += (byte == '(') - (byte == ')');
    // Equal counts are not enough: ")(" has one of each, but falls to -1 at its first byte and is
    // refused.
    if (depth < 0) return false;
  }
  return depth == 0;
}

// The text of a set as a file name that stays inside its folder and can itself stand in a record set.
std::string file_name_for(std::string_view set) {
  constexpr std::size_t kMaxStemSize = 100;
  constexpr std::string_view kUnfit = ":*?\"'<>|[]";
  // Only what follows the last slash counts, wherever it stands. "<<d\a>>(x>1)" gives "a_(x_1)",
  // while "<<a>>(x/2>1)" leaves "2_1)", whose lone parenthesis makes it "2_1_".
  const std::size_t separator = find_last_any(set, "\\/");
  const std::string text = replace_all(replace_all(set.substr(separator + 1), "<<", "_"), ">>", "_");
  std::string name;
  // Goes by characters because the second byte of a GBK character can have the value of "[", "]"
  // or "|"; a test of each byte would tear such characters apart.
  for (const std::string_view character : characters(cut(text, kMaxStemSize))) {
    const bool unfit = static_cast<unsigned char>(character[0]) < ' ' || kUnfit.find(character[0]) != kNotFound;
    name += unfit ? "_" : character;
  }
  // A stray one would close the call or condition in which the reference stands.
  return parentheses_pair_up(name) ? name : replace_all(replace_all(name, "(", "_"), ")", "_");
}

// The reference to the table in folder that now holds the set; the set itself when it could not be stored.
std::string stored_set(Engine& engine, const std::string& set, int number, const Path& folder) {
  if (set == "<<>>" || contains(set, "记录集.__当前编缉数据表"_gbk)) return set;
  const auto store = [&] {
    const std::string prepared = prepare_set_text(engine, set);
    // Failing here makes result_of give nothing, so the set stays in the text as written.
    if (prepared.empty()) throw Failed();
    const Operand operand = evaluate_operand(engine, prepared);
    // The leading number keeps sets of the same text apart: the third set, "<<a>>", goes to
    // "_3__a_.dbf".
    const Path file =
        (folder / ("_" + std::to_string(number) + "_" + file_name_for(set))).with_default_extension("dbf");
    TableStore& tables = engine.context().tables;
    tables.write(tables.locate(TableStore::name_of(file)), valsjktj(engine, operand));
    const std::string reference = "<<_主文件所在路径\\"_gbk + TableStore::name_of(Path::from_text(file.name())) + ">>";
    // A total must go on meeting every record, whatever the keys.
    return operand.single_record ? "<<1" + reference + ">>" : reference;
  };
  return result_of(engine, store).value_or(set);
}

}  // namespace

std::optional<Table> evaluate_record_set(Engine& engine, std::string_view expression) {
  return result_of(engine, [&] { return evaluate_chain(engine, prepare_set_text(engine, expression)); });
}

bool jljtj(Engine& engine, std::string_view expression, std::string_view out_table) {
  const std::optional<Table> result = evaluate_record_set(engine, expression);
  TableStore& tables = engine.context().tables;
  // The result is complete in memory before the table is written, and without a result nothing is
  // written.
  return result && completes(engine, [&] { tables.write(tables.locate(out_table), *result); });
}

std::string with_evaluated_operands(Engine& engine, std::string_view text) {
  const auto evaluate = [&](const OperandText& operand) { return evaluated_operand(engine, operand); };
  return result_of(engine, [&] { return rewrite_operands(prepare_set_text(engine, text), evaluate); }).value_or("");
}

std::optional<Table> parsejlj(Engine& engine, std::string_view text) {
  const std::string masked = mask_set_brackets(text);
  const std::size_t start = masked.find(kSetOpenMask);
  if (start == kNotFound) return std::nullopt;
  const std::size_t end = SpanScanner(masked).skip_group(start);
  // An end just one behind the start means that the opening mark has no closed group, since a set
  // takes at least its two marks.
  if (end == start + 1) return std::nullopt;
  return evaluate_record_set(engine, unmask_set_brackets(masked.substr(start, end - start)));
}

std::string jljdatetime(Engine& engine, std::string_view expression) {
  const CapturedMessages unheard(engine);
  std::string stamp;
  // The stamp is filled outside the call, so a failure midway keeps the times gathered until then.
  completes(engine, [&] {
    const std::string prepared = prepare_set_text(engine, expression);
    for (const std::string_view name : innermost_operands(prepared)) {
      const auto file = engine.context().files.info(operand_path(engine.context(), name));
      // A file that is missing adds nothing, so its disappearance changes the stamp too.
      if (!file || file->kind != FileKind::File) continue;
      stamp += replace_all(file->modified.text(), " ", "");
    }
  });
  return stamp;
}

std::string saveformulareplacejljlist(Engine& engine, std::string_view text, int& counter, const Path& folder) {
  const std::string masked = mask_set_brackets(text);
  SpanScanner scanner(masked);
  std::string result;
  for (std::size_t at = 0, end = 0; at < masked.size(); at = end) {
    // Outside a set the text advances byte by byte. A condition behind a set is not part of the
    // group and therefore stays in the text, behind the new reference.
    end = masked[at] == kSetOpenMask ? scanner.skip_group(at) : at + 1;
    const std::string piece = unmask_set_brackets(masked.substr(at, end - at));
    // The counter also moves on for a set that stored_set gives back unchanged, so the numbers of
    // the files can have gaps.
    result += end > at + 1 ? stored_set(engine, piece, ++counter, folder) : piece;
  }
  return result;
}

}  // namespace quarn

/*
 * Registers the definition routines with the interpreter and converts between script values and
 * the types of the functions behind them. macroanalyze and macroreplace work together through the
 * public array macrodim: the first overwrites it, and the second reads it afresh at each call, so
 * changes that a script makes in between take effect. The registered functions hold references to
 * the interpreter and the host, which must outlive them.
 */
#include "definitions/definition_functions.h"

#include "definitions/builder/picker_text.h"
#include "definitions/script_definitions.h"
#include "engine/library/parameters.h"
#include "platform/language/interpreter.h"
#include "platform/language/registry.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

using Text = std::string_view;

constexpr std::string_view kMacrodim = "macrodim";

// Any sign other than the two containment signs is passed on trimmed but unchecked, as a
// comparison.
PickerOperator operator_of(Text written) {
  const std::string sign(trim(written));
  if (sign == "$") return {.test = PickerTest::Contains};
  if (sign == "!$") return {.test = PickerTest::Lacks};
  return {.test = PickerTest::Compare, .sign = sign};
}

// A blank text counts as C, and " n" gives N. The cast to unsigned char is needed because toupper
// is undefined for negative values, which bytes of Chinese text can be where char is signed.
char type_letter(Text written) {
  const std::string_view letter = trim(written);
  return letter.empty() ? 'C' : static_cast<char>(std::toupper(static_cast<unsigned char>(letter.front())));
}

// The elements lie row by row, name before text, which is the order that macrodim_of reads back.
Array macrodim_array(const ScriptDefinitions& definitions) {
  Array array{.columns = 2};
  for (const ScriptDefinition& definition : definitions) {
    array.elements.emplace_back(definition.name);
    array.elements.emplace_back(definition.text);
  }
  // Like a form's list, the array is never without a row.
  if (array.elements.empty()) array.elements = {Value(std::string()), Value(std::string())};
  return array;
}

ScriptDefinitions macrodim_of(const Interpreter& interpreter) {
  ScriptDefinitions definitions;
  const std::optional<Variable> variable = interpreter.variable(kMacrodim);
  const Array* array = variable ? std::get_if<Array>(&*variable) : nullptr;
  // A variable that is missing, is no array or has fewer than two columns counts as no
  // definitions, not as an error.
  if (!array || array->columns < 2) return definitions;
  // Reads complete rows and ignores columns past the second. With 3 columns and 7 elements, rows 0
  // and 1 are read; row 2 would need 9 elements.
  for (std::size_t row = 0; (row + 1) * array->columns <= array->elements.size(); ++row) {
    const Value& name = array->elements[row * array->columns];
    const Value& text = array->elements[row * array->columns + 1];
    // Skipping blank names also drops the empty row that macrodim_array puts in when there are no
    // definitions.
    if (name.is_text() && text.is_text() && !is_blank(name.text())) definitions.push_back({name.text(), text.text()});
  }
  return definitions;
}

std::string macroanalyze_by_name(Interpreter& interpreter, Host& host, Text text, bool expand) {
  std::optional<AnalyzedScript> analyzed = macroanalyze(host, text, expand ? ScriptUses::Expand : ScriptUses::Keep);
  // The array is replaced even when the analysis fails, so that definitions from an earlier call
  // do not linger. The text returned is then empty.
  interpreter.set_public(kMacrodim, macrodim_array(analyzed ? analyzed->macrodim : ScriptDefinitions()));
  return analyzed ? std::move(analyzed->text) : std::string();
}

// The name runs from behind the "." at position (counted from 1) to the first closing.
std::string sdcopyname_by_name(const Call& call, Text reference, std::int64_t position, Text closing) {
  // The position of the "." counted from 1 equals the index from 0 of the byte behind it. For
  // "<<x.ab>>", position 4 and closing ">>", start is 4, end is 6 and the old name is "ab".
  // Positions outside the text are brought to its nearest end, and without a closing the name runs
  // to the end of the text.
  const std::size_t start = std::min<std::size_t>(std::max<std::int64_t>(position, 0), reference.size());
  const std::size_t end = closing.empty() ? kNotFound : find_text(reference, closing, start);
  const std::string old_name(reference.substr(start, end == kNotFound ? reference.size() - start : end - start));
  const auto [base, parameters] = takenamebeforep(old_name);
  // The suffix goes between the base name and the parameters, so that a parameter list stays at
  // the end.
  std::string copy = std::string(base) + "之复制"_gbk + std::string(parameters);
  // Arguments count from 0 here: 3 is the new reference and 4 the old name. The new reference ends
  // with the closing, and whatever followed it is dropped.
  call.assign(3, Value(std::string(reference.substr(0, start)) + copy + std::string(closing)));
  call.assign(4, Value(old_name));
  return copy;
}

}  // namespace

void register_definition_functions(Engine& engine) {
  Interpreter& interpreter = engine.context().interpreter;
  Host& host = engine.context().host;
  Registry& functions = interpreter.functions();

  functions.add("orcondi", [](Text field, Text op, Text values, Text type) {
    return orcondi(trim(field), operator_of(op), values, type_letter(type));
  });
  functions
      .add("macroanalyze",
           [&interpreter, &host](Text text, bool expand) {
             return macroanalyze_by_name(interpreter, host, text, expand);
           })
      .with_side_effects();
  // The result depends on macrodim as well as on the argument, so equal texts can give different
  // results.
  functions
      .add("macroreplace",
           [&interpreter, &host](Text text) { return macroreplace(host, macrodim_of(interpreter), text); })
      .varying();
  functions.add("sdcopyname", [](Call& call, Text reference, std::int64_t position, Text closing) {
    return sdcopyname_by_name(call, reference, position, closing);
  });
}

}  // namespace quarn

/*
 * Registers the routines that expand and analyse expressions under their script names. Each
 * wrapper turns call arguments into the engine's types and the result into text, mostly a comma
 * list; a few also write back through an argument. The wrappers that need the engine hold a
 * reference to it, so it must outlive the registry's use of them.
 */
#include "core/tables/structure_list.h"
#include "engine/analysis/record_number.h"
#include "engine/analysis/usable_definitions.h"
#include "engine/by_name/arguments.h"
#include "engine/by_name/engine_functions.h"
#include "engine/engine.h"
#include "engine/library/expansion.h"
#include "engine/library/parameters.h"
#include "engine/sets/operand.h"
#include "platform/language/interpreter.h"
#include "platform/language/registry.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

using Text = std::string_view;

// The field lists chr(0) and chr(1) ask for all value groupings and for all computed fields.
std::vector<std::string> extended_fields(Engine& engine, Text fields) {
  DefinitionsLibrary& library = engine.definitions();
  std::vector<std::string> references;
  // The length is given because a view made from the bare literal would end at the zero character
  // and be empty. An empty list therefore goes to the last branch.
  if (fields == Text("\0", 1)) {
    for (const ListedDefinition& listed : list_value_groupings(library, {})) references.push_back(listed.reference);
  } else if (fields == "\x01") {
    for (const ComputedField& field : library.computed_fields) references.push_back(field.reference());
  } else {
    references = extractfz(library, engine.host(), field_list_names(fields));
  }
  return references;
}

}  // namespace

void add_analysis_functions(Engine& engine) {
  Registry& functions = engine.context().interpreter.functions();
  functions.add("extendcondi", [&engine](Text text, const Value&) {
    return extendcondi(engine.definitions(), engine.host(), text, editor_set_names(engine));
  });
  functions.add("takenamebeforep", [](Call& call, Text text) {
    const ParameterisedName name = takenamebeforep(text);
    // The base is copied out before the assignment, as text is only a view of the caller's
    // argument. The caller gets two results: the base as the value and the list in the second
    // argument.
    std::string base(name.base);
    call.assign(1, Value(name.list));
    return base;
  });
  functions.add("distinguishfield", [&engine](Text expression, bool drop) {
    const auto record_number = drop ? RecordNumberField::Drop : RecordNumberField::Report;
    // The list has commas at both ends, and is a lone comma for no fields, unlike the plain lists
    // of the routines below.
    return field_list_text(distinguishfield(engine.definitions(), engine.host(), expression, record_number));
  });
  functions.add("checknotexistfield", [&engine](Call& call, Text expression, std::optional<Text> alias) {
    // Without an alias, the selected table is checked.
    const Table& table = aliased_table(call, alias.value_or(""));
    return join(checknotexistfield(engine.definitions(), engine.host(), expression, table), ",");
  });
  functions.add("extracttj", [&engine](Text fields) {
    return join(extracttj(engine.definitions(), field_list_names(fields)), ",");
  });
  functions.add("extractfz", [&engine](Text fields) { return join(extended_fields(engine, fields), ","); });
  functions.add("extractfldstr", [&engine](Call& call, Text table, const Value&, Text types) {
    const std::optional<TableStructure> structure = dbfstruto(engine.context(), table);
    const FieldNames names = structure ? extractfldstr(structure->fields, types) : FieldNames();
    // The second argument only receives the result, and its old value is not used. An array gets
    // the names as elements, but when there are none, or no structure was found, even an array is
    // assigned the empty text.
    if (call.is_array(1) && !names.empty()) return call.assign(1, Array{{names.begin(), names.end()}});
    call.assign(1, Value(join(names, ",")));
  });
  functions.add("reploutsidejlh", [](Text text, Text replacement) { return reploutsidejlh(text, replacement); });
}

}  // namespace quarn

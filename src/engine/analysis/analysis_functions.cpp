/*
 * Registers the analysis routines under the names that scripts call, each as a lambda that
 * converts arguments and results. Lists of names mostly go out as text joined with commas, and
 * some functions also hand a result back through the argument with index 1. The lambdas hold
 * references to the library, the host and the context, so these must live as long as the functions
 * can be called.
 */
#include "engine/analysis/analysis_functions.h"

#include "core/tables/structure_list.h"
#include "engine/analysis/record_number.h"
#include "engine/analysis/usable_definitions.h"
#include "engine/library/parameters.h"
#include "platform/language/interpreter.h"
#include "platform/language/registry.h"
#include "platform/language/scope.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

using Text = std::string_view;

// The field lists chr(0) and chr(1) ask for all value groupings and for all computed fields.
std::vector<std::string> extended_fields(DefinitionsLibrary& library, Host& host, Text fields) {
  std::vector<std::string> references;
  // The length is given because a plain "\0" literal would convert to an empty view.
  if (fields == Text("\0", 1)) {
    // No field is passed, so no grouping is marked usable; the flag is ignored here and every
    // reference is taken.
    for (const ListedDefinition& listed : list_value_groupings(library, {})) references.push_back(listed.reference);
  } else if (fields == "\x01") {
    for (const ComputedField& field : library.computed_fields) references.push_back(field.reference());
  } else {
    references = extractfz(library, host, field_list_names(fields));
  }
  return references;
}

// A blank alias means the selected table. Either way there may be no cursor, and then the Error
// carries the alias as it was given.
const Table& table_of_alias(Scope& scope, Text alias) {
  const Cursor* cursor = is_blank(alias) ? scope.selected() : scope.find(alias);
  if (!cursor) throw Error(ErrorCode::UnknownAlias, "找不到别名"_gbk + std::string(alias));
  return cursor->table();
}

}  // namespace

void add_analysis_functions(Context& context, DefinitionsLibrary& library, EditorSetTables editor_tables) {
  Registry& functions = context.interpreter.functions();
  Host& host = context.host;
  functions.add("extendcondi", [&library, &host, editor_tables](Text text, const Value&) {
    return extendcondi(library, host, text, editor_tables);
  });
  functions.add("takenamebeforep", [](Call& call, Text text) {
    const ParameterisedName name = takenamebeforep(text);
    // The base is copied before the assignment, since it may still be a view into text that the
    // assignment could change.
    std::string base(name.base);
    call.assign(1, Value(name.list));
    return base;
  });
  functions.add("distinguishfield", [&library, &host](Text expression, bool drop) {
    return field_list_text(
        distinguishfield(library, host, expression, drop ? RecordNumberField::Drop : RecordNumberField::Report));
  });
  // An omitted alias becomes a blank one and so means the selected table.
  functions.add("checknotexistfield", [&library, &host](Call& call, Text expression, std::optional<Text> alias) {
    return join(checknotexistfield(library, host, expression, table_of_alias(call.scope(), alias.value_or(""))), ",");
  });
  functions.add("extracttj",
                [&library](Text fields) { return join(extracttj(library, field_list_names(fields)), ","); });
  functions.add("extractfz",
                [&library, &host](Text fields) { return join(extended_fields(library, host, fields), ","); });
  functions.add("extractfldstr", [&context](Call& call, Text table, const Value&, Text types) {
    const std::optional<TableStructure> structure = dbfstruto(context, table);
    // A structure that cannot be had counts as one without matching fields.
    const FieldNames names = structure ? extractfldstr(structure->fields, types) : FieldNames();
    // An array argument receives one name per element. With no names it is assigned an empty text,
    // as any other argument would be. The function itself returns no value.
    if (call.is_array(1) && !names.empty()) return call.assign(1, Array{{names.begin(), names.end()}});
    call.assign(1, Value(join(names, ",")));
  });
  functions.add("reploutsidejlh", [](Text text, Text replacement) { return reploutsidejlh(text, replacement); });
}

}  // namespace quarn

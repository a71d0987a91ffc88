// Which fields of its table an expression reads, found without evaluating it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/host.h"
#include "engine/library/definitions_library.h"

namespace quarn {

class Table;

using FieldNames = std::vector<std::string>;

// Whether the pseudo-field ____记录号 counts as a field.
enum class RecordNumberField { Report, Drop };

// In upper case, each once, in order of first appearance; ALIAS.FIELD is one name. Named definitions are looked into,
// and missing or cyclic ones reported to the host. The fields of other record sets do not count, but those of the
// current editor's own sets do.
FieldNames distinguishfield(DefinitionsLibrary& library, Host& host, std::string_view expression,
                            RecordNumberField record_number = RecordNumberField::Report);

// The fields that the text of a definition stored under defined_name reads, ____记录号 left out. Its own formal
// parameters read like fields, but each reference gives their values where its own text names them: there they are
// none. A definition that it refers to without values keeps its own parameters, and reads them as fields.
FieldNames definition_fields(DefinitionsLibrary& library, Host& host, std::string_view defined_name,
                             std::string_view text);
// names without the formal parameters of defined_name.
FieldNames without_formal_parameters(FieldNames names, std::string_view defined_name);
// The fields in the stored range of a condition. A range stored by an earlier version holds the parameters that its
// own text reads too: they are left out when the text refers to no other definition, which could read them as fields.
FieldNames condition_fields(const NamedCondition& condition);

// The fields that the expression reads and the table lacks.
FieldNames checknotexistfield(DefinitionsLibrary& library, Host& host, std::string_view expression, const Table& table);
// How the user is told of fields that a table lacks, 字段“a,b” 不存在, each named as the expression writes it.
std::string lacking_fields_text(const FieldNames& names, std::string_view expression);

// ",A,B,", and "," for no names.
std::string field_list_text(const FieldNames& names);
// The items of a comma list, without the empty ones.
FieldNames field_list_names(std::string_view text);

// This table's side of a key pair, the text before "<=>"; empty when there is no "<=>" outside literals.
std::string_view key_pair_left_side(std::string_view key_pair);

}  // namespace quarn

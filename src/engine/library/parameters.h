// The parameters of named definitions: NAME(x,y) in the library, NAME(1,"a") in a reference.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quarn {

struct ParameterisedName {
  std::string_view base;
  std::string_view list;  // with its parentheses; empty when there is none
};

// Splits off the parenthesised group that ends text, trailing blanks aside. Both parts are views of text.
ParameterisedName takenamebeforep(std::string_view text);

struct ParameterBinding {
  std::string formal;
  std::string actual;  // as written, blanks included; empty when the reference gives too few
};

// Pairs the items of two parenthesised lists, longest formal first. No pairs when either list is missing.
std::vector<ParameterBinding> asortpsm1psm2(std::string_view formal_list, std::string_view actual_list);

// Replaces each formal by its actual value, in any case: inside quoted literals (their {{…}} templates included) and
// table names (also one that a record count reads without brackets) wherever it stands, inside longer names too, and elsewhere where it is written as a whole name, outside
// the names of definition references. The longest formal is taken first, and what has been put in is not
// searched again. Blanks around a formal do not count. A formal without a value stays, and the record set that holds
// it gets the condition (.f.).
std::string replps2instr(std::string_view text, const std::vector<ParameterBinding>& bindings);

// Whether name is one of the formal parameters that defined_name ends in, in any case and without its blanks.
bool is_formal_parameter(std::string_view defined_name, std::string_view name);

// The text of a definition with the stored name defined_name, for a reference with that list of actual values.
std::string with_actual_values(std::string_view text, std::string_view defined_name, std::string_view actual_list);

// An actual list that gives each formal parameter of defined_name the value written as value, which by default
// reads as no field: (0,0) for two; empty when defined_name has none.
std::string values_for_formals(std::string_view defined_name, std::string_view value = "0");
// The text of the definition as every reference with values for its parameters gives it, apart from those values:
// the names it then reads, also through the definitions it refers to, are the fields that every use needs.
std::string with_formals_filled(std::string_view text, std::string_view defined_name);
// Whether the text of the definition stored under defined_name reads one of its own parameters, so that it cannot be
// computed before a reference gives them values.
bool reads_formal_parameters(std::string_view text, std::string_view defined_name);
// The text as a reference that gives none of the parameters a value reads it: each record set that uses one yields no
// records, and elsewhere they stand as written.
std::string with_formals_unfilled(std::string_view text, std::string_view defined_name);

}  // namespace quarn

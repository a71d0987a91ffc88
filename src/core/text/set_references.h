// Rewriting and locating the record-set references in the text of an expression.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quarn {

// The names, as they stand between "<<" and ">>", of the current table editor's visible records and current record.
const std::string& visible_records_set_name();
const std::string& current_record_set_name();

// ____记录号
const std::string& record_number_field();

// Rewrites the pseudo-field ____记录号, outside literals, into recno(), and <<s>>.____记录号 into recno([<<s>>]).
std::string torecno(std::string_view text);

// Applies the definitions made inside an expression: <<a>>=<<b>> stands for <<b>>, and so does every other <<a>>.
std::string jljreferreplace(std::string_view text);
// The reference, rewritten by the definitions that text makes.
std::string jljreferreplace(std::string_view text, std::string_view reference);

// The record set whose field, condition, function or operator arguments are being typed; empty when there is none.
std::string pbeforejlj(std::string_view before_cursor);

// Steps out of the unclosed calls at the end of text until a record-set reference (").", ">>." or ">>") ends what is
// left, and gives the length of that. 0 when there is none, or when text itself ends so.
std::size_t ratedlastjlj(std::string_view text);

}  // namespace quarn

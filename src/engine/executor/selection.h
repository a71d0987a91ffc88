// Finding the rows of a scope's table that meet a resolved condition.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/executor/related_scope.h"
#include "platform/text/error.h"

namespace quarn {

// All of them for a blank condition. Fails when it cannot be evaluated, naming the statement that needed it.
Rows rows_meeting(RelatedScope& scope, std::string_view condition, std::string_view statement);

// The first of rows for each key, in the order of the keys.
Rows first_rows_per_key(const RelatedScope& scope, Rows rows, std::string_view key_pair);

// The rows of table that are not among rows.
Rows other_rows(const Table& table, const Rows& rows);

// The message for an error in a statement that copies, deletes or assigns under a condition.
std::string tjerrhandle(const RelatedScope& scope, const Error& error, std::string_view statement,
                        std::string_view condition);
// The same for code that failed for the reason given, such as a condition with a part that could not be computed.
std::string tjerrhandle(const RelatedScope& scope, std::string_view code, std::string_view reason,
                        std::string_view statement, std::string_view condition);

// The names that expression reads in scope and that are neither fields nor variables there, as the scope knows them: in
// upper case, with their alias.
std::vector<std::string> unknown_names(RelatedScope& scope, const std::string& expression);
// 字段“a,b” 不存在 for such names of expression, each as the user wrote it.
std::string unknown_names_text(const RelatedScope& scope, std::vector<std::string> names,
                               const std::string& expression);

// The message for an expression that cannot be evaluated: it names the missing fields where there are some.
std::string uncomputable_message(RelatedScope& scope, const std::string& expression);

}  // namespace quarn

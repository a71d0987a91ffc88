// The rules of the dialog that writes a supplement or deduction statement.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/context.h"
#include "core/picking.h"
#include "platform/table/table.h"
#include "scripts/format/statements.h"

namespace quarn {

// What an expression such as a(b)c will compute, in words.
std::string explaindeduct(DeductionMode mode, std::string_view expression, std::string_view limit);

// How such expressions are written.
std::string deduction_rules();

inline constexpr std::size_t kMostDeductionFields = 3;

// The target's numeric fields, with those of the expression chosen; and the expression that the chosen fields make.
Picking deduction_fields(const Table& target, std::string_view expression);
std::string deduction_expression(const Picking& fields);

// Whether the file is a table of amounts due; if not, the user is told what it must hold.
bool check_deduction_source(Context& context, const Path& file);

// The pass number that the dialog shows, and the limits of what may be entered.
struct PassChoice {
  int value = 0;
  int lowest = 0;
  int highest = 999'999'999;
};

// The choice that suits the named source table, which gets the field 处理号 if it has amounts due but no passes. A
// number that is the one read back from a block is never changed.
PassChoice pass_choice(Context& context, std::string_view source, int shown, std::optional<int> read_back);

// The rows of source that carry this pass number; all, when it has no passes yet.
Table rows_numbered(const Table& source, int pass);

}  // namespace quarn

// The dialog of each kind of statement, filled from the statement that it edits. The caller owns it.
#pragma once

#include "scripts/editing/definition_parts.h"
#include "scripts/editing/enumeration_items.h"
#include "ui/scripts/dialogs/statement_dialog.h"

namespace quarn {

StatementDialog* make_statement_dialog(StatementSetting setting, const AppendStatement& statement);
StatementDialog* make_statement_dialog(StatementSetting setting, const CalculationStatement& statement);
StatementDialog* make_statement_dialog(StatementSetting setting, const DeductionStatement& statement);
StatementDialog* make_statement_dialog(StatementSetting setting, const SortedTotals& statement);
StatementDialog* make_statement_dialog(StatementSetting setting, const FileStatement& statement);
StatementDialog* make_statement_dialog(StatementSetting setting, const EnumerationItems& items);
// kind follows the user's choice for as long as the dialog is open.
StatementDialog* make_statement_dialog(StatementSetting setting, const DefinitionParts& parts,
                                       DefinitionParts::Kind& kind);

}  // namespace quarn

// The commands that sum up a table in the screen log.
#pragma once

namespace quarn {

class Document;
struct Shell;

enum class ViewSummary { FieldTotals, ExpressionTotals, Values };

// Sums up what an editor shows, or what is marked of that.
void sumtalk(Shell& shell, Document& document, ViewSummary summary);

// Both ask for a table file: for the totals of its fields, and for the summary of its supplements or deductions.
void summarize_chosen_table(Shell& shell);
void summarize_chosen_deductions(Shell& shell);

}  // namespace quarn

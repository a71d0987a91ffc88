// What a caller asks of the expression builder, and what it gets back.
#pragma once

#include <optional>
#include <string>

#include "platform/table/table.h"

namespace quarn {

enum class BuilderMode {
  RecordSet,         // a record-set expression, or a data list
  RecordSetOrField,  // record sets and their field expressions, between commas
  Condition,         // over the source
  Formulas,          // field=expression, … over the source
  FieldList,         // [name=]expression, … over the source
};

struct BuilderRequest {
  // Whether the text is a list of formulas or field expressions, which the box shows one item a line.
  bool is_item_list() const { return mode == BuilderMode::Formulas || mode == BuilderMode::FieldList; }
  // Whether a line break separates items, as a comma does.
  bool lines_are_items() const { return is_item_list() || mode == BuilderMode::RecordSetOrField; }
  // Whether a TAB separates values, as the captions of the two record-set modes tell: Tab types one into the box.
  bool tabs_separate() const { return mode == BuilderMode::RecordSet || mode == BuilderMode::RecordSetOrField; }
  std::string window_caption() const;
  // The stored name, with its parameters, of the definition whose text is written: the one named by definition, else
  // the extended field that excludefzm leaves out. Empty when the text is no definition's.
  std::string defined_name() const;
  // text as the box shows it at first.
  std::string box_text() const;

  BuilderMode mode = BuilderMode::RecordSet;
  std::string text;  // what the box starts with
  // The table that a condition, formula list or field list refers to. The two record-set modes have none.
  std::optional<Table> source;
  std::string source_name;  // what messages call the source; empty when it has no name
  std::string caption;      // empty for that of the mode
  // Formulas: the table whose fields are offered on the left of "=", when that is not the source.
  std::optional<Table> formula_target;
  bool relative_paths = false;  // picked table files are written relative to the data folder
  bool sort_options = false;    // [/D], [/B] and [/C] are offered
  bool quick_input = false;     // the value picker writes the definitions of quick-input lists
  std::string excludefzm;       // an extended field, [字段..name], that is not offered for the source
  // The stored name of the record set, condition or extended field whose text this is. Its parameters have no values
  // while it is written, so that the text can only be tried for what they do not decide.
  std::string definition;
};

enum class BuilderOutcome {
  Closed,          // by the close box: the caller keeps what it had
  NothingEntered,  // OK on an empty box
  Counted,         // a record set or condition, with its number of records
  Uncounted,       // a text of the other modes, or one that the user left with although it failed
};

struct BuilderResult {
  bool closed() const { return outcome == BuilderOutcome::Closed; }
  bool has_text() const { return outcome == BuilderOutcome::Counted || outcome == BuilderOutcome::Uncounted; }

  BuilderOutcome outcome = BuilderOutcome::Closed;
  std::string text;  // for a data list, a reference to the temporary table that was made of it
  Row count = 0;
  // The record set, the records that meet the condition, or the source with the formulas computed. There is none in
  // the other modes, nor when the user left with a text that failed.
  std::optional<Table> table;
};

}  // namespace quarn

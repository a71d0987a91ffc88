// The compiled form of a program.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/language/evaluation/variables.h"
#include "platform/language/procedures/operand.h"
#include "platform/language/program.h"

namespace quarn::language {

struct Statement;
using Block = std::vector<Statement>;

// How a statement ends.
enum class Flow { Next, Exit, Loop, Return };

// A variable or an element; in a declaration, the subscripts are an array's sizes.
struct Target {
  std::string name;
  std::vector<Operand> subscripts;
};

struct Assignment {
  std::vector<Target> targets;
  Operand value;
};

struct Evaluation {
  Operand call;
};

// Without a visibility it is a dimension statement.
struct Declaration {
  std::optional<Visibility> visibility;
  std::vector<Target> targets;
};

struct Release {
  std::vector<std::string> names;
};

struct Parameters {
  Visibility visibility = Visibility::Local;
  std::vector<std::string> names;
};

// exit, loop and return.
struct Jump {
  Flow flow;
  std::optional<Operand> result;
};

struct Print {
  std::vector<Operand> values;
  bool ends_line;
};

// The records that a statement works on, from the first or from the current one.
struct Range {
  bool from_top = true;
  std::optional<Operand> for_condition;
  std::optional<Operand> while_condition;
};

// display and list. Without a range they show the current record, and without columns every field.
struct Listing {
  std::vector<Operand> columns;
  std::optional<Range> range;
  bool record_numbers = true;
};

// Without a file it only closes. A work area is an alias, or 0 for a free one.
struct Use {
  std::optional<Operand> file;
  std::optional<Operand> alias;
  std::optional<Operand> work_area;
};

struct Select {
  Operand work_area;
};

struct Go {
  enum class Place { Top, Bottom, Record, Relative };
  Place place;
  std::optional<Operand> number;
};

struct Locate {
  Range range;
};

// A line with a substitution, compiled each time that it runs.
struct Deferred {
  bool in_loop;
};

// A line that could not be compiled.
struct Failure {
  Error error;
};

struct Branch {
  std::string text;
  std::size_t line = 0;              // of its head
  std::optional<Operand> condition;  // none for else and otherwise
  Block body;
};

// if and do case.
struct Choice {
  std::vector<Branch> branches;
};

struct WhileLoop {
  Operand condition;
  Block body;
};

struct ForLoop {
  std::string counter;
  Operand first;
  Operand last;
  Operand step;
  Block body;
};

struct ScanLoop {
  Range range;
  Block body;
};

using Action = std::variant<Assignment, Evaluation, Declaration, Release, Parameters, Jump, Print, Listing, Use, Select,
                            Go, Locate, Deferred, Failure, Choice, WhileLoop, ForLoop, ScanLoop>;

struct Statement {
  std::string text;
  Action action;
  std::size_t line = 0;  // in the program text, from 1; 0 for one compiled while it runs
};

struct Routine {
  std::string name;
  Block body;
};

struct CompiledCode {
  Routine main;
  std::unordered_map<std::string, Routine> routines;  // by name in lower case
  std::vector<CompileError> errors;
};

}  // namespace quarn::language

// An expression inside a statement.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/language/evaluation/node.h"
#include "platform/language/evaluation/parser.h"

namespace quarn::language {

// Parsed once, unless it holds a substitution, and bound again only when the scope it runs in has changed.
class Operand {
 public:
  // Throws the syntax Error.
  explicit Operand(std::string_view text);

  // In the scope of the running statements.
  Value evaluate(Machine& machine) const;
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  std::shared_ptr<const Syntax> syntax_;  // null when there is a substitution
  mutable std::shared_ptr<const Node> bound_;
  mutable const Scope* bound_scope_ = nullptr;
  mutable Scope::Layout bound_layout_;
};

// Of a comma list.
std::vector<Operand> operands(std::string_view list);
std::vector<Value> evaluate_all(Machine& machine, const std::vector<Operand>& operands);

}  // namespace quarn::language

// One step of a bound expression.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/language/expression.h"

namespace quarn::language {

struct Machine;

// A node whose type is known overrides the getter of that type, so that no Value is made on the way.
class Node {
 public:
  explicit Node(std::optional<ValueType> type = std::nullopt) : type_(type) {}
  virtual ~Node() = default;

  virtual Value value() const = 0;
  virtual bool test() const { return value().logical(); }
  virtual Decimal number() const { return value().number(); }
  virtual std::string_view text(std::string& buffer) const { return buffer = value().text(); }

  std::optional<ValueType> type() const { return type_; }
  virtual bool is_constant() const { return false; }
  virtual std::optional<FieldUse> as_field() const { return std::nullopt; }

 private:
  std::optional<ValueType> type_;
};

using NodePointer = std::unique_ptr<const Node>;

// Who evaluates an expression: a statement of a procedure, or C++ code, which deals with errors itself.
enum class Caller { Statement, Outside };

// Where an expression is bound.
struct Setting {
  Machine& machine;
  Scope& scope;
  Quoting quoting;
  Caller caller;
};

}  // namespace quarn::language

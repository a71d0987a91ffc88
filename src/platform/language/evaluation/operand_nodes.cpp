/*
 * Supplies the leaves of an expression tree: constants, fields, variables, and errors that wait
 * until they are reached. The factories at the end pick the class, and the type that a node
 * reports decides which quick kind of operator node can be built above it. Nodes for fields and
 * variables hold no value; they look it up at each evaluation, so one bound expression gives new
 * results as the cursor moves or a variable changes.
 */
#include "platform/language/evaluation/operand_nodes.h"

#include "platform/language/evaluation/arrays.h"
#include "platform/language/evaluation/failures.h"

namespace quarn::language {
namespace {

class Constant final : public Node {
 public:
  explicit Constant(Value value) : Node(value.type()), value_(std::move(value)) {}

  Value value() const override { return value_; }
  bool test() const override { return value_.logical(); }
  Decimal number() const override { return value_.number(); }
  // The view points into value_, so it needs no buffer but lasts only as long as this node.
  std::string_view text(std::string&) const override { return value_.text(); }
  bool is_constant() const override { return true; }

 private:
  Value value_;
};

class FieldValue : public Node {
 public:
  explicit FieldValue(const FieldUse& field)
      : Node(field.cursor->table().field(field.column).value_type()),
        cursor_(field.cursor->shared_from_this()),
        index_(field.column) {}

  Value value() const final { return column().value(row()); }
  std::optional<FieldUse> as_field() const final { return FieldUse{cursor_.get(), index_}; }

 protected:
  const Column& column() const { return cursor_->table().column(index_); }
  Row row() const { return cursor_->row(); }

 private:
  // Shared, because a function called halfway through an expression may close the table.
  std::shared_ptr<const Cursor> cursor_;
  std::size_t index_;
};

class NumberField final : public FieldValue {
 public:
  using FieldValue::FieldValue;
  Decimal number() const override { return column().number(row()); }
};

class TextField final : public FieldValue {
 public:
  using FieldValue::FieldValue;
  std::string_view text(std::string&) const override { return column().cell(row()); }
};

// Reports no type, because the variable may hold a value of another type by the next evaluation.
class VariableValue final : public Node {
 public:
  VariableValue(const Variables& variables, const Symbol& symbol, std::string_view written)
      : variables_(variables), symbol_(symbol), written_(written) {}

  Value value() const override { return plain_value(*variables_.get(symbol_, written_)); }

 private:
  // Both are references, so the variables and the symbol must outlive the node; the name is
  // copied.
  const Variables& variables_;
  const Symbol& symbol_;
  const std::string written_;
};

class Failing final : public Node {
 public:
  explicit Failing(Error error) : error_(std::move(error)) {}

  // Overriding value() is enough: Node's other getters go through it, so they throw as well.
  Value value() const override { throw error_; }

 private:
  Error error_;
};

}  // namespace

NodePointer constant_node(Value value) { return std::make_unique<Constant>(std::move(value)); }

NodePointer field_node(const FieldUse& field) {
  const Field& description = field.cursor->table().field(field.column);
  if (description.value_type() == ValueType::Number) return std::make_unique<NumberField>(field);
  if (description.type == FieldType::Text || description.type == FieldType::Memo) {
    return std::make_unique<TextField>(field);
  }
  return std::make_unique<FieldValue>(field);
}

NodePointer variable_node(const Variables& variables, const Symbol& symbol, std::string_view written) {
  return std::make_unique<VariableValue>(variables, symbol, written);
}

NodePointer failing_node(Error error) { return std::make_unique<Failing>(std::move(error)); }

}  // namespace quarn::language

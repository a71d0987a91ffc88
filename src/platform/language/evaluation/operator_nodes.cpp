/*
 * Evaluates the operators of an expression over child nodes. chain_node() sorts a run of operators
 * by the first of them and by the types its operands report, then builds a node that works
 * directly on numbers or texts, or else one that makes a Value at each step and checks types as it
 * goes. A parent asks its children, from left to right, for the number, text or truth value it
 * needs.
 */
#include "platform/language/evaluation/operator_nodes.h"

#include <algorithm>

namespace quarn::language {
namespace {

struct Link {
  Operator op;
  NodePointer operand;
};

struct Chain {
  NodePointer first;
  std::vector<Link> links;
  Comparison comparison;
};

class ChainNode : public Node {
 public:
  ChainNode(Chain chain, std::optional<ValueType> type) : Node(type), chain_(std::move(chain)) {}

 protected:
  const Chain chain_;
};

// For operands of any type.
class MixedChain final : public ChainNode {
 public:
  using ChainNode::ChainNode;

  Value value() const override {
    Value result = chain_.first->value();
    for (const Link& link : chain_.links) {
      // Several comparisons in a row also run here: 1 < 2 = .T. first yields a logical, which is
      // then compared with .T.
      result = apply_operator(link.op, result, link.operand->value(), chain_.comparison);
    }
    return result;
  }
};

class Arithmetic final : public ChainNode {
 public:
  explicit Arithmetic(Chain chain) : ChainNode(std::move(chain), ValueType::Number) {}

  Value value() const override { return number(); }
  Decimal number() const override {
    Decimal result = chain_.first->number();
    for (const Link& link : chain_.links) result = calculate(link.op, result, link.operand->number());
    return result;
  }
};

class Concatenation final : public ChainNode {
 public:
  explicit Concatenation(Chain chain) : ChainNode(std::move(chain), ValueType::Text) {}

  Value value() const override {
    std::string result;
    text(result);
    return result;
  }
  std::string_view text(std::string& buffer) const override {
    // Operands get a buffer of their own. If they were given the caller's, the next one could
    // overwrite what has been joined so far.
    std::string piece;
    buffer = chain_.first->text(piece);
    for (const Link& link : chain_.links) join_texts(link.op, buffer, link.operand->text(piece));
    return buffer;
  }
};

class Condition : public Node {
 public:
  Condition() : Node(ValueType::Logical) {}

  // A subclass must override test(): Node's own test() calls value(), and the two would call each
  // other without end.
  Value value() const final { return test(); }
};

// AND and OR: the first operand that has the deciding value ends the evaluation.
class Junction final : public Condition {
 public:
  Junction(std::vector<NodePointer> operands, bool deciding) : operands_(std::move(operands)), deciding_(deciding) {}

  bool test() const override {
    for (const NodePointer& operand : operands_) {
      if (operand->test() == deciding_) return deciding_;
    }
    // No operand decided: AND, whose deciding value is false, gives true, and OR gives false. In
    // .F. OR .T. OR x the loop returns at the second operand, and x is not evaluated.
    return !deciding_;
  }

 private:
  std::vector<NodePointer> operands_;
  bool deciding_;
};

class Negation final : public Condition {
 public:
  explicit Negation(NodePointer operand) : operand_(std::move(operand)) {}

  bool test() const override { return !operand_->test(); }

 private:
  NodePointer operand_;
};

class SingleComparison : public Condition {
 public:
  explicit SingleComparison(Chain chain)
      : left_(std::move(chain.first)),
        right_(std::move(chain.links.front().operand)),
        op_(chain.links.front().op),
        comparison_(chain.comparison) {}

 protected:
  const NodePointer left_;
  const NodePointer right_;
  const Operator op_;
  const Comparison comparison_;
};

class NumberComparison final : public SingleComparison {
 public:
  using SingleComparison::SingleComparison;

  bool test() const override {
    // Kept in a local so that the left side is evaluated first; C++ leaves the order of a call's
    // arguments open.
    const Decimal left = left_->number();
    return numbers_satisfy(op_, left, right_->number());
  }
};

class TextComparison final : public SingleComparison {
 public:
  using SingleComparison::SingleComparison;

  bool test() const override {
    std::string left_buffer;
    std::string right_buffer;
    const std::string_view left = left_->text(left_buffer);
    return texts_satisfy(op_, left, right_->text(right_buffer), comparison_);
  }
};

class Conditional final : public Node {
 public:
  // A type is promised only when both branches share it; a number in one and a text in the other
  // leave it open. The base is initialised before the members, so the types are read before the
  // pointers are moved away.
  Conditional(NodePointer condition, NodePointer when_true, NodePointer when_false)
      : Node(when_true->type() == when_false->type() ? when_true->type() : std::nullopt),
        condition_(std::move(condition)),
        when_true_(std::move(when_true)),
        when_false_(std::move(when_false)) {}

  Value value() const override { return chosen().value(); }
  bool test() const override { return chosen().test(); }
  Decimal number() const override { return chosen().number(); }
  std::string_view text(std::string& buffer) const override { return chosen().text(buffer); }

 private:
  const Node& chosen() const { return condition_->test() ? *when_true_ : *when_false_; }

  NodePointer condition_;
  NodePointer when_true_;
  NodePointer when_false_;
};

NodePointer comparison_node(Chain chain) {
  if (chain.links.size() == 1) {
    const Link& link = chain.links.front();
    const auto either_is = [&](ValueType type) { return chain.first->type() == type || link.operand->type() == type; };
    if (either_is(ValueType::Text) || link.op == Operator::ContainedIn) {
      return std::make_unique<TextComparison>(std::move(chain));
    }
    if (either_is(ValueType::Number)) return std::make_unique<NumberComparison>(std::move(chain));
  }
  return std::make_unique<MixedChain>(std::move(chain), ValueType::Logical);
}

NodePointer sum_node(Chain chain) {
  // A text in front settles the whole sum, since joining yields a text again. A number in front
  // does not: 1 + x is a date when x holds one, so Arithmetic needs every operand to be a number.
  if (chain.first->type() == ValueType::Text) return std::make_unique<Concatenation>(std::move(chain));
  const auto is_number = [](const Link& link) { return link.operand->type() == ValueType::Number; };
  if (chain.first->type() == ValueType::Number && std::ranges::all_of(chain.links, is_number)) {
    return std::make_unique<Arithmetic>(std::move(chain));
  }
  return std::make_unique<MixedChain>(std::move(chain), std::nullopt);
}

}  // namespace

NodePointer chain_node(std::vector<NodePointer> operands, const std::vector<Operator>& operators,
                       const Comparison& comparison) {
  // There must be at least one operator, and one operand more than operators. The first operator
  // stands for all, because one precedence does not mix the groups told apart below.
  const Operator op = operators.front();
  if (op == Operator::And || op == Operator::Or) {
    return std::make_unique<Junction>(std::move(operands), op == Operator::Or);
  }
  Chain chain{.first = std::move(operands.front()), .comparison = comparison};
  for (std::size_t i = 0; i < operators.size(); ++i) chain.links.push_back({operators[i], std::move(operands[i + 1])});
  if (is_comparison(op)) return comparison_node(std::move(chain));
  if (op == Operator::Add || op == Operator::Subtract) return sum_node(std::move(chain));
  // What remains are products and powers, which exist for numbers only, so the operands' types
  // need not be looked at.
  return std::make_unique<Arithmetic>(std::move(chain));
}

NodePointer not_node(NodePointer operand) { return std::make_unique<Negation>(std::move(operand)); }

NodePointer choice_node(NodePointer condition, NodePointer when_true, NodePointer when_false) {
  return std::make_unique<Conditional>(std::move(condition), std::move(when_true), std::move(when_false));
}

}  // namespace quarn::language

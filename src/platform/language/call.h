// One call of a registered function, as that function sees it.
#pragma once

#include <any>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/language/expression.h"

namespace quarn {

struct Argument {
  Value value;
  // The variable written as @name, or an array written by its bare name.
  Variable* reference = nullptr;
  // False for one left out between commas.
  bool given = true;
  // It has the same value at every call from this site.
  bool constant = false;
};

// The place in an expression from which a function is called, record after record.
struct CallSite {
  Interpreter& interpreter;
  Scope& scope;
  Quoting quoting = Quoting::Off;
  // For Call::cached.
  std::vector<Value> cache_key;
  std::any cache;
  // For Call::expression, by argument.
  std::vector<std::shared_ptr<const BoundExpression>> expressions;
};

// Arguments are counted from 0; one that is left out reads as .F.
class Call {
 public:
  Call(CallSite& site, std::span<Argument> arguments) : site_(site), arguments_(arguments) {}

  Interpreter& interpreter() const { return site_.interpreter; }
  // The caller's tables, standing on the caller's records.
  Scope& scope() const { return site_.scope; }

  std::size_t count() const { return arguments_.size(); }
  bool given(std::size_t index) const { return index < count() && arguments_[index].given; }
  const Value& value(std::size_t index) const;
  // These throw the type mismatch Error for another type.
  const std::string& text(std::size_t index) const { return value(index).text(); }
  const Decimal& number(std::size_t index) const { return value(index).number(); }
  // The whole part. Throws the overflow Error for a number that is not finite, which has none.
  std::int64_t integer(std::size_t index) const;
  // Of a date or a date-time.
  Date date(std::size_t index) const;
  DateTime date_time(std::size_t index) const;
  // Whether the argument is not empty, whatever its type.
  bool flag(std::size_t index) const { return !value(index).empty(); }

  bool is_array(std::size_t index) const;
  // The caller's own array. A plain variable passed by reference becomes an array of one element.
  Array& array(std::size_t index) const;
  // Changes the caller's variable; does nothing when the argument was passed by value.
  void assign(std::size_t index, Variable content) const;

  // A text as an expression in the caller's scope. Throws the syntax Error.
  BoundExpression bind(std::string_view text) const;
  // The same for a text argument, bound again only when its text changes.
  std::shared_ptr<const BoundExpression> expression(std::size_t index) const;

  // What make() returned at this call site, made again only when one of the arguments at the key positions has changed:
  //   const Lookup& lookup = call.cached({1, 2}, [&] { return Lookup(call.text(1), call.text(2)); });
  template <typename Make>
  auto& cached(std::initializer_list<std::size_t> key, Make make) const {
    using State = decltype(make());
    if (!cache_holds(key)) remember(key, std::make_shared<State>(make()));
    return *std::any_cast<const std::shared_ptr<State>&>(site_.cache);
  }

 private:
  bool cache_holds(std::initializer_list<std::size_t> key) const;
  void remember(std::initializer_list<std::size_t> key, std::any state) const;

  CallSite& site_;
  std::span<Argument> arguments_;
};

}  // namespace quarn

// Everything written in C++ that expressions and scripts can call by name.
//
//   functions.add("字符串前导掩码"_gbk, [](std::string_view mask, const Value& value) { ... });
//   functions.add("清空文件"_gbk, [&](const std::string& name) { ... }).with_side_effects();
//   functions.add("iferror", [](Call& call) { ... }).with_unevaluated_list();
//
// A plain function serves as well as a lambda. Its parameters take the arguments in order:
//   std::string, std::string_view, Decimal, an integer type, Date, DateTime   required, and of that type
//   std::optional of those   nothing when left out or .F.
//   bool                     whether the argument is given and not empty
//   Value                    any argument; .F. when left out (std::optional<Value>: nothing)
//   Array&, const Array&     the caller's array
//   Call&                    only as the first parameter; takes no argument itself, and admits any number of them
// It returns what converts to a Value, or nothing, which gives .T.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/language/call.h"
#include "platform/language/lambda_adapter.h"

namespace quarn {

struct Function {
  std::string name;
  std::function<Value(Call&)> body;
  std::size_t min_arguments = 0;
  std::size_t max_arguments = 0;
  std::optional<ValueType> result_type;
  bool side_effects = false;
  bool other_rows = false;
  bool varies = false;
  bool evaluates_texts = false;
  std::vector<std::size_t> unevaluated;
  bool unevaluated_list = false;

  // It writes files, asks the user or changes state, so a SideEffectBan refuses it.
  Function& with_side_effects();
  // It knows the position of the current record, or looks at other records.
  Function& reading_other_rows();
  // Its result can change between two calls with the same arguments.
  Function& varying();
  // It evaluates a text argument as an expression, which may do anything: a call of it counts as one of which nothing
  // is known. Under Quoting::On an unevaluated argument is source, which counts as what it calls.
  Function& evaluating_texts();
  // Under Quoting::On, each of these arguments arrives as its source text.
  Function& with_unevaluated(std::vector<std::size_t> indexes);
  // Under Quoting::On, all that stands between the parentheses arrives as one text.
  Function& with_unevaluated_list();
};

class Registry {
 public:
  // Replaces a function of the same name. Names ignore case.
  template <typename Lambda>
  Function& add(std::string_view name, Lambda lambda) {
    using Adapter = lambda_adapter::Of<Lambda>;
    return add(Function{.name = std::string(name),
                        .body = [lambda](Call& call) mutable { return Adapter::invoke(lambda, call); },
                        .min_arguments = Adapter::min_arguments(),
                        .max_arguments = Adapter::max_arguments(),
                        .result_type = Adapter::result_type()});
  }
  Function& add(Function function);

  // Null when there is none.
  const Function* find(std::string_view name) const;

 private:
  std::unordered_map<std::string, Function> functions_;
};

}  // namespace quarn

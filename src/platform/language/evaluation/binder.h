// Gives the names of a parsed expression their meaning in a scope.
#pragma once

#include <string_view>
#include <unordered_set>

#include "platform/language/evaluation/call_nodes.h"
#include "platform/language/evaluation/parser.h"

namespace quarn {
struct Function;
}

namespace quarn::language {

class Binder {
 public:
  // source is the text that the syntax was parsed from.
  Binder(const Setting& setting, std::string_view source) : setting_(setting), source_(source) {}

  NodePointer bind(const Syntax& syntax);
  // Of all that was bound.
  const Dependencies& dependencies() const { return dependencies_; }

 private:
  ArgumentNode bind_name(const NameUse& use);
  NodePointer bind_sign(const Syntax& syntax);
  NodePointer bind_chain(const Syntax& syntax);
  NodePointer bind_call(const Syntax& syntax);
  ArgumentNode bind_argument(const Syntax& syntax);
  void quote_unevaluated(const Function& function, const Syntax& call, std::vector<ArgumentNode>& arguments) const;
  ArgumentNode source_text(std::size_t begin, std::size_t end) const;
  void note_call(const Function* function);
  bool evaluates_unknown_text(const Function& function) const;
  void note_other_name(const NameUse& use);

  Setting setting_;
  std::string_view source_;
  Dependencies dependencies_;
  std::unordered_set<std::string> other_names_;
};

}  // namespace quarn::language

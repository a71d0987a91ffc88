// The variables, dynamically scoped: a routine sees those of its callers, except their local ones.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/language/evaluation/ban.h"
#include "platform/value/value.h"

namespace quarn {
class OutsideVariables;
}

namespace quarn::language {

enum class Visibility { Local, Private, Public };

// Shared between the names of a variable that was passed by reference.
using SharedVariable = std::shared_ptr<Variable>;

// A name with all its current meanings. Expressions hold on to it, so that running needs no look-up by text.
struct Symbol {
  struct Meaning {
    SharedVariable content;  // null while a private variable awaits its first assignment
    std::size_t frame;       // 0 for a public variable
    Visibility visibility;
  };

  std::string name;               // lower case
  std::vector<Meaning> meanings;  // by rising frame
};

class Variables {
 public:
  explicit Variables(const Ban& ban) : ban_(ban) {}

  void add_outside(OutsideVariables& outside) { outside_.push_back(&outside); }
  // Lives as long as this object.
  Symbol& symbol(std::string_view name);

  // Null when the name means nothing. An outside variable comes as a copy, whose changes write_back passes on.
  SharedVariable find(const Symbol& symbol) const;
  // Throws the unknown name Error in place of giving null.
  SharedVariable get(const Symbol& symbol) const { return get(symbol, symbol.name); }
  // The same, but an unknown name is told as it was written.
  SharedVariable get(const Symbol& symbol, std::string_view written) const;
  void write_back(const Symbol& symbol, const Variable& content);

  // A new variable is private to the current frame.
  void assign(Symbol& symbol, Variable content);
  // A local or private variable of the current frame.
  void declare(Symbol& symbol, Visibility visibility, SharedVariable content);
  void set_public(Symbol& symbol, Variable content);
  void release(Symbol& symbol);

  void enter_frame() { frames_.emplace_back(); }
  void leave_frame();

 private:
  const Symbol::Meaning* visible(const Symbol& symbol) const;
  // False when no outside variable has that name.
  bool set_outside(const Symbol& symbol, const Variable& content);

  const Ban& ban_;
  std::unordered_map<std::string, Symbol> symbols_;
  std::vector<std::vector<Symbol*>> frames_;  // what each frame has declared
  std::vector<OutsideVariables*> outside_;
};

}  // namespace quarn::language

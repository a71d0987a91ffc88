// Turns a condition or formula into plain language: whatever it reads beyond its own table is evaluated once, opened in
// the scope, and replaced by a field of that alias.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/executor/related_scope.h"

namespace quarn {

enum class KeyCheck { Skip, Log };

class ReferenceResolver {
 public:
  explicit ReferenceResolver(RelatedScope& scope) : scope_(scope), engine_(scope.engine()) {}

  // A prepared text without its record sets, extended fields, string lists and templates. keys relates the record
  // sets. Fails when one of these cannot be evaluated.
  std::string resolve(std::string_view prepared, std::string_view keys, KeyCheck check = KeyCheck::Skip);
  // The same for a condition, which fails as the statement that it is tested for when a template in it cannot be
  // computed.
  std::string resolve_condition(std::string_view prepared, std::string_view keys, std::string_view statement);

 private:
  // A record set as the text names it, with the expression that is computed in it, if any.
  struct SetUse {
    std::string_view inside;
    std::string_view condition;
    std::string_view computed;
  };

  // Each of these consumes its construct from the start of rest_ and gives what replaces it.
  std::string next_piece();
  std::string name_or_call();
  std::string membership();
  std::string set_reference();
  std::string field_of(const Cursor& set);
  std::string extended_field(const Cursor& owner, std::string_view values_from = {});
  std::string string_list();
  std::string record_count();
  std::optional<std::string> template_string();
  std::string_view take_computed_expression();
  std::string_view take_parenthesised();
  std::string_view take(std::size_t size);
  bool skip(std::string_view prefix);

  const Cursor& related(const Cursor& leader, const SetUse& use);
  // The values of expression on each record of the set, under the name that a reference to them uses.
  Column computed_column(Operand& set, std::string_view expression);

  RelatedScope& scope_;
  Engine& engine_;
  std::string_view rest_;
  std::string_view keys_;
  KeyCheck check_ = KeyCheck::Skip;
  std::string_view prepared_;
  std::string_view statement_;  // of a condition
  // What has been opened, by leader, text and key pair.
  std::map<std::tuple<const Cursor*, std::string, std::string>, const Cursor*> opened_;
  std::set<std::string> checked_sets_;
};

}  // namespace quarn

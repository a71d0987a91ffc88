/*
 * Gives a registered function access to its arguments and to what its call site keeps between
 * calls. Reading goes through value, which also covers positions beyond the last argument; writing
 * goes through the reference, if there is one. Bound expressions and the cached state are stored
 * in the CallSite, so they outlive the Call object.
 */
#include "platform/language/call.h"

#include <algorithm>

#include "platform/language/evaluation/failures.h"

namespace quarn {

const Value& Call::value(std::size_t index) const {
  // Static, because a reference to it is returned.
  static const Value omitted;
  return index < count() ? arguments_[index].value : omitted;
}

std::int64_t Call::integer(std::size_t index) const { return language::finite(number(index)).to_int(); }

Date Call::date(std::size_t index) const {
  const Value& given = value(index);
  return given.is_date_time() ? given.date_time().date() : given.date();
}

DateTime Call::date_time(std::size_t index) const {
  const Value& given = value(index);
  return given.is_date() ? DateTime(given.date()) : given.date_time();
}

bool Call::is_array(std::size_t index) const {
  return index < count() && std::get_if<Array>(arguments_[index].reference) != nullptr;
}

Array& Call::array(std::size_t index) const {
  if (index >= count() || !arguments_[index].reference) throw language::type_mismatch();
  // The assignment puts an Array into the caller's variable, so the std::get that follows finds
  // one.
  if (!is_array(index)) assign(index, Array{{value(index)}});
  return std::get<Array>(*arguments_[index].reference);
}

void Call::assign(std::size_t index, Variable content) const {
  if (index < count() && arguments_[index].reference) *arguments_[index].reference = std::move(content);
}

BoundExpression Call::bind(std::string_view text) const {
  return Expression(text).bind(site_.interpreter, site_.scope, site_.quoting);
}

std::shared_ptr<const BoundExpression> Call::expression(std::size_t index) const {
  if (index >= site_.expressions.size()) site_.expressions.resize(index + 1);
  auto& bound = site_.expressions[index];
  // A replaced expression lives on as long as someone still holds the pointer returned earlier.
  if (!bound || bound->source() != text(index)) bound = std::make_shared<BoundExpression>(bind(text(index)));
  return bound;
}

bool Call::cache_holds(std::initializer_list<std::size_t> key) const {
  const auto unchanged = [this](std::size_t index, const Value& before) {
    // A constant argument needs no comparison.
    return (index < count() && arguments_[index].constant) || value(index) == before;
  };
  // Keys of different length are unequal too, so another set of positions with a different count
  // does not match.
  return site_.cache.has_value() && std::ranges::equal(key, site_.cache_key, unchanged);
}

// make() has finished before this runs; if it throws, the earlier state and its key remain
// together.
void Call::remember(std::initializer_list<std::size_t> key, std::any state) const {
  site_.cache = std::move(state);
  site_.cache_key.clear();
  for (const std::size_t index : key) site_.cache_key.push_back(value(index));
}

}  // namespace quarn

// Feeds the arguments of a Call to the typed parameters of a lambda. registry.h states the rules.
#pragma once

#include <concepts>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/language/call.h"

namespace quarn::lambda_adapter {

template <typename T>
inline constexpr bool kIsOptional = false;
template <typename T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

// Parameter types that do not by themselves oblige a call to give an argument; min_arguments
// builds on this.
template <typename T>
concept MayBeOmitted = kIsOptional<T> || std::same_as<T, bool> || std::same_as<T, Value> || std::same_as<T, Call>;

template <std::integral Whole>
Whole clamped(std::int64_t whole) {
  // A plain cast would wrap around. Here 3000000000 for a 32-bit int becomes 2147483647, and -1
  // for an unsigned type becomes 0.
  if (std::in_range<Whole>(whole)) return static_cast<Whole>(whole);
  return whole < 0 ? std::numeric_limits<Whole>::min() : std::numeric_limits<Whole>::max();
}

// Chooses the accessor of Call by the exact parameter type, so the order of the branches counts:
// the two special optionals come before the general one, and bool before the integral types, to
// which it also belongs. A type that no branch names is read as text.
template <typename T>
decltype(auto) argument(Call& call, std::size_t index) {
  if constexpr (std::same_as<T, Call>) {
    return (call);
  } else if constexpr (std::same_as<T, std::optional<Value>>) {
    // .F. can be a meaningful Value or bool, so for these two optionals only given tells whether
    // the argument is there.
    return call.given(index) ? T(call.value(index)) : T();
  } else if constexpr (std::same_as<T, std::optional<bool>>) {
    return call.given(index) ? T(call.flag(index)) : T();
  } else if constexpr (kIsOptional<T>) {
    // For other optionals .F. stands for an omitted argument, which lets a call skip one in the
    // middle. Any other value must suit the inner type.
    const bool omitted = call.value(index).is_logical() && !call.value(index).logical();
    return omitted ? T() : T(argument<typename T::value_type>(call, index));
  } else if constexpr (std::same_as<T, Value>) {
    return call.value(index);
  } else if constexpr (std::same_as<T, bool>) {
    return call.flag(index);
  } else if constexpr (std::integral<T>) {
    return clamped<T>(call.integer(index));
  } else if constexpr (std::same_as<T, Decimal>) {
    return call.number(index);
  } else if constexpr (std::same_as<T, Date>) {
    return call.date(index);
  } else if constexpr (std::same_as<T, DateTime>) {
    return call.date_time(index);
  } else if constexpr (std::same_as<T, Array>) {
    return call.array(index);
  } else {
    return call.text(index);
  }
}

template <typename Result, typename... Parameters>
struct Signature {
  // A Call parameter takes up no argument, so positions shift down by this count, which is right
  // only if Call comes first. With (Call&, Decimal), the Decimal at position 1 reads argument 0;
  // the index for Call itself wraps around, but its branch does not use it.
  static constexpr std::size_t kCallParameters = (std::size_t{0} + ... + std::same_as<Parameters, Call>);

  static constexpr std::size_t min_arguments() {
    std::size_t position = 0;
    // Starts at the number of Call parameters so that the difference is 0 when nothing is
    // required. For (Call&, Decimal, std::optional<Decimal>, std::string) it ends at 4, giving 3:
    // an optional before a required parameter has to be given.
    std::size_t last_required = kCallParameters;
    for (const bool optional : std::initializer_list<bool>{MayBeOmitted<Parameters>...}) {
      ++position;
      if (!optional) last_required = position;
    }
    return last_required - kCallParameters;
  }

  static constexpr std::size_t max_arguments() {
    // A lambda that takes the Call can read further arguments itself, so there is no upper limit.
    return kCallParameters > 0 ? std::numeric_limits<std::size_t>::max() : sizeof...(Parameters);
  }

  static constexpr std::optional<ValueType> result_type() {
    // Comes before the test for whole numbers, which bool would pass as well.
    if (std::same_as<Result, bool>) return ValueType::Logical;
    if (std::same_as<Result, Decimal> || std::integral<Result>) return ValueType::Number;
    if (std::same_as<Result, std::string> || std::same_as<Result, std::string_view>) return ValueType::Text;
    if (std::same_as<Result, Date>) return ValueType::Date;
    if (std::same_as<Result, DateTime>) return ValueType::DateTime;
    return std::nullopt;
  }

  template <typename Lambda>
  static Value invoke(Lambda& lambda, Call& call) {
    return invoke(lambda, call, std::index_sequence_for<Parameters...>());
  }

  template <typename Lambda, std::size_t... Positions>
  static Value invoke(Lambda& lambda, [[maybe_unused]] Call& call, std::index_sequence<Positions...>) {
    if constexpr (std::is_void_v<Result>) {
      lambda(argument<Parameters>(call, Positions - kCallParameters)...);
      // A call has to give a value, so a lambda without a result gives .T.
      return true;
    } else {
      return Value(lambda(argument<Parameters>(call, Positions - kCallParameters)...));
    }
  }
};

// Takes the signature from the lambda's call operator and hands it to the specialisations below. A
// generic lambda has no single operator to take the address of and does not compile here.
template <typename Lambda>
struct Of : Of<decltype(&Lambda::operator())> {};
template <typename Result, typename... Parameters>
struct Of<Result (*)(Parameters...)> : Signature<std::remove_cvref_t<Result>, std::remove_cvref_t<Parameters>...> {};
template <typename Lambda, typename Result, typename... Parameters>
struct Of<Result (Lambda::*)(Parameters...) const>
    : Signature<std::remove_cvref_t<Result>, std::remove_cvref_t<Parameters>...> {};
// For mutable lambdas, whose call operator is not const.
template <typename Lambda, typename Result, typename... Parameters>
struct Of<Result (Lambda::*)(Parameters...)>
    : Signature<std::remove_cvref_t<Result>, std::remove_cvref_t<Parameters>...> {};

}  // namespace quarn::lambda_adapter

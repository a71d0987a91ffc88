/*
 * Registers the language's numeric functions. The functions in the table share one route,
 * evaluate: from Decimal to double, through the standard function, and back. Others hand their
 * work to Decimal, while str and rand have helpers of their own. The random generator lives inside
 * the registered callable, so its sequence goes on from call to call.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

#include "platform/language/builtins/builtins.h"
#include "platform/language/evaluation/failures.h"

namespace quarn::language {
namespace {

constexpr int kLeastShown = 2;
constexpr int kMaxDecimals = 18;
constexpr int kDefaultStrWidth = 10;
constexpr int kMaxStrWidth = 254;

struct Transcendental {
  std::string_view name;
  double (*compute)(double);
};

constexpr auto kTranscendentals = std::to_array<Transcendental>({
    {"acos", std::acos},
    {"asin", std::asin},
    {"atan", std::atan},
    {"cos", std::cos},
    {"exp", std::exp},
    {"log", std::log},
    {"log10", std::log10},
    {"sin", std::sin},
    {"sqrt", std::sqrt},
    {"tan", std::tan},
});

// The standard functions report an argument outside their domain as NaN, as for sqrt(-1), which
// becomes an error here. The result shows as many decimals as the argument but at least 2: an
// argument showing 5 gives 5, one showing 0 gives 2.
Decimal evaluate(const Transcendental& function, const Decimal& argument) {
  if (!argument.finite()) return argument;
  const double result = function.compute(argument.to_double());
  if (std::isnan(result)) throw bad_argument(function.name);
  return Decimal::from_double(result, std::max(kLeastShown, argument.shown()));
}

// Right-aligned. Decimals that do not fit are given up; stars stand for a whole part that does not. A number that is
// not finite has no digits to write.
std::string str(const Decimal& number, std::optional<int> asked_width, std::optional<int> asked_decimals) {
  finite(number);
  const int width = asked_width.value_or(kDefaultStrWidth);
  // Decimals beyond 18 are merely cut to 18 below, whereas a negative count or a width outside 0
  // to 254 is an error.
  if (width < 0 || width > kMaxStrWidth || asked_decimals.value_or(0) < 0) throw bad_argument("str");
  return number.fixed_text(width, std::min(asked_decimals.value_or(0), kMaxDecimals)).value_or(std::string(width, '*'));
}

// A positive seed starts a repeatable sequence.
Decimal next_random(std::mt19937_64& generator, std::optional<std::int64_t> seed) {
  constexpr int kDigits = 15;
  constexpr std::int64_t kLargestUnits = 999'999'999'999'999;
  // Without a seed the sequence continues; zero or a negative seed restarts it at an unpredictable
  // place.
  if (seed) generator.seed(*seed > 0 ? *seed : std::random_device()());
  // Both bounds are included, so the 15 digits run from 0 to 0.999999999999999 and the result
  // stays below 1.
  const std::int64_t units = std::uniform_int_distribution<std::int64_t>(0, kLargestUnits)(generator);
  return Decimal::from_units(units, kDigits).showing(kLeastShown);
}

}  // namespace

void add_number_builtins(Registry& functions) {
  for (const Transcendental& function : kTranscendentals) {
    // The captured reference outlives the loop because the table has static storage.
    functions.add(function.name, [&function](const Decimal& argument) { return evaluate(function, argument); });
  }
  functions.add("pi", [] { return Decimal::from_double(std::numbers::pi, kLeastShown); });
  functions.add("abs", [](const Decimal& number) { return number.abs(); });
  functions.add("int", [](const Decimal& number) { return number.truncated(); });
  functions.add("ceiling", [](const Decimal& number) { return number.ceiling(); });
  functions.add("floor", [](const Decimal& number) { return number.floor(); });
  functions.add("round", [](const Decimal& number, int decimals) {
    // A request for 25 decimals becomes 18, and one for -50 becomes -36.
    return number.rounded(std::clamp(decimals, -2 * kMaxDecimals, kMaxDecimals));
  });
  functions.add("mod", [](const Decimal& dividend, const Decimal& divisor) { return dividend % divisor; });
  functions.add("val", Decimal::parse_prefix);
  functions.add("str", str);
  const auto rand = [generator = std::mt19937_64(std::random_device()())](std::optional<std::int64_t> seed) mutable {
    return next_random(generator, seed);
  };
  functions.add("rand", rand).varying();
}

}  // namespace quarn::language

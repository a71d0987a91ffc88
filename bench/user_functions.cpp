// The functions that read a list or a whole table on every record. The time per record should hardly grow with the
// length of the list or of the table.

#include <benchmark/benchmark.h>

#include "engine/functions/lookup/lookup_functions.h"
#include "engine/functions/record_functions.h"
#include "platform/language/interpreter.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr Row kLookUps = 100'000;

// Beside t stands u, whose cursor follows t's, and the custom function twice(x).
void evaluate_on_every_record(benchmark::State& state, Row rows, const std::string& text) {
  // With 4 rows, n is 0 to 3, k is 0, 0, 1, 1 and m is 4, 3, 2, 1. The partners run backwards:
  // record 0 of t goes with record 3 of u, where m is 1. Seen from t, u.m is therefore n + 1.
  Table table({Field::number("n", 8), Field::text("k", 8)});
  Table other({Field::number("m", 8)});
  Rows partners;
  for (Row row = 0; row < rows; ++row) {
    table.append({row, std::to_string(row / 2)});
    other.append({rows - row});
    partners.push_back(rows - 1 - row);
  }
  Interpreter interpreter;
  register_record_functions(interpreter.functions());
  // A list that cannot be read marks the benchmark as failed instead of letting it time the error
  // path.
  register_lookup_functions(interpreter.functions(), [&](std::string_view) { state.SkipWithError("faulty list"); });
  interpreter.attach(Program("function twice(x)\r\nreturn x*2\r\nendfunc\r\n"));
  Scope scope;
  Cursor& cursor = scope.open("t", table);
  scope.open("u", other).follow(cursor, partners);
  for (auto _ : state) {
    // Parsed and bound anew in each pass, inside the timing. Whatever the bound expression
    // prepares once is thus paid for in every pass and spread over its records.
    const BoundExpression expression = Expression(to_gbk(text)).bind(interpreter, scope, Quoting::On);
    for (Row row = 0; row < rows; ++row) {
      cursor.move_to(row);
      benchmark::DoNotOptimize(expression.value());
    }
  }
  // Reports records per second, which can be compared between tables of different length.
  state.SetItemsProcessed(state.iterations() * rows);
}

// A count of 4 gives '0,1,2,3', with the quotes that make it a text in the expression.
std::string list_of_numbers(std::int64_t count) {
  std::string list = "'0";
  for (std::int64_t number = 1; number < count; ++number) list += "," + std::to_string(number);
  return list + "'";
}

// k runs to 49,999. A list of 10 numbers contains the keys of the first 20 records, one of 10,000
// those of the first 20,000; the other keys are not in the list.
void exact_look_up(benchmark::State& state) {
  const std::string list = list_of_numbers(state.range());
  evaluate_on_every_record(state, kLookUps, "字符值查表(k," + list + "," + list + ")");
}

void nearest_look_up(benchmark::State& state) {
  evaluate_on_every_record(state, kLookUps, "字符值查表(n," + list_of_numbers(state.range()) + ",2)");
}

void count_equal_records(benchmark::State& state) {
  evaluate_on_every_record(state, state.range(), "统计记录集中表达式值为某值的个数(k,'t.k')");
}

// The distance exceeds even the largest table of 1,000,000 records, so no record lies that far
// from another.
void search_distant_records(benchmark::State& state) {
  evaluate_on_every_record(state, state.range(), "相隔N个记录后的字段表达式值(n,9999999,k)");
}

// t.n + u.m is 2n + 1, so its value depends on both tables.
void count_through_another_table(benchmark::State& state) {
  evaluate_on_every_record(state, state.range(), "统计记录集中表达式值为某值的个数(n,'t.n+u.m')");
}

void count_through_a_custom_function(benchmark::State& state) {
  evaluate_on_every_record(state, state.range(), "统计记录集中表达式值为某值的个数(n,'t.n+twice(n)')");
}

// twice(0) adds nothing to the value but brings a custom function into the expression.
void search_through_another_table(benchmark::State& state) {
  evaluate_on_every_record(state, state.range(), "相隔N个记录后的字段表达式值(n,9999999,u.m+twice(0))");
}

// For the two look-ups the argument is the length of the list, with the records fixed at kLookUps;
// for the others it is the number of records.
BENCHMARK(exact_look_up)->Arg(10)->Arg(10'000);
BENCHMARK(nearest_look_up)->Arg(10)->Arg(10'000);
BENCHMARK(count_equal_records)->Arg(10'000)->Arg(1'000'000);
BENCHMARK(search_distant_records)->Arg(10'000)->Arg(1'000'000);
BENCHMARK(count_through_another_table)->Arg(1'000)->Arg(10'000);
BENCHMARK(count_through_a_custom_function)->Arg(1'000)->Arg(10'000);
BENCHMARK(search_through_another_table)->Arg(1'000)->Arg(10'000);

}  // namespace
}  // namespace quarn

BENCHMARK_MAIN();

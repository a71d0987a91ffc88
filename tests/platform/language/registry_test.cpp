/*
 * Registers C++ functions with the interpreter and calls them from the language. The registry
 * derives the argument checks and conversions from a function's parameter types, or hands over the
 * Call itself for references, unevaluated arguments and cached preparations. Outside variables and
 * the ban on side effects are checked through the same calls, also from inside custom functions.
 */
#include "language_test.h"

namespace quarn {
namespace {

using RegisteredFunctions = LanguageTest;

// One outside variable, jb_width.
struct Width : OutsideVariables {
  // The name arrives in small letters however the program spells it, so a plain comparison is
  // enough even for JB_Width.
  std::optional<Variable> get(std::string_view name) const override {
    return name == "jb_width" ? std::optional(content) : std::nullopt;
  }
  void set(std::string_view, const Variable& given) override { content = given; }

  Variable content = Value(8);
};

TEST_F(RegisteredFunctions, TakeTypedAndOmittedArguments) {
  // An argument that is left out or .F. leaves the optional empty, 2.9 is cut to 2, and the text
  // 'x' counts as a true flag.
  interpreter.functions().add("Tell", [](std::string_view text, std::optional<int> number, bool flag) {
    return std::string(text) + std::to_string(number.value_or(-1)) + (flag ? "+" : "-");
  });
  expect_values({{"tell('a')", "a-1-"},
                 {"TELL('a',2.9,'x')", "a2+"},
                 {"tell('a',,1)", "a-1+"},
                 {"tell('a',.f.,0)", "a-1-"},
                 {"tell(1)", "error 9"},
                 {"tell()", "error 11"},
                 {"tell('a',1,1,1)", "error 11"}});
  EXPECT_EQ(interpreter.call("tell", {"b", 3}).text(), "b3-");
}

TEST_F(RegisteredFunctions, ChangeArraysAndReferences) {
  // A registered function that takes an Array changes the caller's array with or without @, unlike
  // a custom function.
  interpreter.functions().add("push", [](Array& array, const Value& value) { array.elements.push_back(value); });
  // Only @x and "do bump with x" pass a reference, so x goes from 1 to 3; x by value and (x) leave
  // it alone.
  interpreter.functions().add("bump", [](Call& call) { call.assign(0, Value(call.integer(0) + 1)); });
  expect_outputs({{"dime a(1)\npush(a,5)\npush(@a,6)\n?a(2),a(3)", "5 6|"},
                  {"x=1\nbump(x)\nbump(@x)\ndo bump with x\ndo bump with (x)\n?x", "3|"},
                  {"push(1,2)", "error 9"}});
}

TEST_F(RegisteredFunctions, GetUnevaluatedArgumentsOnlyUnderQuoting) {
  const auto at_record = [](Call& call, std::string_view, Row number) {
    // The excursion puts the cursor back at the end of the call, so the last 工资 is again that of
    // the first row: 3000+800+1200.50 = 5000.50.
    const Excursion excursion(*call.scope().selected());
    call.scope().selected()->move_to(number - 1);
    return call.expression(0)->value();
  };
  interpreter.functions().add("at_record", at_record).with_unevaluated({0});
  interpreter.functions().add("source", [](std::string_view text) { return text; }).with_unevaluated_list();
  scope.open("t", staff);
  EXPECT_EQ(shown("at_record(工资+at_record(工资,2),1+2)+工资", Quoting::On), "5000.50");
  // Without quoting the argument is evaluated as usual, so the caller has to give the expression
  // as a text.
  EXPECT_EQ(shown("at_record('工资',3)"), "3000.00");
  EXPECT_EQ(shown("source( a/0, f(')') )+source()", Quoting::On), "a/0, f(')')");
}

TEST_F(RegisteredFunctions, PrepareOncePerCallSiteAndKey) {
  int prepared = 0;
  interpreter.functions().add("ticket", [&](Call& call) { return call.cached({1}, [&] { return ++prepared; }); });
  // The two calls in the line keep separate caches, and argument 1 alone is the key: i changes
  // without effect. The first call prepares 1, the second 2 and, once i>2 turns true, 3.
  EXPECT_EQ(output_of("for i=1 to 4\n??ticket(i,'a'),ticket(i,i>2),''\nendfor"), "1 2 1 2 1 3 1 3 ");
}

TEST_F(RegisteredFunctions, OutsideVariablesActAsPublicOnes) {
  Width width;
  interpreter.add_outside_variables(width);
  // The rows build on each other: 8+1 is doubled through the reference to 18, the private variable
  // of the second row hides the outside one, and the third still finds 18.
  expect_outputs({{"JB_Width=jb_width+1\ndo grow with jb_width\nproc grow\npara n\nn=n*2", ""},
                  {"private jb_width\njb_width=1", ""},
                  {"?jb_width", "18|"}});
}

TEST_F(RegisteredFunctions, ABanReachesIntoCustomFunctions) {
  Width width;
  int erased = 0;
  interpreter.add_outside_variables(width);
  interpreter.functions().add("erase", [&] { return ++erased; }).with_side_effects();
  interpreter.attach(Program("func sly\nreturn erase()\nfunc widen\njb_width=9\nfunc fine\nx=2\nreturn x"));
  {
    // The ban lasts as long as this object. fine() may still write, since its x is a variable of
    // its own.
    const SideEffectBan ban(interpreter);
    expect_values({{"erase()", "error 111"}, {"sly()", "error 111"}, {"widen()", "error 111"}, {"fine()", "2"}});
  }
  // The first permitted call gives 1, which shows that the banned ones never ran erase().
  expect_values({{"sly()", "1"}, {"jb_width", "8"}});
}

}  // namespace
}  // namespace quarn

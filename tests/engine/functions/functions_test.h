// The fixture for calling the user-callable functions by name. All texts are UTF-8.
#pragma once

#include <initializer_list>
#include <utility>

#include "support/engine/engine_test.h"

namespace quarn {

class UserFunctionsTest : public EngineTest {
 protected:
  // Pairs of an expression and its display text.
  void expect_results(std::initializer_list<std::pair<const char*, const char*>> cases) {
    for (const auto& [expression, expected] : cases) EXPECT_EQ(eval(expression), expected) << expression;
  }
};

}  // namespace quarn

// An interpreter with recording surroundings, driven by UTF-8 texts.
#pragma once

#include <gmock/gmock.h>

#include "platform/language/interpreter.h"
#include "platform/language/registry.h"
#include "platform/language/surroundings.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"
#include "support/table/tables.h"

namespace quarn {

class LanguageTest : public testing::Test, public Surroundings {
 protected:
  // A source text and what it gives.
  using Cases = std::vector<std::pair<std::string, std::string>>;

  // The display text of the value, or "error" and the code.
  std::string shown(std::string_view expression, Quoting quoting = Quoting::Off) {
    try {
      return to_utf8(interpreter.evaluate(to_gbk(expression), scope, quoting).display_text());
    } catch (const Error& error) {
      return "error " + std::to_string(static_cast<int>(error.code()));
    }
  }

  // What the program prints, with "|" for each line end, and then any error as shown() gives it.
  std::string output_of(std::string_view source, RunOptions options = {}) {
    printed_.clear();
    try {
      interpreter.run(Program(to_gbk(source)), std::move(options));
    } catch (const Error& error) {
      printed_ += "error " + std::to_string(static_cast<int>(error.code()));
    } catch (const Aborted&) {
      printed_ += "aborted";
    }
    return to_utf8(replace_all(printed_, kCrLf, "|"));
  }

  void expect_values(const Cases& cases) {
    for (const auto& [expression, expected] : cases) EXPECT_EQ(shown(expression), expected) << expression;
  }

  void expect_outputs(const Cases& cases) {
    for (const auto& [source, expected] : cases) EXPECT_EQ(output_of(source), expected) << source;
  }

  static std::string repeated(std::string_view text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
  }

  Table staff =
      make_table("姓名 C(6), 工资 N(8,2), 入职 D", {"张三|1200.50|2020.01.31", "*李四|800|", "王五|3000|2021.06.01"});
  bool escape_pressed = false;
  Interpreter interpreter{*this};
  Scope scope;

 private:
  void print(std::string_view text) override { printed_ += text; }
  DateTime now() override { return DateTime(Date::from_parts(2024, 2, 29), 13, 5, 9); }
  bool poll_escape() override { return escape_pressed; }
  Table open_table(std::string_view name) override {
    return contains(name, "staff") ? staff : Surroundings::open_table(name);
  }

  std::string printed_;
};

}  // namespace quarn

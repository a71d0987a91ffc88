// A compiled text of the procedure language: main statements, then functions and procedures.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quarn {

namespace language {
struct CompiledCode;
}

struct CompileError {
  std::size_t line = 0;  // from 1
  std::string statement;
  std::string text;
};

// Cheap to copy.
class Program {
 public:
  // Never fails: a bad line is listed in errors(), and raises its error when a run reaches it.
  explicit Program(std::string_view source = {});

  const std::vector<CompileError>& errors() const;
  // The content of an error file: each bad line, its number and what is wrong with it, then the line that place gives
  // for that number, when it gives one.
  std::string error_listing(const std::function<std::string(std::size_t line)>& place = {}) const;

 private:
  friend class Interpreter;

  std::shared_ptr<const language::CompiledCode> code_;
};

}  // namespace quarn

#include "platform/language/program.h"

#include "platform/language/procedures/compiler.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {

Program::Program(std::string_view source)
    : code_(std::make_shared<language::CompiledCode>(language::compile(source))) {}

const std::vector<CompileError>& Program::errors() const { return code_->errors; }

std::string Program::error_listing(const std::function<std::string(std::size_t line)>& place) const {
  std::string listing;
  for (const CompileError& error : errors()) {
    listing += error.statement + kCrLf;
    listing += "第"_gbk + std::to_string(error.line) + "行出错:"_gbk + error.text + kCrLf;
    if (const std::string where = place ? place(error.line) : ""; !where.empty()) listing += where + kCrLf;
  }
  return listing;
}

}  // namespace quarn

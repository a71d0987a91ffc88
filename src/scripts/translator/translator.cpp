#include "scripts/translator/translator.h"

#include <algorithm>

#include "core/text/scanning.h"
#include "engine/failure.h"
#include "platform/text/gbk.h"
#include "scripts/commands/run_record.h"
#include "scripts/format/keys.h"
#include "scripts/format/statement_kinds.h"
#include "scripts/translator/computed_parts.h"
#include "scripts/translator/embedding.h"
#include "scripts/translator/loops.h"
#include "scripts/translator/program_support.h"
#include "scripts/translator/script_reader.h"

namespace quarn {
namespace {

using Kind = ScriptLine::Kind;

// A statement's name stands for a call of the function of that name, which reads the key variables.
std::vector<std::string> prologue() {
  std::vector<std::string> lines = {"#define 程序开始 程序初始化()"_gbk, "#define 程序结束 return endrun()"_gbk};
  for (const StatementForm& form : strpro()) {
    if (!form.one_line()) lines.push_back("#define " + form.name + " " + form.name + "()");
  }
  lines.push_back("程序开始"_gbk);
  lines.push_back(std::string(kRunRecordHandle) + "=-1");
  lines.push_back(no_count_column_key() + "=0");
  return lines;
}

std::string code_of(ScriptLine line) {
  if (line.kind == Kind::Generated) return line.content.text;
  expand_computed_parts(line);
  const SlottedText& content = line.content;
  switch (line.kind) {
    case Kind::Remark:
      return std::string(kRemarkFunction) + "(" + text_expression(content) + ")";
    case Kind::Detected:
      return "?? " + text_expression(content.slice(0, find_outside_literals(content.text, "&&")));
    case Kind::LoopItems:
      return line.head + text_expression(content) + ")";
    default:
      return statement_code(content);
  }
}

GeneratedProgram program_of(Engine& engine, ScriptLines lines, ScriptRun run) {
  expand_loops(engine, lines, run);
  std::vector<std::string> program = prologue();
  std::vector<std::size_t> origins(program.size(), 0);
  for (ScriptLine& line : lines) {
    const std::size_t number = line.number;
    program.push_back(code_of(std::move(line)));
    origins.resize(origins.size() + split(program.back(), kCrLf).size(), number);
  }
  return {join(program, kCrLf) + kCrLf, std::move(origins)};
}

ScriptLines lines_to_detect(ScriptLines lines, std::span<const std::string> prefixes) {
  for (ScriptLine& line : lines) {
    if (line.kind == Kind::Statement && is_detected(line.content.text, prefixes)) line.kind = Kind::Detected;
  }
  std::erase_if(lines,
                [](const ScriptLine& line) { return line.kind == Kind::Statement || line.kind == Kind::Remark; });
  return lines;
}

}  // namespace

std::size_t GeneratedProgram::script_line(std::size_t program_line) const {
  return program_line >= 1 && program_line <= script_lines.size() ? script_lines[program_line - 1] : 0;
}

std::string script_line_text(std::string_view script, std::size_t number) {
  const std::string text = replace_all(script, "\n", "");
  const std::vector<std::string_view> lines = split(text, "\r");
  return number >= 1 && number <= lines.size() ? std::string(lines[number - 1]) : "";
}

std::size_t statement_line(std::string_view script, std::size_t number) {
  const std::span<const StatementForm> forms = strpro();
  const auto is_key_line = [&](std::string_view line) {
    const std::size_t sign = line.find('=');
    if (sign == kNotFound) return false;
    const std::string_view name = trim(line.substr(0, sign));
    return std::ranges::any_of(forms,
                               [&](const StatementForm& form) { return std::ranges::count(form.keys, name) > 0; });
  };
  const auto names_keyed_statement = [&](std::string_view line) {
    return std::ranges::any_of(forms,
                               [&](const StatementForm& form) { return !form.one_line() && trim(line) == form.name; });
  };
  const std::string text = replace_all(script, "\n", "");
  const std::vector<std::string_view> lines = split(text, "\r");
  for (std::size_t at = number; at >= 1 && at <= lines.size() && is_key_line(lines[at - 1]); ++at) {
    if (at < lines.size() && names_keyed_statement(lines[at])) return at + 1;
  }
  return number;
}

std::optional<GeneratedProgram> translate_script(Engine& engine, std::string_view script) {
  return result_of(engine, [&] { return program_of(engine, read_script_lines(engine, script), ScriptRun::Execution); });
}

std::optional<GeneratedProgram> translate_for_detection(Engine& engine, std::string_view script,
                                                        std::span<const std::string> prefixes) {
  return result_of(engine, [&] {
    return program_of(engine, lines_to_detect(read_script_lines(engine, script), prefixes), ScriptRun::Detection);
  });
}

bool is_detected(std::string_view line, std::span<const std::string> prefixes) {
  return std::ranges::any_of(prefixes, [&](const std::string& prefix) { return begins_with(line, prefix); });
}

}  // namespace quarn

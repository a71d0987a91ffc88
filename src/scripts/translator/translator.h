// Translating a process script into the generated program, which is written in the procedure language.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace quarn {

// The program, and for each of its lines the line of the script that it comes from, so that a failure can name the
// line that the user wrote.
struct GeneratedProgram {
  std::string text;
  std::vector<std::size_t> script_lines;  // one for each line of text: a line number of the script from 1, or 0

  // The script's line number for a line of the program, both from 1; 0 when it comes from no line of the script.
  std::size_t script_line(std::size_t program_line) const;
};

// Nothing when the script cannot be translated, which has been reported.
std::optional<GeneratedProgram> translate_script(Engine& engine, std::string_view script);

// The same for a program that keeps only the script's loops, and in them prints each line that begins with one of the
// prefixes as it would run.
std::optional<GeneratedProgram> translate_for_detection(Engine& engine, std::string_view script,
                                                        std::span<const std::string> prefixes);

// The text of a line of the script, counted from 1; "" when there is no such line.
std::string script_line_text(std::string_view script, std::size_t number);

// The number of the line that names the statement to which the line numbered so belongs, both from 1: a key line
// belongs to the statement whose name follows the keys; any other line is a statement of its own.
std::size_t statement_line(std::string_view script, std::size_t number);

// Whether a detection with these prefixes lists the line.
bool is_detected(std::string_view line, std::span<const std::string> prefixes);

}  // namespace quarn

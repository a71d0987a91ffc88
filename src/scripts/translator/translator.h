// Translating a process script into the generated program, which is written in the procedure language.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace quarn {

// Nothing when the script cannot be translated, which has been reported.
std::optional<std::string> translate_script(Engine& engine, std::string_view script);

// The same for a program that keeps only the script's loops, and in them prints each line that begins with one of the
// prefixes as it would run.
std::optional<std::string> translate_for_detection(Engine& engine, std::string_view script,
                                                   std::span<const std::string> prefixes);

// Whether a detection with these prefixes lists the line.
bool is_detected(std::string_view line, std::span<const std::string> prefixes);

}  // namespace quarn

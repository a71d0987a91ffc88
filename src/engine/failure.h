// How the engine gives up a run. Inside it, a failure is reported where it is understood and then unwinds as Failed;
// the public routines turn that into their empty result.
#pragma once

#include <exception>
#include <optional>
#include <string_view>

#include "engine/engine.h"
#include "platform/text/error.h"

namespace quarn {

// It is no Error, so that nothing on its way reports it again.
class Failed : public std::exception {
 public:
  const char* what() const noexcept override { return "failed, and reported"; }
};

// A value that a result must hold is a number that is not finite on some record. It fails the whole result, also where
// an item that cannot be computed is only left out.
class NotFinite : public Failed {
 public:
  const char* what() const noexcept override { return "not finite, and reported"; }
};

[[noreturn]] inline void fail(Engine& engine, std::string_view message) {
  engine.report(message);
  throw Failed();
}

// The same for a file that is there but cannot be opened or written now, as when another program holds it.
[[noreturn]] inline void fail_on_file(Engine& engine, std::string_view message) {
  engine.report_file_failure(message);
  throw Failed();
}

// Whether the error tells that a file could not be opened, read or written.
inline bool is_file_failure(const Error& error) {
  switch (error.code()) {
    case ErrorCode::FileInUse:
    case ErrorCode::ReadOnly:
    case ErrorCode::ReadFailed:
    case ErrorCode::WriteFailed:
      return true;
    default:
      return false;
  }
}

// Tells the user of an Error that ended some work.
inline void report_error(Engine& engine, const Error& error) {
  if (is_file_failure(error)) return engine.report_file_failure(error.text());
  engine.report(error.text());
}

// The result of a routine that has reported its own failure.
template <typename Result>
Result or_fail(std::optional<Result> result) {
  if (!result) throw Failed();
  return std::move(*result);
}

// Whether work ran to its end. An Error that escapes from it is reported.
template <typename Work>
bool completes(Engine& engine, Work work) {
  try {
    work();
    return true;
  } catch (const Failed&) {
    return false;
  } catch (const Error& error) {
    report_error(engine, error);
    return false;
  }
}

// The same for work that has a result.
template <typename Work>
auto result_of(Engine& engine, Work work) {
  std::optional<decltype(work())> result;
  completes(engine, [&] { result.emplace(work()); });
  return result;
}

}  // namespace quarn

// The one kind of failure that the platform throws, and the exception that unwinds an aborted run.
#pragma once

#include <exception>
#include <string>

namespace quarn {

// The numbers are shown to users and tested by error handlers, so they never change.
enum class ErrorCode {
  FileMissing = 1,
  FileInUse = 3,
  TypeMismatch = 9,
  Syntax = 10,
  BadArgument = 11,
  UnknownName = 12,
  UnknownAlias = 13,
  NotATable = 15,
  UnknownStatement = 16,
  BadSubscript = 31,
  Overflow = 39,
  BadMemoFile = 41,
  BadStructure = 47,
  NoTable = 52,
  DamagedFile = 55,
  TooDeep = 103,
  ReadOnly = 111,
  ReadFailed = 200,
  WriteFailed = 201,
  BadPath = 202,
  NotGbk = 203,
  TooLarge = 204,
  OtherProgram = 205,
};

class Error : public std::exception {
 public:
  Error(ErrorCode code, std::string text);

  ErrorCode code() const { return code_; }
  // What went wrong, in Chinese (GBK), fit for a message box.
  const std::string& text() const { return text_; }
  // The statement or expression that was running, when there was one.
  const std::string& statement() const { return statement_; }
  void set_statement(std::string statement) { statement_ = std::move(statement); }
  // The line, from 1, of the program that a run was given whose statement was running then; 0 when unknown.
  std::size_t line() const { return line_; }
  void set_line(std::size_t line) { line_ = line; }
  // The text in UTF-8, for developers.
  const char* what() const noexcept override { return utf8_.c_str(); }

 private:
  ErrorCode code_;
  std::string text_;
  std::string statement_;
  std::size_t line_ = 0;
  std::string utf8_;
};

// The user, or an error handler, has stopped the run. It is no Error, so that it passes every handler of those.
class Aborted : public std::exception {
 public:
  const char* what() const noexcept override { return "aborted"; }
};

}  // namespace quarn

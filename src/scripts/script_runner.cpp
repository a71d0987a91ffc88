#include "scripts/script_runner.h"

#include <optional>
#include <utility>

#include "core/files/screen_output.h"
#include "core/host.h"
#include "core/long_run.h"
#include "core/screen_log.h"
#include "core/tables/temp_names.h"
#include "engine/failure.h"
#include "platform/files/file_operations.h"
#include "platform/language/interpreter.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"
#include "scripts/translator/translator.h"

namespace quarn {
namespace {

// Whatever way a run ends, this takes away its wait message, its run record and its temporary tables.
class RunCleanUp {
 public:
  explicit RunCleanUp(Context& context)
      : context_(context),
        outer_list_(std::exchange(context.temp_names.window_list, [this] { return &names_; })),
        outer_record_(std::exchange(context.log.run_record, nullptr)) {}
  RunCleanUp(const RunCleanUp&) = delete;
  RunCleanUp& operator=(const RunCleanUp&) = delete;
  ~RunCleanUp() {
    context_.host.wait_message("");
    context_.log.run_record = std::move(outer_record_);
    context_.temp_names.window_list = std::move(outer_list_);
    try {
      clean_up(context_, names_);
    } catch (const Error&) {
      // What cannot be deleted now goes at shutdown.
    }
  }

 private:
  Context& context_;
  CleanUpList names_;
  std::function<CleanUpList*()> outer_list_;
  std::function<void(std::string_view)> outer_record_;
};

// Keeps the run's wait message up while it lives.
class KeptWaitMessage {
 public:
  KeptWaitMessage(Context& context, const std::string& text) : note_(context, text) {
    // Where no routine shows a wait message of its own, the run's shows.
    context.host.wait_message("");
  }

 private:
  RunWaitMessage note_;
};

struct ProgramRun {
  ScriptRun kind;
  std::string wait_message;
  std::function<void(std::string_view)> print;
};

// While it lives, the run's wait message is up and Escape asks whether to stop the run.
class HeededRun {
 public:
  HeededRun(Context& context, const ProgramRun& run) : note_(context, run.wait_message), escape_(context, run.kind) {}

 private:
  KeptWaitMessage note_;
  InterruptibleRun escape_;
};

// Where a line of the program stands in the user's script: "" when it comes from none.
class ScriptPlaces {
 public:
  ScriptPlaces(std::string_view script, const GeneratedProgram& program) : script_(script), program_(program) {}

  std::string operator()(std::size_t program_line) const { return place(program_.script_line(program_line)); }
  // The same for the statement to which that line belongs, which a key line of a check stands for.
  std::string statement(std::size_t program_line) const {
    const std::size_t number = program_.script_line(program_line);
    return place(number == 0 ? 0 : statement_line(script_, number));
  }

 private:
  std::string place(std::size_t number) const {
    if (number == 0) return "";
    return "脚本第"_gbk + std::to_string(number) + "行:"_gbk + script_line_text(script_, number);
  }

  std::string_view script_;
  const GeneratedProgram& program_;
};

// Nothing when the user will not run a program that has bad lines. Throws the Error of a file that cannot be written.
std::optional<Program> compiled(Context& context, const std::string& source, const ScriptPlaces& places) {
  write_file(context.files, context.folders.program / "~060829.prg", source);
  Program program(source);
  if (program.errors().empty()) return program;
  const Path error_file = compiler_error_file(context);
  write_file(context.files, error_file, program.error_listing(places));
  const std::string text = "错误信息已形成为文本文件"_gbk + error_file.text() + "\n\n" +
                           "注意：该文中的错误行是指编译后的~060829.prg中的错误行"_gbk + "\n" + "是否继续运行?"_gbk;
  if (context.host.ask({.text = text, .default_answer = Answer::No}) != Answer::Yes) return std::nullopt;
  return program;
}

struct ProgramEnd {
  // The line of the program at whose statement the run was stopped, by whatever road; 0 when it went to its end or
  // stopped outside the program's lines.
  std::size_t stopped_at = 0;
  // How many statements the run went on past that failed: by an error that the user let it go on past, or by a
  // failure that the engine told, after which the command went on or returned.
  std::size_t failed_steps = 0;
};

ProgramEnd run_program(Engine& engine, const Program& program, const ProgramRun& run, const ScriptPlaces& places) {
  Context& context = engine.context();
  ProgramEnd end;
  // A statement fails once, however many failures it told; that of an inner statement is the inner one's.
  std::size_t told = engine.failures_told();
  const auto count_failed_step = [&] {
    ++end.failed_steps;
    told = engine.failures_told();
  };
  const auto on_error = [&](const Error& error) {
    errmanage(context, error, "mpr_doprogram", OnError::Ask, places(error.line()));
    count_failed_step();
    return ErrorAction::GoOn;
  };
  // A command that ends the run clears executeready and aborts: the innermost statement that the abort passes through
  // is the one that stopped the run. A command that clears the flag and returns lets the run go on to its end, which
  // then names the first statement after which the flag was found cleared.
  std::size_t cleared_at = 0;
  std::size_t unwound_at = 0;
  bool unwinding = false;
  const auto after_statement = [&](std::size_t line, bool by_exception) {
    if (by_exception && !unwinding) unwound_at = line;
    unwinding = by_exception;
    if (!by_exception && engine.failures_told() != told) count_failed_step();
    if (!by_exception && cleared_at == 0 && !context.executeready) cleared_at = line;
  };
  context.executeready = true;
  const HeededRun heeded(context, run);
  try {
    context.interpreter.run(program, {.on_error = on_error, .print = run.print, .after_statement = after_statement});
  } catch (const Aborted&) {
    context.executeready = false;
    if (unwinding && unwound_at != 0) {
      end.stopped_at = unwound_at;
      return end;
    }
  }
  end.stopped_at = cleared_at;
  return end;
}

enum class Outcome { NotTranslated, Stopped, Finished };

struct RunEnd {
  Outcome outcome;
  std::string stopped_at;  // the place in the user's script of a stopped run, when known
  std::size_t failed_steps = 0;

  // The message that tells of a stopped run.
  std::string told(const std::string& stop) const { return stop + (stopped_at.empty() ? "" : "\n" + stopped_at); }
};

template <typename Translate>
RunEnd translate_and_run(Engine& engine, std::string_view script, Translate translate, const ProgramRun& run) {
  Context& context = engine.context();
  const RunCleanUp clean_up(context);
  // Expanding the loops may evaluate record sets and custom functions at length, so Escape is heeded from the first
  // step. A check shows its wait message from then on; a run keeps the compiling one until its first statement.
  std::optional<HeededRun> check;
  std::optional<InterruptibleRun> expanding;
  if (run.kind == ScriptRun::Detection) {
    check.emplace(context, run);
  } else {
    expanding.emplace(context, run.kind);
  }
  GeneratedProgram generated;
  const ScriptPlaces places(script, generated);
  std::optional<Program> program;
  bool translated = false;
  try {
    translated = completes(engine, [&] {
      delete_file(context.files, compiler_error_file(context));
      generated = or_fail(translate());
      program = compiled(context, generated.text, places);
    });
  } catch (const Aborted&) {
    // A custom function that computes a part of the script may already stop it, at a pause or an error.
    context.executeready = false;
    return {Outcome::Stopped, ""};
  }
  context.executeready = false;
  if (!translated) return {Outcome::NotTranslated, ""};
  const ProgramEnd end = program ? run_program(engine, *program, run, places) : ProgramEnd();
  if (context.executeready) return {Outcome::Finished, "", end.failed_steps};
  // A check runs only the key lines that it lists, each standing for its statement.
  const std::size_t stopped_at = end.stopped_at;
  return {Outcome::Stopped, run.kind == ScriptRun::Detection ? places.statement(stopped_at) : places(stopped_at),
          end.failed_steps};
}

// A run that went on past failed statements reached its end without doing all that it was to do, and says so.
void report_end(Context& context, const std::string& name, const DateTime& start, RunExtent extent,
                std::size_t failed_steps) {
  const DateTime end = context.host.now();
  const std::string failed = std::to_string(failed_steps) + "个步骤出错未能完成"_gbk;
  if (failed_steps > 0) screendisp(context, "****本程序有"_gbk + failed + kCrLf);
  screendisp(context, "程序"_gbk + name + "于时间"_gbk + end.text() + "结束运行,耗时"_gbk +
                          std::to_string(end.seconds_since(start)) + "秒"_gbk + kCrLf + kCrLf);
  if (failed_steps == 0) {
    context.host.message(extent == RunExtent::ToEnd ? "报告:全部过程程序"_gbk + name + "执行完毕"_gbk
                                                    : "报告:!!!已将该过程执行至当前光标所在的位置"_gbk);
    return;
  }
  const std::string reached = extent == RunExtent::ToEnd ? "报告:过程程序"_gbk + name + "已运行至程序结束"_gbk
                                                         : "报告:!!!已将该过程运行至当前光标所在的位置"_gbk;
  context.host.message(reached + ",但有"_gbk + failed + "\n" + "请调试有关程序"_gbk, Icon::Warning);
}

}  // namespace

bool mpr_doprogram(Engine& engine, std::string_view script, std::string_view name, RunExtent extent) {
  Context& context = engine.context();
  const std::string title = "程序"_gbk + std::string(name);
  const DateTime start = context.host.now();
  screendisp(context, title + "于时间:"_gbk + start.text() + "开始编译并运行"_gbk + kCrLf);
  context.host.wait_message("正在编译程序文件"_gbk + std::string(name) + ",请耐心等待"_gbk);
  const ProgramRun run{ScriptRun::Execution, title + "正在运行....(按ESC键中止运行.)"_gbk,
                       [&](std::string_view output) { text_to_screen(context, output); }};
  const RunEnd end = translate_and_run(
      engine, script, [&] { return translate_script(engine, script); }, run);
  if (end.outcome == Outcome::Finished) report_end(context, std::string(name), start, extent, end.failed_steps);
  if (end.outcome == Outcome::Stopped) context.host.message(end.told("请调试有关程序"_gbk));
  return end.outcome == Outcome::Finished && end.failed_steps == 0;
}

bool mpr_doprogram(Engine& engine, std::string_view script, std::span<const std::string> prefixes,
                   const std::function<void(std::string_view line)>& take) {
  // A custom function in a computed part may print as well.
  const auto collect = [&](std::string_view line) {
    if (is_detected(line, prefixes)) take(line);
  };
  const ProgramRun run{ScriptRun::Detection, "本程序正在检测相关数据....(按ESC键停止检测.)"_gbk, collect};
  const auto translate = [&] { return translate_for_detection(engine, script, prefixes); };
  const RunEnd end = translate_and_run(engine, script, translate, run);
  if (end.outcome == Outcome::Stopped) engine.host().message(end.told("本程序检测被中断"_gbk));
  return end.outcome == Outcome::Finished;
}

Path compiler_error_file(const Context& context) { return context.folders.program / "~060829.err"; }

}  // namespace quarn

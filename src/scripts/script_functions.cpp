/*
 * Registers the commands that scripts call by name, and holds the bodies of those that deal with
 * the user or the windows. register_script_functions adds one command for each keyed form of
 * strpro, then the commands with arguments of their own, and last the program support. A command
 * that ends the run clears executeready and throws Aborted, which the script runner turns into a
 * stopped run.
 */
#include "scripts/script_functions.h"

#include "core/files/file_tests.h"
#include "core/host.h"
#include "core/long_run.h"
#include "core/screen_log.h"
#include "platform/language/interpreter.h"
#include "platform/language/registry.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"
#include "scripts/commands/empty_file.h"
#include "scripts/commands/file_operation.h"
#include "scripts/commands/keyed_statements.h"
#include "scripts/commands/run_record.h"
#include "scripts/deduction/deduct.h"
#include "scripts/format/named_constants.h"
#include "scripts/translator/program_support.h"

namespace quarn {
namespace {

void 暂停执行程序(Context& context, const std::string& prompt) {
  // The question is the run's own whether to stop: Escape on it is an answer other than Yes.
  const Answer answer = [&] {
    // Lives only until the lambda returns, so the question alone is exempt and not what follows
    // it.
    const InterruptibleRun escape_off(context, ScriptRun::None);
    return context.host.ask({.text = prompt + "\n\n是否继续执行程序?"_gbk});
  }();
  if (answer == Answer::Yes) return;
  // Cleared before the throw, because the runner reports a run as finished only while this flag is
  // set.
  context.executeready = false;
  throw Aborted();
}

void 编缉数据表(Engine& engine, const ScriptWindows& windows, const std::string& name) {
  Context& context = engine.context();
  const Path table = context.tables.locate(name);
  // A name that begins with "~" is not tested, and the message does not end the command.
  if (!name.starts_with('~') && testfilereadonly(context, table))
    context.host.message("不能编缉该文件:"_gbk + name + "可能该文件正被使用或只读"_gbk);
  screendisp(context, "编缉数据表:"_gbk + name + kCrLf);
  if (!windows.edit_table) throw Error(ErrorCode::OtherProgram, "没有窗口，无法编缉数据表:"_gbk + name);
  // What the user does in the editor is no part of the run: it can neither abort that nor make it count as failed, and
  // the run's wait message does not come back over the editor's boxes.
  const InterruptibleRun suspended(context, ScriptRun::None);
  // Saved because what happens in the editor may change the flag. The runner looks at it after
  // each statement, and a cleared one would make this run count as stopped.
  const bool ready = context.executeready;
  const UncountedFailures users_own(engine);
  const RunWaitMessage no_note(context, "");
  windows.edit_table(table);
  context.executeready = ready;
}

void endrun(const ScriptWindows& windows) {
  // Neither clears executeready nor throws, so the statements after endrun still run; without a
  // window it does nothing.
  if (windows.request_exit) windows.request_exit();
}

}  // namespace

void register_script_functions(Engine& engine, const ScriptWindows& windows) {
  Context& context = engine.context();
  // The commands refer to engine and its context, which must outlive the registered functions.
  // windows is captured by value instead, since the default argument ends with the call.
  const auto add = [&](std::string_view name, auto command) {
    context.interpreter.functions().add(name, command).with_side_effects();
  };
  for (const StatementForm& form : strpro()) {
    // One-line forms are skipped because they take an argument, which run_keyed_statement has no
    // place for; kind is copied, so the command does not depend on form.
    if (!form.one_line()) add(form.name, [&engine, kind = form.kind] { run_keyed_statement(engine, kind); });
  }
  add("程序初始化"_gbk, [&context] { 程序初始化(context.interpreter); });
  add("endrun", [windows] { endrun(windows); });
  add("暂停执行程序"_gbk,
      [&context](std::optional<std::string> prompt) { 暂停执行程序(context, prompt.value_or("")); });
  add("设定运行记录文件"_gbk, [&context](std::string_view name) { 设定运行记录文件(context, name); });
  add("终止运行记录"_gbk, [&context] { 终止运行记录(context); });
  add("清空文件"_gbk, [&context](std::string_view name) { 清空文件(context, name); });
  add("编缉数据表"_gbk, [&engine, windows](const std::string& name) { 编缉数据表(engine, windows, name); });
  add("fileoperate", [&context](std::string source, int action, std::optional<std::string> target) {
    // file_action_of throws for a number outside 1 to 3 before fileoperate is called. A call
    // without a target, as a deletion may be, passes an empty text.
    fileoperate(context, {std::move(source), file_action_of(action), target.value_or("")});
  });
  add("deduct", [&engine](std::string_view target, std::string_view source, std::optional<std::string> mode) {
    deduct(engine, deduction_statement_of(target, source, mode.value_or("")));
  });
  register_program_support(engine);
}

}  // namespace quarn

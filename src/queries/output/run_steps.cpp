/*
 * Runs a step so that its failure comes back as false: Failed only clears executeready, while an
 * Error goes to report_run_error. A finished text goes to the screen log or, if the user agrees,
 * to the view given.
 */
#include "queries/output/run_steps.h"

#include "core/files/screen_output.h"
#include "core/host.h"
#include "core/long_run.h"
#include "engine/failure.h"
#include "platform/text/gbk.h"
#include "queries/output/output_file.h"

namespace quarn {

bool run_step(Context& context, std::string_view routine, const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const Failed&) {
    context.executeready = false;
  } catch (const Error& error) {
    report_run_error(context, error, routine);
  }
  return false;
}

void present_text(Context& context, const Path& file, const std::function<void(const Path&)>& view) {
  if (is_screen_output(file)) return textfiletoscreen(context, file);
  if (view && context.host.ask({.text = "是否打开该文件"_gbk, .default_answer = Answer::No}) == Answer::Yes) view(file);
}

}  // namespace quarn

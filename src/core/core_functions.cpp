#include "core/core_functions.h"

#include "core/custom_field_text.h"
#include "core/files/file_functions.h"
#include "core/pack/pack_functions.h"
#include "core/screen_log.h"
#include "core/settings/recent.h"
#include "core/settings/settings.h"
#include "core/tables/table_functions.h"
#include "core/terms.h"
#include "core/text/display_text.h"
#include "core/text/text_functions.h"
#include "core/workbook_export.h"
#include "platform/files/file_system.h"
#include "platform/language/interpreter.h"
#include "platform/language/registry.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

void add_log_functions(Registry& functions, Context& context) {
  const auto write = [&context](const Value& value, bool skip_record) {
    const std::string text = value.is_text() ? value.text() : e_s(value);
    screendisp(context, text, skip_record ? RunRecord::Skip : RunRecord::Write);
    return text;
  };
  const auto split_terms = [&context](Call& call) {
    const Terms terms = tranaandpofcomputenumber(context, call.text(0));
    call.assign(1, Value(terms.count));
    return terms.written;
  };
  functions.add("screendisp", write).with_side_effects();
  functions.add("valfzbzchr18zdz", [](std::string_view stored) { return valfzbzchr18zdz(stored); });
  functions.add("tranaandpofcomputenumber", split_terms).with_side_effects().evaluating_texts();  // those of the terms
}

void add_settings_functions(Registry& functions, Context& context) {
  const auto add_to_history = [&context](std::string_view text, int kind) {
    if (kind < 0 || kind > static_cast<int>(HistoryKind::Folders)) {
      throw Error(ErrorCode::BadArgument, "历史记录的种类应为0至4"_gbk);
    }
    mhrefresh(context, text, static_cast<HistoryKind>(kind));
  };
  const auto record_opened = [&context](std::string_view file) {
    recordhasopenedfile(context, Path::from_text(trim(file)));
  };
  const auto file_size = [&context](std::string_view file) {
    const auto info = context.files.info(Path::from_text(trim(file)));
    return info && info->is_file() ? static_cast<std::int64_t>(info->size) : -1;
  };
  functions.add("mhrefresh", add_to_history).with_side_effects();
  functions.add("recordhasopenedfile", record_opened).with_side_effects();
  functions.add("savepointermem", [&context] { return savepointermem(context); }).with_side_effects();
  functions.add("leftc120s", [](std::string_view text) { return leftc120s(text); });
  functions.add("filetestsize", file_size).varying();
}

}  // namespace

void add_core_functions(Context& context) {
  Registry& functions = context.interpreter.functions();
  add_log_functions(functions, context);
  add_settings_functions(functions, context);
  add_pack_functions(functions, context);
  add_workbook_functions(context);
  add_text_functions(context);
  add_file_functions(context);
  add_table_functions(context);
}

}  // namespace quarn

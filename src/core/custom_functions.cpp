#include "core/custom_functions.h"

#include <set>

#include "core/host.h"
#include "core/settings/settings.h"
#include "platform/files/file_operations.h"
#include "platform/language/interpreter.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

// What fits in a message box.
constexpr std::size_t kShownErrorBytes = 1500;

void compile_and_attach(Context& context) {
  try {
    const Program procedures(read_file(context.files, context.sdffilename));
    context.interpreter.attach(procedures);
    if (procedures.errors().empty()) return;
    context.host.message("自定义函数文件有错误："_gbk + context.sdffilename.text() + "\n" +
                             std::string(cut(procedures.error_listing(), kShownErrorBytes)),
                         Icon::Warning);
  } catch (const Error& error) {
    context.host.message(error.text(), Icon::Warning);
  }
}

}  // namespace

Path custom_function_file(const Context& context) { return data_folder_in_use(context) / "自定义函数.SDFPRG"_gbk; }

void attach_custom_functions(Context& context) {
  const Path file = custom_function_file(context);
  if (!file_exists(context.files, file)) return;
  context.sdffilename = context.files.locate(file);
  compile_and_attach(context);
}

void saveprgandsdfprg(Context& context, const Path& file) {
  if (!context.sdffilename.empty() && same_file(context.files, file, context.sdffilename)) compile_and_attach(context);
}

std::vector<CustomFunctionHelp> extractsdffilefunction(Context& context, const Path& file) {
  constexpr std::string_view kKeyword = "function ";
  std::string source;
  try {
    source = read_file(context.files, file);
  } catch (const Error&) {
    return {};
  }

  std::vector<CustomFunctionHelp> functions;
  std::set<std::string_view> heads;
  for (const std::string_view line : split_lines(source)) {
    if (!begins_with(trim(line), kKeyword, Case::Ignore)) continue;
    const std::string_view declaration = trim(trim(line).substr(kKeyword.size()));
    const std::size_t close = find_text(declaration, ")");
    const std::string_view head = declaration.substr(0, close == kNotFound ? 0 : close + 1);
    if (!heads.insert(head).second) continue;
    functions.push_back({std::string(head), std::string(trim(declaration.substr(head.size())))});
  }
  return functions;
}

}  // namespace quarn

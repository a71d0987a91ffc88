/*
 * Makes the routines of the current document and of the element tables callable by name from the
 * interpreter. The four that ask about a document look it up at each call, so they follow the user
 * from window to window. Every stored lambda refers to the engine, which must therefore outlive
 * the calls.
 */
#include "editor/editor_functions.h"

#include "editor/elements/element_keys.h"
#include "editor/view_export.h"
#include "editor/window_texts.h"
#include "platform/language/interpreter.h"
#include "platform/language/registry.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

const Document& current_document(const Engine& engine) {
  const auto* document = dynamic_cast<const Document*>(engine.current_editor());
  if (!document) throw Error(ErrorCode::NoTable, "当前窗口不是数据表编缉窗口"_gbk);
  return *document;
}

}  // namespace

void add_editor_functions(Engine& engine) {
  Registry& functions = engine.context().interpreter.functions();
  functions.add("returneditdbfreccount", [&engine] { return returneditdbfreccount(current_document(engine)); })
      .varying();
  functions.add("includerowblock", [&engine] { return includerowblock(current_document(engine)); }).varying();
  functions.add("dispeditdbftitle", [&engine] { return dispeditdbftitle(current_document(engine)); }).varying();
  functions.add("gridexistfieldnumber", [&engine](std::string_view field) {
    const std::optional<std::size_t> column = current_document(engine).gridexistfieldnumber(field);
    // Column indexes count from 0 but are handed out from 1, which leaves 0 for no such column:
    // index 2 becomes 3.
    return column ? *column + 1 : 0;
  });
  functions.add("jljdbftodbf", [&engine](std::string_view text) { return jljdbftodbf(engine, text).text(); })
      .with_side_effects();
  functions.add("checkjbxx_keymaxvalue", [&engine] { return checkjbxx_keymaxvalue(engine.context()); })
      .with_side_effects();
}

}  // namespace quarn

/*
 * Enters functions into the registry of the engine's interpreter, in groups through helpers from
 * the neighbouring headers and two more directly by name.
 */
#include "engine/functions/user_functions.h"

#include "core/context.h"
#include "engine/engine.h"
#include "engine/functions/date_functions.h"
#include "engine/functions/iferror.h"
#include "engine/functions/lookup/lookup_functions.h"
#include "engine/functions/record_functions.h"
#include "engine/functions/roundup.h"
#include "engine/functions/screen_functions.h"
#include "engine/functions/text_functions.h"
#include "platform/language/interpreter.h"
#include "platform/language/registry.h"

namespace quarn {

void register_user_functions(Engine& engine) {
  Registry& functions = engine.context().interpreter.functions();
  register_string_functions(functions);
  register_period_functions(functions, engine.context().host);
  register_record_functions(functions);
  register_screen_functions(engine);
  // The lambda keeps a reference to engine and uses it whenever a lookup function has a message,
  // long after this call has returned.
  register_lookup_functions(functions, [&engine](std::string_view message) { engine.report(message); });
  // iferror works on the Call itself, while the lambda of roundup gets a number and a count of
  // decimals.
  functions.add("iferror", [](Call& call) { return iferror(call); }).with_unevaluated_list().evaluating_texts();
  functions.add("roundup", [](const Decimal& number, int decimals) { return roundup(number, decimals); });
}

}  // namespace quarn

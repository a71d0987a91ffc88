// The scanners are run on whatever the user has typed so far, so any text must bring them to an end.
#include "core/text/date_forms.h"
#include "core/text/identifiers.h"
#include "core/text/literals.h"
#include "core/text/scanning.h"
#include "core/text/set_references.h"
#include "core/text/tabular_text.h"
#include "fuzz/fuzz_target.h"
#include "platform/language/expression.h"

// Runs each scanner once on the same text. Where a result has a checkable property, it is compared
// with the input; the last four calls need only return, and since nothing here catches, an
// exception from them ends the run too.
void quarn::fuzz_one_input(std::string_view text) {
  const std::vector<std::string_view> items = split_top_level(text);
  fuzz_check(join(std::vector<std::string>(items.begin(), items.end()), ",") == text, "splitting loses nothing");
  fuzz_check(transtringto0(text, " ").size() == text.size(), "masking keeps positions");
  fuzz_check(replzdminss(text, "a", "a") == text, "renaming changes nothing but the name");
  // The result is looked for by content, so an empty one passes.
  fuzz_check(text.find(pbeforejlj(text)) != kNotFound, "the record set at the cursor is part of the text");
  fuzz_check(ratedlastjlj(text) <= text.size(), "a length stays inside the text");
  // As a literal, "a,b" must stay one item, not two.
  fuzz_check(split_top_level(to_literal(text)).size() == 1, "a literal hides its commas");
  mask_set_brackets(torecno(text));
  createlssjkfromstr(text, TextLayout::Transposed);
  某年月偏移N个月后的年月(text, 1);
  date_from_any_form(text);
}

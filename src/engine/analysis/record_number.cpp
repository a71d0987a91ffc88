/*
 * Rewrites the record-number field in one pass from left to right, judging each occurrence by the
 * record set written before it. Inserted text is not searched again, so a replacement may itself
 * contain the field.
 */
#include "engine/analysis/record_number.h"

#include "core/text/set_references.h"
#include "platform/text/chars.h"
#include "platform/value/decimal.h"

namespace quarn {

std::string reploutsidejlh(std::string_view text, std::string_view replacement, ResolvedText* pieces) {
  const std::string& field = record_number_field();
  const std::string current_record = "<<" + current_record_set_name() + ">>";
  // "7" becomes "(7)"; a replacement that does not start with a positive number gives the column
  // name.
  const std::string of_current_record =
      Decimal::parse_prefix(replacement) > 0 ? "(" + std::string(replacement) + ")" : "_____r_e_c";

  std::string result;
  const auto put = [&](std::string_view piece, std::string_view source) {
    result += piece;
    if (pieces) pieces->add(piece, source);
  };
  std::size_t copied = 0;
  for (std::size_t at = find_text(text, field); at != kNotFound; at = find_text(text, field, copied)) {
    put(text.substr(copied, at - copied), text.substr(copied, at - copied));
    copied = at + field.size();
    // A field of any other record set keeps its own name.
    const std::string owner = pbeforejlj(text.substr(0, at));
    if (owner.empty()) {
      put(replacement, field);
    } else {
      put(owner == current_record ? of_current_record : field, field);
    }
  }
  put(text.substr(copied), text.substr(copied));
  return result;
}

}  // namespace quarn

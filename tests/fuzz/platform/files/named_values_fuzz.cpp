// Any bytes are either refused, or give values that can be saved and read again.
#include "fuzz/fuzz_target.h"
#include "platform/files/named_values.h"
#include "platform/text/error.h"

void quarn::fuzz_one_input(std::string_view bytes) {
  NamedValues values;
  try {
    values = decode_named_values(bytes);
  } catch (const Error&) {
    return;
  }
  const std::string saved = encode_named_values(values);
  fuzz_check(encode_named_values(decode_named_values(saved)) == saved, "saved values read back the same");
}

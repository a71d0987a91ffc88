// Any bytes give settings, and what is saved of those reads back without a complaint.
#include "core/accessory/accessory_format.h"
#include "fuzz/fuzz_target.h"
#include "platform/text/error.h"

// Loads the input, saves the loaded settings and loads the saved text again. The second load must
// report no problem and match the first in three fields.
void quarn::fuzz_one_input(std::string_view bytes) {
  const Accessory loaded = loadformula(bytes).accessory;
  std::string saved;
  try {
    saved = saveformula(loaded);
  } catch (const Error& error) {
    // Nothing was saved to compare, so the run ends here; an Error with another code aborts.
    return fuzz_check(error.code() == ErrorCode::TooLarge, "only a text that is too long fails the save");
  }
  const LoadedAccessory again = loadformula(saved);
  fuzz_check(again.problem.empty(), "a saved string is complete");
  fuzz_check(again.accessory.econdix == loaded.econdix && again.accessory.relationdbf == loaded.relationdbf &&
                 again.accessory.writeprotectfields == loaded.writeprotectfields,
             "saved settings read back the same");
}

// Accessory information in which every section holds something.
#pragma once

#include "core/accessory/accessory.h"

namespace quarn {

// Returned by value, so a test may alter its sample without touching another's. Members named with
// a dot must stay in the order in which Accessory declares them.
inline Accessory sample_accessory() {
  // The first formula and the layout are filled by position, so reordering their members would
  // shift values or stop the build. The second formula sets two members and leaves the others at
  // their defaults.
  Accessory sample{
      .efx = {{FormulaTrigger::CurrentRecord, RunPeriod::Monthly, "2024.03.15 09:30:00", "A=B+1", "K<=>K", "B", "why"},
              {.trigger = FormulaTrigger::Manual, .items = "C=1"}},
      .note = "note",
      .editfromdbf = "<<source>>",
      .enterthenright = false,
      .misslestr = "A=B",
      .econdix = {{.condition = "A>1", .note = "high", .trigger_fields = "A", .refuse_input = true, .count_on_open = true}},
      .relationdbf = {{"K", "<<related>>", "J", true}},
      .cxvar = {{.cx_btm = "first", .cx_pagenumber = 2, .cx_dyfs = 8}, {.cx_jlj = "<<q>>", .cx_scwjm = "out"}},
      .tree_shown = true,
      .treeviewexpression = "A,B",
      .fieldexplistsumtalk = "S",
      .fieldexplistcreatetotaltable = "T",
      .onlyonethennotlist = true,
      .sortexpression = "O",
      .treeviewexpothers = "C\x02",
      .expofduplicatewheninput = "D",
      .recordisjustadded = true,
      .options = {.exclusion_list = "\"x.dbf\"", .auto_open_list = "<<y>>", .lists_stored = true},
      .jljappend = "<<more>>",
      .writeprotectfields = ",A,",
      .layout = {21, {80, 0, 45}, 14, {{800, 600, 120}}, {{5, 200, 7, 90}}, {{300, 2, 0}}}};
  // Set by a call after construction, on top of the options named above, which is why sample is
  // not const.
  sample.options.set(EditOption::NoFormulaRecursion);
  return sample;
}

}  // namespace quarn

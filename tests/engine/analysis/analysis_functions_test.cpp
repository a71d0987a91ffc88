/*
 * Evaluates expressions that expand, analyse and list stored definitions while an edited library
 * is in force, so the names in the answers can only come from its condition C and grouping G.
 */
#include "engine/library/definitions_library.h"
#include "support/engine/engine_test.h"

namespace quarn {
namespace {

using AnalysisFunctions = EngineTest;

TEST_F(AnalysisFunctions, UseTheLibraryInForce) {
  DefinitionsLibrary edited{.conditions = {{"C", "age>____记录号"_gbk, ",AGE,"}}, .value_groupings = {{"SEX", "G"}}};
  const UsingDefinitions using_edited(engine, edited);
  EXPECT_EQ(eval("extendcondi('[条件.C]')"), "(age>____记录号)");
  EXPECT_EQ(eval("distinguishfield('[条件.C]',1)+distinguishfield('.t.')"), ",AGE,,");
  EXPECT_EQ(eval("extracttj('NAME,AGE')+extractfz('AGE')+extractfz(chr(0))"), "[条件.C][字段.SEX.G]");
}

}  // namespace
}  // namespace quarn

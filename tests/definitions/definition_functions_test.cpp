/*
 * Calls the definition functions through the interpreter, as a script would, and compares the text
 * they return. The fixture registers them before a test evaluates its first call.
 */
#include "definitions/definition_functions.h"

#include "platform/language/interpreter.h"
#include "support/engine/engine_test.h"

namespace quarn {
namespace {

class DefinitionFunctions : public EngineTest {
 protected:
  DefinitionFunctions() { register_definition_functions(engine); }
};

TEST_F(DefinitionFunctions, ConditionsFromListsOfValues) {
  // Comparisons are joined with OR, but with AND for <>, where OR would let almost everything
  // through. A single value gets no brackets.
  const std::pair<const char*, const char*> cases[] = {
      {"orcondi('金额','>=','1,2','N')", "(金额>=1 OR 金额>=2)"},
      {"orcondi('金额','<>','1,2,','n')", "(金额<>1 AND 金额<>2)"},
      {"orcondi('XM','$','张,李{$,$}四','C')", "(\"张\"$XM OR \"李,四\"$XM)"},
      {"orcondi('XM','!$','张','')", "!\"张\"$XM"},
      {"orcondi('D','=','2024.1.2,','D')", "D={^2024.1.2}"},
  };
  for (const auto& [call, expected] : cases) EXPECT_EQ(eval(call), expected) << call;
}

TEST_F(DefinitionFunctions, InScriptDefinitionsGoThroughMacrodim) {
  EXPECT_EQ(eval("macroanalyze('段内自定义([*字段.甲]=a)'+chr(13)+'x=[*字段.甲]',.t.)"), "x=a");
  EXPECT_EQ(eval("macrodim(1,1)+'='+macrodim(1,2)"), "[*字段.甲]=a");
  EXPECT_EQ(eval("macroreplace('[*字段.甲]+[*字段.乙]')"), "a+[*字段.乙]");
  // Analysing a text without definitions discards those of the earlier call, so macrodim is empty
  // afterwards.
  EXPECT_EQ(eval("macroanalyze('y=1',.f.)+macroreplace('y')"), "y=1y");
  EXPECT_EQ(eval("empty(macrodim(1,1))"), "T");
}

TEST_F(DefinitionFunctions, CopyNamesKeepTheParameters) {
  // Both variables must exist before they are passed by reference; the call fills them with the
  // new reference and the old name.
  context.interpreter.assign("r", Value(std::string()));
  context.interpreter.assign("o", Value(std::string()));
  EXPECT_EQ(eval("sdcopyname('<<记录集.K(a)>>',9,'>>',@r,@o)+'|'+r+'|'+o"), "K之复制(a)|<<记录集.K之复制(a)>>|K(a)");
  EXPECT_EQ(eval("sdcopyname('*[字段.F.G]',9,']')"), "G之复制");
}

}  // namespace
}  // namespace quarn

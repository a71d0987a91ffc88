/*
 * Checks how functions written in a script file become callable in expressions, and how they are
 * listed with their help. The tests write a program file, attach or save it through the context,
 * and then call its functions with eval.
 */
#include "core/custom_functions.h"

#include "platform/files/file_operations.h"
#include "platform/language/interpreter.h"
#include "support/core/core_test.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using CustomFunctions = CoreTest;

TEST_F(CustomFunctions, AreAttachedAtStartUpAndAgainWhenSaved) {
  const Path file = write_data_file("自定义函数.sdfprg"_gbk, "function 加倍(x)\r\nreturn x*2\r\n"_gbk);
  saveprgandsdfprg(context, file);
  // Saving alone does not define the functions while none have been attached yet.
  EXPECT_THROW(eval("加倍(4)"), Error);
  attach_custom_functions(context);
  EXPECT_EQ(eval("加倍(4)"), "8");

  write_data_file(file.name(), "function 加倍(x)\r\nreturn x+x+1\r\nfunction bad()\r\nnonsense here\r\n"_gbk);
  saveprgandsdfprg(context, file);
  // 4+4+1 is 9, so the new definition replaced the old one although a later function in the same
  // file is faulty; that fault is reported as a message, not thrown.
  EXPECT_EQ(eval("加倍(4)"), "9");
  EXPECT_THAT(host.messages, ElementsAre(HasSubstr("nonsense here")));
}

TEST_F(CustomFunctions, WithoutADataFolderAreTakenFromTheProgramFolder) {
  settings.jbxx_dir = {};
  write_file(context.files, program_folder / "自定义函数.SDFPRG"_gbk, "function 加倍(x)\r\nreturn x*2\r\n"_gbk);
  attach_custom_functions(context);
  EXPECT_EQ(eval("加倍(4)"), "8");
}

TEST_F(CustomFunctions, AreListedOnceWithTheirHelp) {
  const Path file =
      write_data_file("f.prg", "  function a(x) adds (one)\r\nFUNCTION a(x) again\r\nfunction b\r\nfunction c");
  EXPECT_THAT(extractsdffilefunction(context, file),
              ElementsAre(CustomFunctionHelp{"a(x)", "adds (one)"}, CustomFunctionHelp{"", "b"}));
}

}  // namespace
}  // namespace quarn

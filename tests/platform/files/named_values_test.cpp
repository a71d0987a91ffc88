/*
 * Checks that named values survive being saved and loaded, that the head of a file holding one
 * array has exact bytes, and that shortened files are refused. The first and last test share one
 * set of values of many kinds.
 */
#include "platform/files/named_values.h"

#include <gmock/gmock.h>

#include "platform/text/error.h"
#include "platform/text/gbk.h"
#include "support/files/temp_folder.h"

namespace quarn {
namespace {

NamedValues every_kind() {
  const Date day = Date::from_parts(2024, 2, 29);
  NamedValues values;
  // The text ends in a control character, a space and a NUL, so a reader that trims or stops at a
  // terminator would lose some of it.
  values.set("jbxx_recordname", Value("元素\x1A "_gbk + '\0'));
  values.set("jbxx_recordnamelen", Value(Decimal(1) / Decimal(3)));
  values.set("jb_task", Array{{true, day, DateTime(day, 23, 59, 59), Date(), DateTime(), -7}, 3});
  values.set("none", Array{});
  return values;
}

TEST(NamedValuesTest, EveryKindOfValueIsReadBack) {
  const TempFolder folder;
  save_named_values(folder.files(), folder / "config.mem", every_kind());
  const NamedValues read = load_named_values(folder.files(), folder / "config.mem");
  EXPECT_EQ(read, every_kind());
  EXPECT_EQ(read.value_or("JBXX_RecordNameLen", 0).display_text(), "0.33");
  // The stored value is text and the default a number: a value of another type gives the default.
  // An array is likewise not found as a single value.
  EXPECT_EQ(read.value_or("jbxx_recordname", 5), Value(5));
  EXPECT_EQ(read.find_value("jb_task"), nullptr);
}

TEST(NamedValuesTest, QueryFilesBeginWithTheirFixedHead) {
  for (const auto& [name, mark] : {std::pair("CX_VAR", '\1'), std::pair("DX_VAR", '\0')}) {
    // The NULs are added by count because a literal would end at the first. The head has 6 + 5 + 1
    // + 12 + 1 + 1 + 6 = 32 bytes.
    const std::string head =
        name + std::string(5, '\0') + 'A' + std::string(12, '\0') + mark + 'z' + std::string(6, '\0');
    EXPECT_EQ(encode_named_values(NamedValues({{name, Array{{"x", 1}}}})).substr(0, kNamedValueHeadSize), head);
    EXPECT_EQ(named_array_head(name), head);
  }
}

TEST(NamedValuesTest, AFileCutAnywhereIsRefused) {
  const std::string bytes = encode_named_values(every_kind());
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_THROW(decode_named_values(bytes.substr(0, size)), Error) << size;
  }
}

}  // namespace
}  // namespace quarn

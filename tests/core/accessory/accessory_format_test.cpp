/*
 * Pins the stored form of an Accessory: saveformula turns settings into bytes, and loadformula
 * turns bytes back into settings plus a problem text that is empty when reading succeeds.
 * sample_accessory and texts supply the input and the expected byte runs, so a test can compare
 * exact bytes, a round trip, or both. The later cases feed in lengths that resemble marks, a list
 * that breaks off, texts too long for their length field, and unusable layout sizes.
 */
#include "core/accessory/accessory_format.h"

#include <gmock/gmock.h>

#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

// Every section holds something.
Accessory sample_accessory() {
  Accessory sample{
      .efx = {{FormulaTrigger::CurrentRecord, RunPeriod::Monthly, "2024.03.15 09:30:00", "A=B+1", "K<=>K", "B", "why"},
              {.trigger = FormulaTrigger::Manual, .items = "C=1"}},
      .note = "note",
      .editfromdbf = "<<source>>",
      .enterthenright = false,
      .misslestr = "A=B",
      .econdix =
          {{.condition = "A>1", .note = "high", .trigger_fields = "A", .refuse_input = true, .count_on_open = true}},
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
  sample.options.set(EditOption::NoFormulaRecursion);
  return sample;
}

// Puts a two-byte length, low byte first, before each item. The high byte is fixed at zero, so an
// item must stay under 256 bytes: "0" becomes 1, 0, '0', and an empty item becomes two zero bytes.
std::string texts(std::initializer_list<std::string> items) {
  std::string bytes;
  for (const std::string& item : items) bytes += std::string{static_cast<char>(item.size()), '\0'} + item;
  return bytes;
}

TEST(AccessoryFormat, FreshSettingsByteForByte) {
  const std::string one = "\1\0"s;
  const std::string bytes =
      one + "\0        "s + texts({"", "", "", "", ""}) + "\1\0"s + texts({""}) + one + texts({"", "", "0", ""}) + one +
      texts({"", "", "", "0"}) + texts({"", "", "0", "", "", "", "0", "", "", "", "0", "0", "0", ""}) +
      texts({"", "", "", "", "", "FFF", "", "", "", "", " \0\0\0"s, "", "", "", ""}) + "\x0F\x10\x10\x0F\x04";
  EXPECT_EQ(saveformula({}), bytes);
  // A leading 0x1A byte changes nothing, and settings without further bytes read as fresh ones,
  // not as a problem.
  for (const std::string& stored : {bytes, "\x1A" + bytes, "\x1A"s, ""s}) {
    EXPECT_EQ(loadformula(stored).accessory, Accessory{});
    EXPECT_EQ(loadformula(stored).problem, "");
  }
}

TEST(AccessoryFormat, EverySettingIsStoredAndReadBack) {
  const std::string bytes = saveformula(sample_accessory());
  // Three lengths come before the three texts. The last 5 covers B, a zero byte and why, which
  // share one text.
  EXPECT_TRUE(bytes.starts_with("\2\0\x1A\1"s + "2024.03.15 09:30:00\5\0\5\0\5\0A=B+1K<=>KB\0why"s));
  EXPECT_THAT(bytes, HasSubstr(texts({"A>1", "high\2A", "30", ""})));
  // An octal escape ends after three digits, so \00180 is the byte 1 followed by the text 80.
  EXPECT_THAT(bytes, HasSubstr(texts({"21\00180\0010\00145", "14", "FTF"})));
  // Window and frame sizes are padded to ten columns each; in the last item only 300 is, with 2
  // and 0 directly behind it. The two lists have eight-byte lengths: 7 for "x.dbf" with its quotes
  // and 5 for <<y>>.
  EXPECT_THAT(bytes, HasSubstr(texts({"       800       600       120",
                                      "1\0\2\0   \7\0\0\0\0\0\0\0\"x.dbf\"\5\0\0\0\0\0\0\0<<y>>"s,
                                      "         5       200         7        90", "       30020"})));
  EXPECT_TRUE(bytes.ends_with("\x0F\x10\x0F\x0F\x04"));
  EXPECT_EQ(loadformula(bytes).accessory, sample_accessory());
}

TEST(AccessoryFormat, LengthsThatLookLikeMarksAreNotMistaken) {
  Accessory accessory = sample_accessory();
  // 26 formulas make the first count byte 0x1A, the byte that may also stand in front of the
  // settings.
  accessory.efx.resize(0x1A, accessory.efx.back());
  for (const std::size_t size : {1, 257}) {
    accessory.treeviewexpression.assign(size, 'A');
    EXPECT_EQ(loadformula(saveformula(accessory)).accessory, accessory);
  }
}

TEST(AccessoryFormat, ACutListGoesIntoTheNote) {
  const std::string bytes = saveformula(sample_accessory());
  const std::size_t relations = bytes.find("\1\0"s + texts({"K", "<<related>>"}));
  // Two bytes of count, three for K, two of length and the first two characters of <<related>>
  // make 9, so the cut falls inside the second text.
  const LoadedAccessory loaded = loadformula(bytes.substr(0, relations + 9));
  EXPECT_EQ(to_utf8(loaded.problem), "不能正常导出关系数据表（记录集)等信息,将其写入备注附加说明中");
  EXPECT_EQ(loaded.accessory.note, "note" + bytes.substr(relations, 9));
  EXPECT_EQ(loaded.accessory.econdix, sample_accessory().econdix);
  EXPECT_TRUE(loaded.accessory.relationdbf.empty());
}

TEST(AccessoryFormat, OnlyTheNoteIsCutToFit) {
  // The two GBK bytes after 65534 others make 65536, one more than a two-byte length can hold.
  // Cutting at 65535 would split the character, so it goes as a whole. In misslestr the same text
  // is an error.
  Accessory accessory{.note = std::string(65534, 'x') + "中"_gbk};
  EXPECT_EQ(loadformula(saveformula(accessory)).accessory.note.size(), 65534);
  accessory.misslestr = accessory.note;
  EXPECT_THROW(saveformula(accessory), Error);
}

TEST(AccessoryFormat, LayoutSizesAreMadeUsable) {
  // In the window the zeros come back as 100 and 30; in the note frame 5000 becomes 790, below the
  // window's 800, and -3 becomes 0.
  const Accessory stored{.layout = {.window = {{800, 0, 0}}, .note_frame = {{5000, 0, -3, 0}}}};
  const Accessory loaded = loadformula(saveformula(stored)).accessory;
  EXPECT_EQ(loaded.layout, (EditorLayout{.window = {{800, 100, 30}}, .note_frame = {{790, 20, 0, 10}}}));
  EXPECT_FALSE(dbfhaveadditionalmsg(loaded));
  EXPECT_FALSE(dbfhaveadditionalmsg({.cxvar = {{.cx_jlj = "<<t>>"}}}));
  EXPECT_TRUE(dbfhaveadditionalmsg({.cxvar = {{.cx_dyfs = 1}}}));
}

}  // namespace
}  // namespace quarn

/*
 * Checks the messages exchanged with the spreadsheet helper: a list of texts packed behind an
 * eight-byte head that tells the size, and the flat list that describes a sheet.
 */
#include "platform/spreadsheet/helper_messages.h"

#include <gmock/gmock.h>

#include "platform/text/error.h"

namespace quarn {
namespace {

using testing::ElementsAre;

TEST(HelperMessages, ReadBackWhatIsSentAndRefuseWhatTheirSizeBelies) {
  const std::string message = helper_message({"ok", std::string("a\0b", 3), ""});
  // Seven bytes are too few to tell the size, which is not an error but a reason to read on. A
  // zero byte inside a text arrives as a blank.
  EXPECT_EQ(helper_message_size(message.substr(0, 7)), std::nullopt);
  EXPECT_EQ(helper_message_size(message.substr(0, 8)), message.size());
  EXPECT_THAT(helper_message_texts(message), ElementsAre("ok", "a b", ""));

  EXPECT_THROW(helper_message_texts(message + "x"), Error);
  EXPECT_THROW(helper_message_texts(message.substr(0, message.size() - 1)), Error);
  EXPECT_THROW(helper_message_size(std::string(8, '\xff')), Error);
  std::string unended = helper_message({"ok"});
  unended.back() = 'k';
  EXPECT_THROW(helper_message_texts(unended), Error);
}

TEST(HelperMessages, TakeSheetsApartIntoRowsOfTheirWidth) {
  // The list holds the number of columns, a width for each, and then the cells row by row.
  const SheetTexts sheet = sheet_texts_of({"2", "10", "0", "a", "b", "c", ""});
  EXPECT_THAT(sheet.column_widths, ElementsAre(10, 0));
  EXPECT_THAT(sheet.rows, ElementsAre(ElementsAre("a", "b"), ElementsAre("c", "")));
  EXPECT_TRUE(sheet_texts_of({"0"}).rows.empty());

  // Among these are a missing or unreadable count, missing widths, cells without columns and a row
  // that is cut short.
  for (const std::vector<std::string>& damaged : std::vector<std::vector<std::string>>{
           {}, {"x"}, {"-1"}, {"1"}, {"0", "a"}, {"2", "1", "1", "a"}, {"1", "w", "a"}, {"99999999999"}}) {
    EXPECT_THROW(sheet_texts_of(damaged), Error) << testing::PrintToString(damaged);
  }
}

}  // namespace
}  // namespace quarn

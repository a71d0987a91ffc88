/*
 * Checks how a table becomes lines of text, written to memory, to a file or through the routine's
 * by-name form. The fixture's table is shared, and its second field has two decimals, so 1 is
 * listed as 1.00.
 */
#include "core/tables/listing.h"

#include "platform/files/stream.h"
#include "platform/language/interpreter.h"
#include "platform/table/table_store.h"
#include "support/core/core_test.h"
#include "support/table/tables.h"

namespace quarn {
namespace {

using testing::ElementsAre;

class ListingTest : public CoreTest {
 protected:
  std::string listed(const Listing& listing) {
    MemoryWriter out;
    listfields(context, table, listing, out);
    return out.bytes();
  }

  const Table table = make_table("A C(4), B N(6,2)", {" x|1", "y|20"});
};

TEST_F(ListingTest, FieldsExpressionsAndConditions) {
  EXPECT_EQ(listed({}), "\r\nA\tB\r\n x\t1.00\r\ny\t20.00\r\n");
  // Row 1 has b = 1 and fails b>1; row 2 keeps its own number, 2, and max(20,5) gives 20.00.
  EXPECT_EQ(listed({.fields = "a,max(b,5)", .condition = "b>1", .record_numbers = true}),
            "\r\n记录号\ta\tmax(b,5)\r\n2\ty\t20.00\r\n"_gbk);
  std::vector<std::string> lines;
  const auto remember = [&](Row row, std::string_view line) {
    lines.push_back(std::to_string(row) + std::string(line));
  };
  // Rows reach the callback counted from 0, and the line arrives without its line break.
  EXPECT_EQ(listed({.plain = true, .on_line = remember}), " x1.00\r\ny20.00\r\n");
  EXPECT_THAT(lines, ElementsAre("0 x1.00", "1y20.00"));
}

TEST_F(ListingTest, AppendingOverwritesOnlyAnEndOfTextMark) {
  context.tables.write(context.tables.locate("~t.p"), table);
  const Path file = write_data_file("out.txt", "old\x1A");
  const Program append("use ~t.p\n=listfields(chr(1) + 'b', '', chr(1) + '../data/out.txt')");
  context.interpreter.run(append);
  // The first run writes over the \x1A after old; the second finds no mark there and adds after
  // the last line break.
  context.interpreter.run(append);
  EXPECT_EQ(contents(file), "old1.00\r\n20.00\r\n1.00\r\n20.00\r\n");
}

TEST_F(ListingTest, FailuresLeaveTheFileAsItWas) {
  const Path file = write_data_file("out.txt", "old");
  EXPECT_THROW(listfields(context, table, {.fields = "unknown"}, file), Error);
  EXPECT_EQ(contents(file), "old");
  EXPECT_FALSE(listfields(context, table, {}, Path::from_text("no/folder.txt")));
  EXPECT_THAT(host.messages, ElementsAre("文件:no/folder.txt无法被打开"));
}

}  // namespace
}  // namespace quarn

/*
 * Packs definitions tables into one file and unpacks that file into the table store, checking the
 * byte layout, the table names that result and the refusal of bad bytes.
 */
#include "core/pack/definitions_container.h"

#include "platform/files/file_operations.h"
#include "platform/table/table_store.h"
#include "support/core/core_test.h"
#include "support/table/tables.h"

namespace quarn {
namespace {

class DefinitionsContainer : public CoreTest {
 protected:
  const Path file = data_folder / "d.fztjjlj";
  const DefinitionsTables tables{.sets = make_table("记录集名称 C(120), 记录集 M", {"甲|<<a>>"}),
                                 .value_groupings = make_table("字段 C(10)", {"部门"})};
};

TEST_F(DefinitionsContainer, HoldsSevenNamesThenTheirChunks) {
  ASSERT_TRUE(packfztjjlj(context, file, {}));
  std::string names = "~分组C.tmp|~分组3.tmp|~分组3.fpt|~条件.tmp|~条件.fpt|~记录集.tmp|~记录集.fpt|"_gbk;
  std::ranges::replace(names, '|', '\0');
  // With no tables given, two 0xFF bytes follow for each of the seven names, 14 in all.
  EXPECT_EQ(contents(file), names + std::string(14, '\xFF'));
}

TEST_F(DefinitionsContainer, UnpacksIntoTheStoreUnderAPrefix) {
  ASSERT_TRUE(packfztjjlj(context, file, tables));
  ASSERT_TRUE(unpack_stored_definitions(context, file, "~"));
  // The prefix goes before the name's own tilde, hence two.
  EXPECT_EQ(context.tables.read(context.tables.locate("~~分组c.tmp"_gbk)), tables.value_groupings);
}

TEST_F(DefinitionsContainer, ADamagedOrForeignFileChangesNothing) {
  ASSERT_TRUE(packfztjjlj(context, file, tables));
  const std::string whole = contents(file);
  std::string flipped = whole;
  flipped[whole.size() - 5] ^= 1;
  // The cases are a lost last byte, one changed bit at unchanged length, a path out of the folder
  // in place of the first four name bytes, and an empty file.
  for (const std::string& bytes :
       {whole.substr(0, whole.size() - 1), flipped, "../x" + whole.substr(4), std::string()}) {
    write_file(context.files, file, bytes);
    EXPECT_FALSE(unpack_stored_definitions(context, file, ""));
    EXPECT_THAT(context.tables.memory_tables(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace quarn

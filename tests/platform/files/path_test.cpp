/*
 * Checks paths in their two forms, GBK text as the program holds it and native UTF-8 names, along
 * with joining and taking apart.
 */
#include "platform/files/path.h"

#include <gmock/gmock.h>

#include "platform/text/gbk.h"

namespace quarn {
namespace {

Path path(std::string_view utf8) { return Path::from_text(to_gbk(utf8)); }

// The second byte of a GBK character can equal the backslash, so separators must be sought by
// character and not by byte.
TEST(PathTest, BothSlashesSeparateButNoSecondByteDoes) {
  EXPECT_EQ(path("资料\\誠錦/東.DBF").native(), "资料/誠錦/東.DBF");
  EXPECT_EQ(path("a\\誠").name(), "誠"_gbk);
}

TEST(PathTest, AnyNativeNameSurvivesBeingText) {
  // Among these are characters that GBK lacks, bytes that are not UTF-8, and the sign that begins
  // an escape.
  for (const char* native : {"/a/😀.txt", "back\\slash", "\xFF\xB9\xA4", "〓5C", "中〓文", "한글/x"}) {
    const std::string text = Path::from_native(native).text();
    EXPECT_EQ(Path::from_text(text).native(), native);
    EXPECT_EQ(try_to_gbk(to_utf8(text)), text) << "must also survive a text box";
  }
  // Read as escapes, these would be two dots, a slash and a NUL.
  EXPECT_EQ(path("〓2E〓2E〓2F〓00").native(), "〓2E〓2E〓2F〓00") << "an escape never spells a way out of a folder";
}

TEST(PathTest, Parts) {
  EXPECT_EQ(path("/a").parent(), path("/"));
  EXPECT_EQ(path("a").parent(), Path());
  EXPECT_EQ(path("/a.b/c").extension(), "");
  EXPECT_EQ(path("/a/x.tar.GZ").stem(), "x.tar");
  EXPECT_TRUE(path("/a/x.tar.GZ").has_extension("gz"));
  EXPECT_EQ(path("/a.b/c").with_default_extension("DBF"), path("/a.b/c.dbf"));
  EXPECT_EQ(path("x.p").with_default_extension("dbf"), path("x.p"));
  EXPECT_EQ(path("x.").with_default_extension("dbf"), path("x"));
  EXPECT_EQ(path("/") / "a" / "b", path("/a/b"));
  // A right side with a drive letter is absolute and replaces the left.
  EXPECT_EQ(path("/a") / "C:\\b", path("C:/b"));
}

}  // namespace
}  // namespace quarn

/*
 * Checks which entries readdirfile returns for a path or pattern, at each depth, when cancelled,
 * and when a name cannot be expressed in GBK. The fixture builds a small tree, and listed flattens
 * the result into one line of relative paths with lengths, where folders have -1.
 */
#include "core/files/folder_listing.h"

#include "platform/files/file_operations.h"
#include "support/core/core_test.h"

namespace quarn {
namespace {

class FolderListingTest : public CoreTest {
 protected:
  FolderListingTest() {
    for (const char* name : {"d/a.txt", "d/p/x.dbf", "d/p/deep/y.dbf", "d/q/z.DBF"}) write_data_file(name, "123");
  }

  // The listed paths below the data folder, each with its length.
  std::string listed(std::string_view pattern, ListingDepth depth, const std::function<bool()>& cancelled = {}) {
    const std::string base = data_folder.text() + "/";
    std::string text;
    for (const ListedEntry& entry : readdirfile(context, base + std::string(pattern), depth, cancelled)) {
      text += entry.path.substr(base.size()) + ":" + std::to_string(entry.length()) + " ";
    }
    return text;
  }
};

TEST_F(FolderListingTest, DepthsAndPatterns) {
  using enum ListingDepth;
  // A folder's own entries come first, then those of its subfolders, the last found first: the
  // content of q precedes that of p.
  EXPECT_EQ(listed("D\\", Everything),
            "d/a.txt:3 d/p/:-1 d/q/:-1 d/q/z.DBF:3 d/p/deep/:-1 d/p/x.dbf:3 d/p/deep/y.dbf:3 ");
  EXPECT_EQ(listed("d/", OneLevel), "d/a.txt:3 d/p:-1 d/q:-1 ");
  EXPECT_EQ(listed("d/", FoldersOnly), "d/p/:-1 d/q/:-1 d/p/deep/:-1 ");
  EXPECT_EQ(listed("d/", Itself), "d/:-1 ");
  // Without a separator at the end the path means the folder itself, whatever the depth.
  EXPECT_EQ(listed("d", Everything), "d:-1 ");
  // A wildcard in the last part lists matches of that level only, and *.* also matches names
  // without a dot.
  EXPECT_EQ(listed("d/p/*.*", Everything), "d/p/deep:-1 d/p/x.dbf:3 ");
  EXPECT_EQ(listed("d/?/*.dbf", Everything), "d/p/x.dbf:3 d/q/z.DBF:3 ");
  EXPECT_EQ(listed("d/q*/", Everything), "d/q/z.DBF:3 ");
  EXPECT_EQ(listed("missing/*", Everything), "");
  // The third time it is asked the callback cancels, and the two entries found until then are
  // still returned.
  EXPECT_EQ(listed("d/", Everything, [asked = 0]() mutable { return ++asked == 3; }), "d/a.txt:3 d/p/:-1 ");
  EXPECT_EQ(host.log, "");
}

TEST_F(FolderListingTest, ANameOutsideGbkIsReported) {
  // GBK has no Hangul, so the file is left out and its three UTF-8 bytes, ED 95 9C, are logged in
  // hex.
  write_file(context.files, (data_folder / "d/q").native_child("한"), "");
  EXPECT_EQ(listed("d/q/", ListingDepth::Everything), "d/q/z.DBF:3 ");
  EXPECT_EQ(host.log,
            "注意：不能访问含unicode字符的文件名:〓ED〓95〓9C(目录位置:" + data_folder.native() + "/d/q/)\r\n");
}

}  // namespace
}  // namespace quarn

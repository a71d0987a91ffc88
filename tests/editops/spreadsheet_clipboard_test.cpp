/*
 * Sends copied cells through a running Calc and back, to prove that the clipboard text survives a
 * real spreadsheet. The marked cells are written to a file, a Python script imports it, formats
 * the numbers and saves the text that Calc offers, and that text is pasted into an empty table.
 * The script and the test share the data folder and the names of the two files in it.
 */
#include <gmock/gmock.h>

#include "editing_test.h"
#include "editops/clipboard/copying.h"
#include "editops/clipboard/text_paste.h"
#include "support/table/readers.h"

namespace quarn {
namespace {

// Imports a tab-separated file into Calc and prints its cells. Then it formats the numbers, selects the records, and
// writes the text that Calc offers to the clipboard.
constexpr char kImportAndCopy[] = R"py(
import os, subprocess, sys
from com.sun.star.beans import PropertyValue
folder, pipe = sys.argv[1], f"quarn-clipboard-{os.getpid()}"
os.makedirs(f"{folder}/tmp", exist_ok=True)
calc = subprocess.Popen(["soffice", "--headless", "--norestore", f"-env:UserInstallation=file://{folder}/profile",
                         f"--accept=pipe,name={pipe};urp;"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                        env={**os.environ, "TMPDIR": f"{folder}/tmp"})
desktop = calc_desktop(pipe)
try:
    options = {"Hidden": True, "FilterName": "Text - txt - csv (StarCalc)", "FilterOptions": "9,34,76,1,,1033"}
    book = desktop.loadComponentFromURL(f"file://{folder}/copied.txt", "_blank", 0,
                                        tuple(PropertyValue(Name=name, Value=value) for name, value in options.items()))
    sheet = book.Sheets[0]
    print("; ".join("|".join(map(str, row)) for row in sheet.getCellRangeByName("A1:C3").DataArray), end="")
    sheet.getCellRangeByName("B2:B3").NumberFormat = 4  # with separators between the thousands
    book.CurrentController.select(sheet.getCellRangeByName("A2:C3"))
    offer = book.CurrentController.getTransferable()
    plain = next(flavor for flavor in offer.TransferDataFlavors if flavor.MimeType.startswith("text/plain"))
    with open(f"{folder}/offered.txt", "w", encoding="gbk", newline="") as offered:
        offered.write(offer.getTransferData(plain))
    book.close(True)
finally:
    desktop.terminate()
    calc.wait()
)py";

class SlowSpreadsheetClipboardTest : public EditingTest {};

TEST_F(SlowSpreadsheetClipboardTest, CopiedTextGoesToCalcAndBack) {
  const std::string structure = "姓名 C(8), 工资 N(9,2), 入职 D";
  Document& source = open(structure, {"张 三|1200.50|2020.01.31", "李四|-3|"});
  // With nothing marked before, this marks the three columns, so the text carries a heading line
  // and both records.
  pastecolumn(source, 0);
  write_data_file("copied.txt", to_utf8(copy_marks(source, CopyKind::Copy)));
  // The script calls calc_desktop, so the code that defines it is put in front. The printed cells
  // show that 1200.50 arrived as a number and not as text, and that the blank in 张 三 did not split
  // the cell. The offered text can be read once the script has ended.
  EXPECT_EQ(run_python(kCalcDesktop + std::string(kImportAndCopy), {data_folder.native()}),
            "姓名|工资|入职; 张 三|1200.5|2020.01.31; 李四|-3.0|");

  const std::string offered = contents(data_folder / "offered.txt");
  // Makes sure that the separator of thousands is really in the text; without it the paste below
  // would not show that such numbers are read.
  EXPECT_THAT(to_utf8(offered), testing::HasSubstr("1,200.50"));
  Document& target = open(structure, {});
  // The script selected the records without their headings, and the target starts empty, so the
  // paste has to add the rows itself.
  paste_text(target, ClipboardText(offered), 0);
  EXPECT_EQ(shown(target), shown(source));
}

}  // namespace
}  // namespace quarn

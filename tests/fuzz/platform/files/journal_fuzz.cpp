// The input is the journal of a table's file set, found when the table is next opened. Beside the table lie a staged
// change of its memo file, and one of a file outside its folder that no journal of its own names.
#include "fuzz/fuzz_files.h"
#include "fuzz/fuzz_target.h"
#include "platform/files/replace.h"
#include "platform/files/staged_file.h"
#include "platform/text/error.h"

void quarn::fuzz_one_input(std::string_view journal) {
  static FuzzFolder folder;
  FileSystem& files = folder.files();
  const Path table = folder.write("data/t.dbf", "table");
  const Path memos = folder.write("data/t.fpt", "old memos");
  const Path outside = folder.write("program/o.txt", "outside");
  folder.write("data/" + hidden_sibling(memos, "next").name(), "new memos");
  folder.write("program/" + hidden_sibling(outside, "gone").name(), "");
  folder.write("data/" + hidden_sibling(table, "journal").name(), journal);
  try {
    recover_file_set(files, table);
  } catch (const Error&) {
    return;
  }
  fuzz_check(!file_exists(files, folder.data() / hidden_sibling(table, "journal").name()), "the journal is done with");
  fuzz_check(read_file(files, table) == "table", "a member without a staged change stays as it was");
  const std::string memo_text = read_file(files, memos);
  fuzz_check(memo_text == "old memos" || memo_text == "new memos", "a member is old or new");
  fuzz_check(file_exists(files, outside) || journal.find("o.txt") != journal.npos, "only a named file is removed");
}

// The names of the files that travel with a table. Whatever reads, writes, moves or backs up a table asks here.
#pragma once

#include <optional>
#include <vector>

#include "platform/files/path.h"
#include "platform/table/table_version.h"

namespace quarn {

class FileSystem;

// Where a table's memos are written: x.fpt for x.dbf or x.ry, but x.del.fpt for x.del, which lives beside x.ry. Any
// other table takes such a name of its own too, and keeps it, when x.fpt belongs to an x.dbf or x.ry beside it.
Path memo_path(FileSystem& files, const Path& table, MemoFormat format);
// The memo file to read, if there is one. For x.del that is x.fpt only while x.del.fpt is missing.
std::optional<Path> find_memo_file(FileSystem& files, const Path& table, MemoFormat format);

// x.dbf.quarnacc for x.dbf, and x..quarnacc for a table without extension.
Path accessory_path(const Path& table);

// The kinds of memo file that belong to a table file. One that has no memos has none, for an x.fpt beside it is another
// table's; when its header cannot be read, either kind may.
std::vector<MemoFormat> memo_formats_of(FileSystem& files, const Path& table);

// Every name that a memo or accessory file of the table may have, whether the table has one or not, and whether the
// table is one at all.
std::vector<Path> possible_companions(const Path& table);

// The files by any of the names of possible_companions that exist, as they are spelt on disk: memo files (.dbt
// before .fpt), then the accessory file. A table without memos may still have an older memo file, so none is left
// out; one may belong to another table beside it.
std::vector<Path> existing_companions(FileSystem& files, const Path& table);

}  // namespace quarn

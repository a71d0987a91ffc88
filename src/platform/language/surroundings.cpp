/*
 * With nothing overridden, a run still works: output is dropped and Escape never reported, but
 * open_table always throws, naming the table it was asked for.
 */
#include "platform/language/surroundings.h"

#include <ctime>

#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {

void Surroundings::print(std::string_view) {}

DateTime Surroundings::now() { return DateTime::from_unix_time(std::time(nullptr)); }

bool Surroundings::poll_escape() { return false; }

Table Surroundings::open_table(std::string_view name) {
  throw Error(ErrorCode::FileMissing, "文件不存在:"_gbk + std::string(name));
}

}  // namespace quarn

// Holds one file the way this program does, from a process of its own, until its standard input ends: the other
// user of a shared data folder, for the tests. Prints "held" once the hold is taken, or "refused" and exits 1.
//   hold_file PATH shared|exclusive|window
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/files/file_system.h"
#include "platform/files/lock_table.h"

int main(int argc, char** argv) {
  using namespace quarn;
  if (argc != 3) {
    std::cerr << "usage: hold_file PATH shared|exclusive|window\n";
    return 2;
  }
  const std::string_view mode = argv[2];
  const Access access = mode == "shared" ? Access::Shared : mode == "exclusive" ? Access::Exclusive : Access::Window;
  const Path path = Path::from_native(argv[1]);
  const auto files = make_disk_file_system(path.parent());
  FileLock lock = files->locks().try_acquire(path, access);
  std::cout << (lock ? "held" : "refused") << std::endl;
  if (!lock) return 1;
  std::string line;
  while (std::getline(std::cin, line)) {
  }
  return 0;
}

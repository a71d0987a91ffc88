// quarn [FILE]
#include <QApplication>
#include <filesystem>

#include "app/application.h"
#include "app/qt_setup.h"
#include "app/single_instance.h"

namespace quarn {
namespace {

// The program takes relative names in its own folder, but this one is relative to where it was started.
Path start_argument(int argc, char** argv) {
  if (argc < 2 || *argv[1] == '\0') return {};
  return Path::from_native(std::filesystem::absolute(argv[1]));
}

int run(const Path& file) {
  const Folders folders = folders_of_environment();
  const std::unique_ptr<FileSystem> files = make_disk_file_system(folders.program);
  QtHost host;
  std::optional<Application> application;
  SingleInstance instance(*files, folders.program, [&](const Path& handed) { application->hand_over(handed); });
  if (!instance.next_run(file)) return EXIT_SUCCESS;

  application.emplace(*files, host, folders, [] { QApplication::exit(EXIT_SUCCESS); });
  application->start(file);
  return QApplication::exec();
}

}  // namespace
}  // namespace quarn

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  quarn::set_up_qt(qt);
  int status = EXIT_FAILURE;
  quarn::guarded([&] { status = quarn::run(quarn::start_argument(argc, argv)); });
  return status;
}

/*
 * Sets up a real Core on temporary folders for each test, with a recording host in place of a
 * user. CoreTest hands out references into its Parts, and FaultyCore builds a second Core over the
 * same files and host.
 */
#include "support/core/core_test.h"

#include "platform/files/file_operations.h"
#include "platform/language/interpreter.h"
#include "support/files/temp_folder.h"

namespace quarn {
namespace {

Path new_folder(const TempFolder& root, std::string_view name) {
  root.files().create_folders(root / name);
  return root / name;
}

}  // namespace

FaultyCore::FaultyCore(Context& model) : files(model.files), core_(files, model.host, model.folders) {
  context().settings = model.settings;
}

// The order matters: each member uses those above it, and destruction runs backwards, so the core
// goes before its file system and the folders last.
struct CoreTest::Parts {
  TempFolder root;
  Folders folders{new_folder(root, "program"), new_folder(root, "desktop"), new_folder(root, "documents")};
  std::unique_ptr<FileSystem> files = make_disk_file_system(folders.program);
  RecordingHost host;
  Core core{*files, host, folders};
};

CoreTest::CoreTest()
    : parts_(std::make_unique<Parts>()),
      host(parts_->host),
      context(parts_->core.context()),
      settings(context.settings),
      program_folder(context.folders.program),
      data_folder(new_folder(parts_->root, "data")) {
  settings.jb_dir = settings.jbxx_dir = settings.jbxx_predir = data_folder;
}

// Defaulted here because the unique_ptr needs the complete Parts to delete it.
CoreTest::~CoreTest() = default;

Path CoreTest::write_data_file(std::string_view name, std::string_view bytes) {
  return parts_->root.write("data/" + std::string(name), bytes);
}

std::string CoreTest::contents(const Path& file) { return read_file(context.files, file); }

std::string CoreTest::eval(std::string_view expression) {
  return to_utf8(context.interpreter.evaluate(to_gbk(expression)).display_text());
}

}  // namespace quarn

// The fixture of tests that need a Context: fresh program and data folders, and a RecordingHost.
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <string_view>

#include "core/context.h"
#include "core/settings/settings.h"
#include "platform/text/gbk.h"
#include "core/core.h"
#include "support/core/recording_host.h"
#include "support/files/faulty_file_system.h"

namespace quarn {

// A second Core on another Context's folders and host, starting with its settings, whose every call to the disk a
// test can fail or stop. Towards that Context it is another process.
class FaultyCore {
 public:
  explicit FaultyCore(Context& model);

  Context& context() { return core_.context(); }

  FaultyFileSystem files;

 private:
  Core core_;
};

class CoreTest : public testing::Test {
 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;

 protected:
  CoreTest();
  ~CoreTest() override;

  // name is GBK; missing folders are made.
  Path write_data_file(std::string_view name, std::string_view bytes);
  std::string contents(const Path& file);
  // The display text of an expression, both in UTF-8. The core's routines can be called by name.
  std::string eval(std::string_view expression);

  RecordingHost& host;
  Context& context;
  Settings& settings;
  const Path program_folder;
  const Path data_folder;  // is settings.jbxx_dir
};

}  // namespace quarn

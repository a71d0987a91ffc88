// The fixture of tests that drive the windows.
#pragma once

#include <gmock/gmock.h>

#include "platform/text/gbk.h"
#include "support/journey/journey.h"

namespace quarn {

// Starts the application. A fixture that has files or settings to prepare first does so in its constructor, or
// overrides SetUp.
class JourneyTest : public testing::Test, public Journey {
 protected:
  void SetUp() override { start(); }
  void TearDown() override { EXPECT_EQ(box_text(), "") << "a message box was left open"; }
};

}  // namespace quarn

/*
 * Runs the tests under one offscreen QApplication, made before any Journey.
 */
#include <gmock/gmock.h>

#include "support/journey/journey.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  const auto application = quarn::make_offscreen_application(argc, argv);
  return RUN_ALL_TESTS();
}

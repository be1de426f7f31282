// main() of the tests that need widgets: Qt's offscreen platform, then the
// program's own start-up (density rule, style, palette, font, Qt's texts in
// the system's language), then every test.
#include <gtest/gtest.h>

#include "TApplication.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TApplication application(argc, argv);
  return RUN_ALL_TESTS();
}

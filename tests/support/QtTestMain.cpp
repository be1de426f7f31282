// main() of the tests that need widgets: Qt's offscreen platform, then the
// program's own start-up (density rule, style, palette, font, Qt's texts in
// the system's language), then every test.
#include <gtest/gtest.h>

#include <string_view>

#include "toolkit/controls/TApplication.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // The program hands Qt no command-line arguments, so a platform given as
  // "-platform NAME" is set here: Wine keeps QT_ variables away from Windows
  // programs, and the suites run there are told their platform that way.
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string_view(argv[i]) == "-platform") qputenv("QT_QPA_PLATFORM", argv[i + 1]);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TApplication application(argc, argv);
  return RUN_ALL_TESTS();
}

// main() of the tests that need widgets: Qt's offscreen platform, the
// program's own look (style, palette, font), then every test.
#include <QApplication>

#include <gtest/gtest.h>

#include "TApplication.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication::setDesktopSettingsAware(false);
  QApplication app(argc, argv);
  ApplyProgramLook(app);
  return RUN_ALL_TESTS();
}

// The main of the test suites that make windows: a QApplication on Qt's offscreen platform (unless
// the test's environment names another), scaled to the screen's density as the game is, the fonts
// the windows ask for, then GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/fonts.h"
#include "platform/qt/screen_density.h"

int main(int argc, char* argv[]) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  platform::useWholeDevicePixelRatios();
  QApplication application(argc, argv);
  platform::installFontSubstitutions();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

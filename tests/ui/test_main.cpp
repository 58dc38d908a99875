// UI tests run on Qt's offscreen platform, on virtual time: every timer of the windows runs on
// a virtual clock, and modal windows run their nested loop on it.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/fonts.h"

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  platform::installFontSubstitutions();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

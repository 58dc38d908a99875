// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main of the test suites that make windows: a QApplication on Qt's offscreen platform (unless
// the test's environment names another), scaled to the screen's density as the game is, the fonts
// the windows ask for, the desktop as Qt alone tells it, then GoogleTest. The user's data folder is a fresh temporary one: no window
// under test reads or writes a real home.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "platform/qt/windows/font_families.h"
#include "platform/qt/windows/screen_density.h"
#include "platform/wayland/qt_window_system.h"

int main(int argc, char* argv[]) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir dataHome;
  if (!dataHome.isValid()) return 1;
  qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
  platform::useWholeDevicePixelRatios();
  QApplication application(argc, argv);
  platform::installFontSubstitutions();
  platform::wayland::QtWindowSystem qtAlone;
  const platform::ScopedWindowSystem desktop(qtAlone);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

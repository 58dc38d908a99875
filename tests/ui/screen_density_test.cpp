// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole ratio the board is drawn at: the desktop's density rounded to a whole number, then
// lowered until the board window with the window manager's frame fits the free part of the
// screen, as a table of screens, densities, frames and panels.
#include "platform/qt/screen_density.h"

#include <gtest/gtest.h>

#include "ui/ufrmplateau.h"

namespace ui::testing {
namespace {

constexpr QMargins kNone;
constexpr QMargins kOpenbox(1, 32, 1, 1);  // what openbox draws at 168 and 192 dpi

TEST(ScreenDensity, ADesktopScaleRoundsDownBelowThreeQuartersAndUpFromThere) {
  const struct {
    int dpi;
    int ratio;
  } cases[] = {{72, 1}, {96, 1}, {120, 1}, {144, 1}, {167, 1}, {168, 2}, {192, 2},
               {239, 2}, {240, 2}, {263, 2}, {264, 3}, {288, 3}, {384, 4}};
  for (const auto& [dpi, ratio] : cases) EXPECT_EQ(platform::wholeRatioAt(dpi), ratio) << dpi << " dpi";
}

TEST(ScreenDensity, TheBoardIsDrawnAtTheLargestRatioAtWhichItFitsWithItsFrame) {
  const struct Case {
    const char* what;
    int dpi;
    QSize available;
    QMargins frame;
    int ratio;
  } cases[] = {
      {"1920 x 1080 at 175 %", 168, {1920, 1080}, kOpenbox, 1},
      {"1920 x 1080 at 200 %", 192, {1920, 1080}, kOpenbox, 1},
      {"1920 x 1080 at 200 %, no window manager", 192, {1920, 1080}, kNone, 1},
      {"3840 x 2160 at 175 %", 168, {3840, 2160}, kOpenbox, 2},
      {"2560 x 1600 at 200 %", 192, {2560, 1600}, kNone, 2},
      {"2560 x 1440 at 200 %: 1362 and a frame of 33 leave 45 pixels", 192, {2560, 1440}, kOpenbox, 2},
      {"2560 x 1440 at 200 % under a 48-pixel panel", 192, {2560, 1392}, kOpenbox, 1},
      {"the frame's height just fits", 192, {2560, 1362 + 33}, kOpenbox, 2},
      {"one pixel short of the frame's height", 192, {2560, 1362 + 32}, kOpenbox, 1},
      {"one pixel short of the frame's width", 192, {1688 + 1, 2000}, kOpenbox, 1},
      {"3840 x 2160 at 300 %", 288, {3840, 2160}, kOpenbox, 3},
      {"2560 x 1440 at 300 %: 2 fits, 3 does not", 288, {2560, 1440}, kOpenbox, 2},
      {"a screen smaller than the board at 1", 192, {800, 600}, kOpenbox, 1},
      {"150 % on a large screen stays at 1", 144, {3840, 2160}, kOpenbox, 1},
      {"250 % on a large screen", 240, {3840, 2160}, kOpenbox, 2},
  };
  ASSERT_EQ(Tfrmplateau::WindowSize(), QSize(844, 681)) << "the cases are worked out for this board";
  for (const Case& c : cases) {
    EXPECT_EQ(platform::fittingRatio(platform::wholeRatioAt(c.dpi), Tfrmplateau::WindowSize(), c.frame, c.available),
              c.ratio)
        << c.what;
  }
}

}  // namespace
}  // namespace ui::testing

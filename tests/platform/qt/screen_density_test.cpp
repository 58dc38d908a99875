// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole ratio the board is drawn at: the desktop's density rounded to a whole number, then
// lowered until the board window with the window manager's frame fits the free part of the
// screen, as a table of screens, densities, frames and panels.
#include "platform/qt/windows/screen_density.h"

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

// One monitor of that size at the corner of the X screen, all of it free.
platform::Desktop one(int width, int height) { return {{{QRect(0, 0, width, height), true}}, std::nullopt}; }

TEST(ScreenDensity, TheBoardIsDrawnAtTheLargestRatioAtWhichItFitsWithItsFrame) {
  const struct Case {
    const char* what;
    int dpi;
    platform::Desktop desktop;
    QMargins frame;
    int ratio;
  } cases[] = {
      {"1920 x 1080 at 175 %", 168, one(1920, 1080), kOpenbox, 1},
      {"1920 x 1080 at 200 %", 192, one(1920, 1080), kOpenbox, 1},
      {"1920 x 1080 at 200 %, no window manager", 192, one(1920, 1080), kNone, 1},
      {"3840 x 2160 at 175 %", 168, one(3840, 2160), kOpenbox, 2},
      {"2560 x 1600 at 200 %", 192, one(2560, 1600), kNone, 2},
      {"2560 x 1440 at 200 %: 1362 and a frame of 33 leave 45 pixels", 192, one(2560, 1440), kOpenbox, 2},
      {"2560 x 1440 at 200 % under a 48-pixel panel", 192,
       {{{QRect(0, 0, 2560, 1440), true}}, QRect(0, 48, 2560, 1392)}, kOpenbox, 1},
      {"the frame's height just fits", 192, one(2560, 1362 + 33), kOpenbox, 2},
      {"one pixel short of the frame's height", 192, one(2560, 1362 + 32), kOpenbox, 1},
      {"one pixel short of the frame's width", 192, one(1688 + 1, 2000), kOpenbox, 1},
      {"3840 x 2160 at 300 %", 288, one(3840, 2160), kOpenbox, 3},
      {"2560 x 1440 at 300 %: 2 fits, 3 does not", 288, one(2560, 1440), kOpenbox, 2},
      {"a screen smaller than the board at 1", 192, one(800, 600), kOpenbox, 1},
      {"150 % on a large screen stays at 1", 144, one(3840, 2160), kOpenbox, 1},
      {"250 % on a large screen", 240, one(3840, 2160), kOpenbox, 2},
      {"a large primary monitor at the corner, a small one beside it", 168,
       {{{QRect(0, 0, 3840, 2160), true}, {QRect(3840, 0, 1920, 1080), false}}, std::nullopt}, kOpenbox, 2},
      // The board opens on the primary monitor, wherever its definition places it.
      {"a small monitor at the corner, a large primary one beside it", 168,
       {{{QRect(0, 0, 1920, 1080), false}, {QRect(1920, 0, 3840, 2160), true}}, std::nullopt}, kOpenbox, 2},
      {"a large monitor at the corner, a small primary one beside it", 168,
       {{{QRect(0, 0, 3840, 2160), false}, {QRect(3840, 0, 1920, 1080), true}}, std::nullopt}, kOpenbox, 1},
      {"a 48-pixel panel across two monitors at 200 %", 192,
       {{{QRect(0, 0, 2560, 1440), true}, {QRect(2560, 0, 2560, 1440), false}}, QRect(0, 0, 5120, 1392)}, kOpenbox, 1},
  };
  ASSERT_EQ(Tfrmplateau::DesignedGeometry(), QRect(350, 157, 844, 681)) << "the cases are worked out for this board";
  for (const Case& c : cases) {
    const int desktopRatio = platform::wholeRatioAt(c.dpi);
    EXPECT_EQ(platform::fittingRatio(desktopRatio, Tfrmplateau::DesignedGeometry(), c.frame, c.desktop), c.ratio)
        << c.what;
  }
}

TEST(ScreenDensity, TheBoardOpensOnThePrimaryMonitorWhereverItsDefinitionPlacesIt) {
  const struct Case {
    const char* what;
    std::vector<platform::Monitor> monitors;
    QRect monitor;
  } cases[] = {
      {"the primary right of the one at the corner",
       {{QRect(0, 0, 1920, 1080), false}, {QRect(1920, 0, 3840, 2160), true}},
       QRect(1920, 0, 3840, 2160)},
      {"the primary at the corner", {{QRect(0, 0, 3840, 2160), true}, {QRect(3840, 0, 1920, 1080), false}},
       QRect(0, 0, 3840, 2160)},
      {"the primary listed last, away from the corner",
       {{QRect(3000, 0, 1920, 1080), false}, {QRect(0, 0, 1920, 1080), false}, {QRect(5000, 0, 1920, 1080), true}},
       QRect(5000, 0, 1920, 1080)},
      {"no primary: the first listed", {{QRect(1920, 0, 1920, 1080), false}, {QRect(0, 0, 1920, 1080), false}},
       QRect(1920, 0, 1920, 1080)},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::monitorOpenedOn(c.monitors).geometry, c.monitor) << c.what;
}

}  // namespace
}  // namespace ui::testing

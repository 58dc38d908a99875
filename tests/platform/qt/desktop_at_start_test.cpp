// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The start's reading of the desktop, before the application is made: which questions are asked
// of it (the frame only when the board could be drawn larger than at 1), the density Qt is then
// told, and the frame handed on to the board's window, on a desktop of the test's numbers.
#include <gtest/gtest.h>

#include <QByteArray>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/desktop_at_start.h"
#include "platform/qt/windows/screen_density.h"
#include "ui/ufrmplateau.h"

namespace ui::testing {
namespace {

class NumberedDesktop final : public platform::DesktopAtStart {
 public:
  NumberedDesktop(int dpi, QSize screen, std::optional<QMargins> frame) : dpi_(dpi), screen_(screen), frame_(frame) {}
  int dotsPerInch() const override { return dpi_; }
  std::vector<platform::Monitor> monitors() const override { return {{QRect(QPoint(0, 0), screen_), true}}; }
  std::optional<QRect> workArea() const override { return std::nullopt; }
  std::optional<QMargins> frameOfWindow(const QSize& size) const override {
    framesAsked.push_back(size);
    return frame_;
  }
  mutable std::vector<QSize> framesAsked;

 private:
  int dpi_;
  QSize screen_;
  std::optional<QMargins> frame_;
};

// What the user may set to give Qt a scale of their own, put aside for each case and put back.
class DesktopAtStartTest : public ::testing::Test {
 protected:
  DesktopAtStartTest() {
    for (const char* name : kUsersScale) {
      saved_.push_back(qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt);
      qunsetenv(name);
    }
  }
  ~DesktopAtStartTest() override {
    for (std::size_t at = 0; at < std::size(kUsersScale); ++at) {
      if (saved_[at]) {
        qputenv(kUsersScale[at], *saved_[at]);
      } else {
        qunsetenv(kUsersScale[at]);
      }
    }
  }
  static constexpr const char* kUsersScale[] = {"QT_SCALE_FACTOR",     "QT_SCREEN_SCALE_FACTORS",
                                                "QT_FONT_DPI",         "QT_USE_PHYSICAL_DPI",
                                                "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_ENABLE_HIGHDPI_SCALING"};

 private:
  std::vector<std::optional<QByteArray>> saved_;
};

constexpr QMargins kOpenbox(1, 32, 1, 1);

TEST_F(DesktopAtStartTest, TheFrameIsAskedOnlyOfABoardThatCouldBeLargerAndHandedOnWithTheDensityThatFits) {
  const QSize boardAtTwo = Tfrmplateau::DesignedGeometry().size() * 2;  // 1688 x 1362
  const struct Case {
    const char* what;
    int dpi;
    QSize screen;
    std::optional<QMargins> frame;
    std::vector<QSize> framesAsked;
    std::optional<QMargins> handedOn;
    const char* fontDpi;  // null: left unset
  } cases[] = {
      {"at 100 %: nothing to choose", 96, {3840, 2160}, kOpenbox, {}, std::nullopt, nullptr},
      {"at 150 %: drawn at 1 as asked", 144, {3840, 2160}, kOpenbox, {}, std::nullopt, nullptr},
      {"at 200 % with room for the frame", 192, {2560, 1600}, kOpenbox, {boardAtTwo}, kOpenbox, nullptr},
      {"at 200 %, the board fitting but not its frame", 192, {2560, 1362 + 32}, kOpenbox, {boardAtTwo}, kOpenbox,
       "96"},
      {"at 200 %, a window manager that does not say", 192, {2560, 1362 + 32}, std::nullopt, {boardAtTwo},
       std::nullopt, nullptr},
      {"at 200 % on a screen too small at 2 even without a frame", 192, {1920, 1080}, kOpenbox, {}, std::nullopt,
       "96"},
      {"at 300 %, 2 fitting with the frame", 288, {2560, 1440}, kOpenbox, {boardAtTwo}, kOpenbox, "192"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qunsetenv("QT_FONT_DPI");
    const NumberedDesktop desktop(c.dpi, c.screen, c.frame);
    EXPECT_EQ(platform::fitWholeRatioToScreen(Tfrmplateau::DesignedGeometry(), desktop), c.handedOn);
    EXPECT_EQ(desktop.framesAsked, c.framesAsked);
    if (c.fontDpi == nullptr) {
      EXPECT_FALSE(qEnvironmentVariableIsSet("QT_FONT_DPI")) << qgetenv("QT_FONT_DPI").constData();
    } else {
      EXPECT_EQ(qgetenv("QT_FONT_DPI"), QByteArray(c.fontDpi));
    }
  }
}

TEST_F(DesktopAtStartTest, AScaleTheUserGaveQtIsLeftToApplyAloneAndNothingIsAsked) {
  for (const char* name : kUsersScale) {
    SCOPED_TRACE(name);
    qputenv(name, "1");
    const NumberedDesktop desktop(192, {2560, 1600}, kOpenbox);
    EXPECT_EQ(platform::fitWholeRatioToScreen(Tfrmplateau::DesignedGeometry(), desktop), std::nullopt);
    EXPECT_TRUE(desktop.framesAsked.empty());
    if (std::string(name) != "QT_FONT_DPI") {
      EXPECT_FALSE(qEnvironmentVariableIsSet("QT_FONT_DPI"));
    }
    qunsetenv(name);
  }
}

}  // namespace
}  // namespace ui::testing

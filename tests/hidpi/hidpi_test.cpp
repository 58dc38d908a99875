// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window at the run's device pixel ratio k (a whole number at every desktop density): k times
// its size in device pixels, the same layout in logical pixels, every cell of the grid 32 k pixels
// and every line k, the pictures as exact k x k blocks of their pixels, the texts drawn at the
// screen's own density. The run's density comes from its environment (CMakeLists.txt).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/uPictures.h"
#include "platform/core/resources.h"
#include "platform/qt/drawing/colours.h"
#include "platform/qt/drawing/draw_grid.h"
#include "platform/qt/drawing/pixmaps.h"
#include "ui/uDepart.h"
#include "ui/ufrmAide.h"
#include "ui/ufrmApropos.h"
#include "ui/ufrmGameOver.h"
#include "ui/ufrmplateau.h"
#include "tests/support/ui_test.h"

namespace ui::testing {

using test_support::At;
using test_support::childNamed;
using test_support::UiTest;
namespace {

namespace colours = platform::colours;

// The whole ratio each desktop density is drawn at: its scale (dpi over 96) rounded down below
// .75 and up from there.
constexpr struct {
  int dpi;
  int ratio;
} kRatioAtDpi[] = {{96, 1}, {120, 1}, {144, 1}, {168, 2}, {192, 2}, {240, 2}};

// The desktop density of the run: QT_FONT_DPI where the run sets it, as the game does to draw a
// board that would not fit at the desktop's ratio at a smaller one; else the logical dpi of the
// offscreen screen its configuration file describes (QT_QPA_PLATFORM=offscreen:configfile=...),
// the platform's 96 without one.
int desktopDpi() {
  if (qEnvironmentVariableIsSet("QT_FONT_DPI")) return qEnvironmentVariableIntValue("QT_FONT_DPI");
  const QLatin1String configFile("configfile=");
  for (const QString& option : qEnvironmentVariable("QT_QPA_PLATFORM").split(QLatin1Char(':'))) {
    if (!option.startsWith(configFile)) continue;
    QFile file(option.mid(configFile.size()));
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + file.fileName().toStdString());
    const QJsonObject config = QJsonDocument::fromJson(file.readAll()).object();
    return config[QLatin1String("screens")][0][QLatin1String("logicalDpi")].toInt(96);
  }
  return 96;
}

// The device pixel ratio the run must be at: its density's whole ratio times the user's
// QT_SCALE_FACTOR.
int expectedRatio() {
  const int dpi = desktopDpi();
  const int userScale =
      qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariableIntValue("QT_SCALE_FACTOR") : 1;
  for (const auto& [atDpi, ratio] : kRatioAtDpi) {
    if (atDpi == dpi) return ratio * userScale;
  }
  throw std::logic_error("no ratio listed for " + std::to_string(dpi) + " dpi");
}

const int kRatio = expectedRatio();

template <class Widget = QWidget>
Widget& component(QWidget& window, const char* name) {
  return childNamed<Widget>(window, name);
}

// What the widget shows, in device pixels.
QImage grabbed(QWidget& widget) {
  QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(image.devicePixelRatio(), kRatio);
  image.setDevicePixelRatio(1);
  return image;
}

// Every pixel of `picture` as a ratio x ratio block: what a whole-factor, nearest-neighbour
// enlargement gives.
QImage inBlocks(const QImage& picture) {
  QImage out(picture.size() * kRatio, QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) out.setPixel(x, y, picture.pixel(x / kRatio, y / kRatio));
  }
  return out;
}

QImage picture(const platform::Bitmap& bitmap) {
  return platform::toImage(bitmap).convertToFormat(QImage::Format_RGB32);
}

QImage pictureResource(const char* name) {
  const std::span<const std::uint8_t> file = platform::findResource(platform::kPictureResource, name);
  return QImage::fromData(file.data(), static_cast<int>(file.size()), "BMP").convertToFormat(QImage::Format_RGB32);
}

// A logical rectangle of `widget` in device pixels of its grab.
QImage deviceCopy(const QImage& image, const QRect& logical) {
  return image.copy(logical.x() * kRatio, logical.y() * kRatio, logical.width() * kRatio, logical.height() * kRatio);
}

// A line of pixels as runs of one colour: the colour and how many pixels in a row have it.
using Runs = std::vector<std::pair<QColor, int>>;

Runs runsAlong(const QImage& image, QPoint from, QPoint step) {
  Runs runs;
  for (QPoint at = from; image.rect().contains(at); at += step) {
    const QColor colour = image.pixelColor(at);
    if (runs.empty() || runs.back().first != colour) {
      runs.emplace_back(colour, 1);
    } else {
      ++runs.back().second;
    }
  }
  return runs;
}

std::string described(const Runs& runs) {
  std::string text;
  for (const auto& [colour, length] : runs) text += colour.name().toStdString() + " x" + std::to_string(length) + " ";
  return text;
}

class HighDensityTest : public UiTest {
 protected:
  HighDensityTest() { board.show(); }

  platform::TDrawGrid& grid() { return component<platform::TDrawGrid>(board, "Grille"); }
  game::BoardGame& game() { return board.Game(); }
  void startGame() { component<QAction>(board, "Nouveau1").trigger(); }

  Tfrmplateau board;
};

TEST_F(HighDensityTest, EveryWindowIsRatioTimesItsSizeInDevicePixelsAndLaidOutAsAtOne) {
  struct Placed {
    const char* name;
    QRect geometry;  // logical pixels, in the parent
  };
  struct Window {
    std::function<QWidget*()> make;
    QSize client;
    std::vector<Placed> components;
  };
  const Window windows[] = {
      {[this]() -> QWidget* { return &board; }, {844, 663},
       {{"PaPlateau", {0, 0, 844, 663}}, {"Grille", {0, 0, 665, 663}}, {"PaScore", {659, 0, 185, 663}},
        {"PaAfficherScore", {0, 24, 185, 185}}}},
      {[] { return new TfrmDepart(); }, {200, 90}, {}},
      {[] { return new TfrmGameOver(); }, {333, 93}, {}},
      {[] { return new TfrmAide(); }, {707, 276},
       {{"Image1", {344, 56, 97, 89}}, {"BtOK", {320, 232, 75, 25}}}},
      {[] { return new TfrmAPropos(); }, {317, 173},
       {{"GroupBox1", {5, 0, 308, 169}}, {"Image1", {8, 16, 129, 145}}, {"BtOK", {216, 128, 81, 25}}}},
  };
  for (const Window& w : windows) {
    QPointer<QWidget> window = w.make();
    window->show();
    SCOPED_TRACE(window->objectName().toStdString());
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_EQ(window->windowHandle()->devicePixelRatio(), kRatio);
    QWidget* client = window.data();
    if (auto* mainWindow = qobject_cast<QMainWindow*>(client)) client = mainWindow->centralWidget();
    EXPECT_EQ(client->size(), w.client) << "logical pixels";
    EXPECT_EQ(grabbed(*window).size(), window->size() * kRatio) << "device pixels";
    for (const Placed& p : w.components) EXPECT_EQ(component(*window, p.name).geometry(), p.geometry) << p.name;
    if (window != &board) {
      window->close();
      delete window.data();
    }
  }
}

TEST_F(HighDensityTest, TheBoardWindowIsAsLargeAsTheScaleWasChosenFor) {
  EXPECT_EQ(board.size(), Tfrmplateau::DesignedGeometry().size()) << "logical pixels, menu bar included";
}

// Device pixel d (0 to the ratio - 1) of logical pixel `logical` along a line of a grab.
int device(int logical, int d = 0) { return logical * kRatio + d; }

TEST_F(HighDensityTest, TheGridTakesRatioTimesItsPixelsWithEveryEdgeLineAndCellAtItsPlace) {
  startGame();
  game().FrogCol = 12;
  game().FrogRow = 12;
  const QImage g = grabbed(grid());
  ASSERT_EQ(g.size(), QSize(665, 663) * kRatio);
  // The sunken edge: each of its one-pixel lines now ratio device pixels wide.
  for (int d = 0; d < kRatio; ++d) {
    EXPECT_EQ(g.pixelColor(device(10), device(0, d)), colours::kBtnShadow);
    EXPECT_EQ(g.pixelColor(device(0, d), device(10)), colours::kBtnShadow);
    EXPECT_EQ(g.pixelColor(device(10), device(1, d)), colours::k3DDarkShadow);
    EXPECT_EQ(g.pixelColor(device(10), device(662, d)), colours::kBtnHighlight);
    EXPECT_EQ(g.pixelColor(device(664, d), device(10)), colours::kBtnHighlight);
    EXPECT_EQ(g.pixelColor(device(10), device(661, d)), colours::k3DLight);
  }
  // The silver line after a column or a row, ratio device pixels wide, white on both sides;
  // the last row's line falls outside, as at one pixel per pixel.
  for (int n : {0, 7, 18, 19}) {
    SCOPED_TRACE(n);
    const int line = 2 + 33 * n + 32;
    EXPECT_EQ(g.pixelColor(device(line) - 1, device(300)), colours::kWindow);
    for (int d = 0; d < kRatio; ++d) EXPECT_EQ(g.pixelColor(device(line, d), device(300)), colours::kGridLine);
    EXPECT_EQ(g.pixelColor(device(line + 1), device(300)), colours::kWindow);
    if (n == 19) continue;
    EXPECT_EQ(g.pixelColor(device(300), device(line) - 1), colours::kWindow);
    for (int d = 0; d < kRatio; ++d) EXPECT_EQ(g.pixelColor(device(300), device(line, d)), colours::kGridLine);
    EXPECT_EQ(g.pixelColor(device(300), device(line + 1)), colours::kWindow);
  }
  EXPECT_EQ(g.pixelColor(device(300), device(2 + 33 * 19 + 32) - 1), colours::kWindow);
  EXPECT_EQ(g.pixelColor(device(300), device(2 + 33 * 19 + 32)), colours::k3DLight);
  EXPECT_EQ(grid().cellRect(19, 19), QRect(2 + 33 * 19, 2 + 33 * 19, 32, 32)) << "cells stay in logical pixels";
}

// Across row 10 and down column 10, both empty: the edge's lines, then every cell 32 ratio device
// pixels wide and every line ratio, none a pixel more or less than another.
TEST_F(HighDensityTest, EveryCellAndEveryLineOfTheGridTakesTheSameWholeNumberOfDevicePixels) {
  startGame();
  game().FrogCol = 12;
  game().FrogRow = 12;
  const QImage g = grabbed(grid());
  const int k = kRatio;
  const int middleOfCell10 = device(2 + 33 * 10 + 16);

  Runs across = {{colours::kBtnShadow, k}, {colours::k3DDarkShadow, k}};
  for (int col = 0; col < 20; ++col) {
    across.emplace_back(colours::kWindow, 32 * k);
    across.emplace_back(colours::kGridLine, k);
  }
  across.insert(across.end(), {{colours::kWindow, k}, {colours::k3DLight, k}, {colours::kBtnHighlight, k}});
  const Runs seenAcross = runsAlong(g, {0, middleOfCell10}, {1, 0});
  EXPECT_EQ(seenAcross, across) << described(seenAcross);

  Runs down = {{colours::kBtnShadow, k}, {colours::k3DDarkShadow, k}};
  for (int row = 0; row < 19; ++row) {
    down.emplace_back(colours::kWindow, 32 * k);
    down.emplace_back(colours::kGridLine, k);
  }
  down.insert(down.end(), {{colours::kWindow, 32 * k}, {colours::k3DLight, k}, {colours::kBtnHighlight, k}});
  const Runs seenDown = runsAlong(g, {middleOfCell10, 0}, {0, 1});
  EXPECT_EQ(seenDown, down) << described(seenDown);
}

TEST_F(HighDensityTest, EverySpriteIsDrawnAsExactRatioByRatioBlocksOfItsPixels) {
  startGame();
  clock.advance(200);  // head (5, 4), body (4, 4), tail (3, 4), all facing right
  game().FrogCol = 9;
  game().FrogRow = 14;
  const QImage g = grabbed(grid());
  const game::TPictures& p = *game::Pictures;
  const struct {
    int col, row;
    const platform::Bitmap& bitmap;
  } cells[] = {{5, 4, p.HeadRight}, {4, 4, p.BodyRight}, {3, 4, p.BackRight}, {9, 14, p.Frog}};
  for (const auto& [col, row, bitmap] : cells) {
    SCOPED_TRACE(std::to_string(col) + ", " + std::to_string(row));
    const QRect cell = grid().cellRect(col, row);
    const QImage expected = inBlocks(picture(bitmap));
    EXPECT_EQ(deviceCopy(g, QRect(cell.topLeft(), QSize(bitmap.width(), bitmap.height()))), expected);
  }
  // Below the frog, its cell's 6 rows of white: 6 ratio device rows.
  const QRect frogCell = grid().cellRect(9, 14);
  const QImage band = deviceCopy(g, QRect(frogCell.x(), frogCell.y() + 26, 32, 6));
  QImage white(band.size(), QImage::Format_RGB32);
  white.fill(colours::kWindow);
  EXPECT_EQ(band, white);
}

TEST_F(HighDensityTest, TheHelpAndAboutPicturesAreExactRatioByRatioBlocksOfTheirPixels) {
  const struct {
    std::function<QWidget*()> make;
    const char* resource;
  } pictures[] = {{[] { return new TfrmAide(); }, "AIDE_FLECHES"}, {[] { return new TfrmAPropos(); }, "APROPOS_SERPENT"}};
  for (const auto& [make, resource] : pictures) {
    SCOPED_TRACE(resource);
    const std::unique_ptr<QWidget> window(make());
    window->show();
    const QImage natural = pictureResource(resource);
    ASSERT_FALSE(natural.isNull());
    QLabel& holder = component<QLabel>(*window, "Image1");
    const QImage shown = grabbed(holder);
    EXPECT_EQ(shown.copy(QRect(QPoint(0, 0), natural.size() * kRatio)), inBlocks(natural));
  }
}

// The label's text drawn by the raster engine straight onto a picture of that many device
// pixels per logical pixel, over `ground`.
QImage drawnText(const QLabel& label, int ratio, QRgb ground) {
  QImage image(label.size() * ratio, QImage::Format_RGB32);
  image.fill(ground);
  image.setDevicePixelRatio(ratio);
  QPainter painter(&image);
  painter.setFont(label.font());
  painter.setPen(label.palette().color(QPalette::WindowText));
  painter.drawText(label.contentsRect(), static_cast<int>(label.alignment()), label.text());
  painter.end();
  image.setDevicePixelRatio(1);
  return image;
}

// Each label's text is drawn at the screen's density, glyph by glyph from the font: not the
// text drawn at one pixel per pixel and then enlarged, blocky or blurred.
TEST_F(HighDensityTest, TextsAreDrawnAtTheScreensDensityNotEnlarged) {
  startGame();
  for (const char* name : {"LaAffiche", "LaScore", "LaPause"}) {
    SCOPED_TRACE(name);
    QLabel& label = component<QLabel>(board, name);
    label.show();
    const QImage shown = grabbed(label);
    const QRgb ground = shown.pixel(0, 0);
    EXPECT_EQ(shown, drawnText(label, kRatio, ground));
    if (kRatio == 1) continue;  // one pixel per pixel: nothing is enlarged
    EXPECT_NE(shown, inBlocks(drawnText(label, 1, ground))) << "the sharp and the enlarged text cannot be told apart";
  }
}

}  // namespace
}  // namespace ui::testing

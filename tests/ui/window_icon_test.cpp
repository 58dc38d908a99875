// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows' icon as the program hands it to Qt: the picture read straight from the program's
// own icon resource; and the work the program puts off until the board is on the screen.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QIcon>
#include <QImageReader>
#include <QWidget>
#include <memory>

#include "platform/core/resources.h"
#include "platform/qt/first_paint.h"
#include "platform/qt/drawing/pixmaps.h"

namespace {

// The images of the program's icon as Qt's own icon file reader reads them.
QList<QImage> readByQt() {
  const std::span<const std::uint8_t> data = platform::findResource(platform::kIconResource, "MAINICON");
  QByteArray bytes(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer, "ICO");
  QList<QImage> images;
  for (int index = 0; index < reader.imageCount(); ++index) {
    reader.jumpToImage(index);
    images.push_back(reader.read().convertToFormat(QImage::Format_ARGB32));
  }
  return images;
}

// The squares beside it are checked where they go, in the X window's property.
TEST(WindowIcon, ThePictureIsTheFirstImageAsQtsOwnReaderReadsIt) {
  const QIcon icon = platform::iconResource("MAINICON");
  EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(50, 39)});
  EXPECT_EQ(icon.pixmap(QSize(50, 39), 1.0).toImage().convertToFormat(QImage::Format_ARGB32), readByQt().front());
}

TEST(WindowIcon, AnIconTheProgramDoesNotHaveIsNull) { EXPECT_TRUE(platform::iconResource("NOICON").isNull()); }

// Events handled, a few rounds at most, until `done` holds.
template <typename Condition>
void handleEventsUntil(Condition done) {
  for (int round = 0; round < 100 && !done(); ++round) QCoreApplication::processEvents();
}

TEST(FirstPaint, TheWorkRunsOnceFromTheEventLoopAfterTheWindowIsShown) {
  QWidget window;
  window.resize(200, 100);
  window.show();
  int calls = 0;
  platform::afterFirstPaint(window, [&] { ++calls; });
  EXPECT_EQ(calls, 0) << "not before the event loop";
  handleEventsUntil([&] { return calls > 0; });
  EXPECT_EQ(calls, 1);
  window.hide();
  window.show();
  handleEventsUntil([] { return false; });
  EXPECT_EQ(calls, 1) << "once";
}

TEST(FirstPaint, TheWorkOfAWindowShownLaterWaitsForItAndGoesWithAWindowThatNeverShows) {
  int shownCalls = 0, goneCalls = 0;
  QWidget later;
  later.resize(200, 100);
  platform::afterFirstPaint(later, [&] { ++shownCalls; });
  auto gone = std::make_unique<QWidget>();
  platform::afterFirstPaint(*gone, [&] { ++goneCalls; });
  handleEventsUntil([] { return false; });
  EXPECT_EQ(shownCalls, 0) << "the window is not shown yet";
  gone.reset();
  later.show();
  handleEventsUntil([&] { return shownCalls > 0; });
  EXPECT_EQ(shownCalls, 1);
  EXPECT_EQ(goneCalls, 0);
}

}  // namespace

// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows' icon as the program hands it to Qt: the picture read straight from the program's
// own icon resource.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QIcon>
#include <QImageReader>

#include "platform/core/resources.h"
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

}  // namespace

// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop icons committed under packaging/icons: at every size of the icon theme, the
// program icon's picture, whole and in its own proportions, centred on a transparent square;
// and the program icon carries the same squares for the window system.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "tools/art/desktop_icons.h"

namespace {

constexpr auto kSizes = art::kDesktopIconSizes;
// The mean difference, in levels of 255, below which two pictures show the same art.
constexpr double kSameArt = 10.0;

QImage committedIcon(int size) {
  const QString square = QString::number(size) + "x" + QString::number(size);
  const QImage icon(QStringLiteral(DESKTOP_ICON_DIR "/hicolor/") + square + "/apps/jeu-du-serpent.png");
  return icon.convertToFormat(QImage::Format_ARGB32);
}

// The images of the program icon, as Qt reads them from the .ico file.
std::vector<QImage> programIconImages() {
  std::vector<QImage> images;
  QImageReader reader(QStringLiteral(PROGRAM_ICON_FILE), "ICO");
  for (int index = 0; index < reader.imageCount(); ++index) {
    reader.jumpToImage(index);
    images.push_back(reader.read().convertToFormat(QImage::Format_ARGB32));
  }
  return images;
}

// The colour picture of the program icon: of its images that are not square, the one that is
// not plain white.
QImage programIcon() {
  for (const QImage& image : programIconImages()) {
    QImage white(image.size(), QImage::Format_ARGB32);
    white.fill(Qt::white);
    if (!image.isNull() && image.width() != image.height() && image != white) return image;
  }
  return {};
}

// `art` resampled into `box` of an otherwise transparent square: smoothly enlarged onto a
// grid eight times finer, then each pixel the mean of its 8 x 8 samples, so that small sizes
// average the art's pixels rather than pick some of them.
QImage placed(const QImage& art, int size, const QRectF& box) {
  constexpr int kFine = 8;
  QImage fine(size * kFine, size * kFine, QImage::Format_ARGB32_Premultiplied);
  fine.fill(Qt::transparent);
  QPainter painter(&fine);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRectF(box.topLeft() * kFine, box.size() * kFine), art);
  painter.end();
  return fine.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32);
}

// The art's box in a square: the full width, the height in proportion, centred, its top
// edge on a whole pixel.
QRectF centredBox(int size, const QImage& art) {
  const double height = size * double(art.height()) / art.width();
  return QRectF(0, std::round((size - height) / 2), size, height);
}

// Mean difference over every channel of every pixel, in levels of 255, colours weighted by
// their opacity so that the colour of a transparent pixel does not count.
double meanDifference(const QImage& a, const QImage& b) {
  const QImage pa = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QImage pb = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  double total = 0;
  for (int y = 0; y < pa.height(); ++y) {
    for (int x = 0; x < pa.width(); ++x) {
      const QRgb p = pa.pixel(x, y);
      const QRgb q = pb.pixel(x, y);
      total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) +
               std::abs(qAlpha(p) - qAlpha(q));
    }
  }
  return total / (4.0 * pa.width() * pa.height());
}

TEST(DesktopIcons, EachSizeIsTheArtCentredOnATransparentSquareWithoutStretching) {
  const QImage art = programIcon();
  ASSERT_EQ(art.size(), QSize(50, 39));
  for (const int size : kSizes) {
    SCOPED_TRACE(size);
    const QImage icon = committedIcon(size);
    ASSERT_EQ(icon.size(), QSize(size, size));
    ASSERT_TRUE(icon.hasAlphaChannel());
    // The rows that show anything, and those that are wholly opaque.
    int firstShown = -1, lastShown = -1, firstOpaque = -1, lastOpaque = -1;
    for (int y = 0; y < size; ++y) {
      bool anyShown = false, allOpaque = true;
      for (int x = 0; x < size; ++x) {
        anyShown = anyShown || qAlpha(icon.pixel(x, y)) > 0;
        allOpaque = allOpaque && qAlpha(icon.pixel(x, y)) == 255;
      }
      if (anyShown && firstShown < 0) firstShown = y;
      if (anyShown) lastShown = y;
      if (allOpaque && firstOpaque < 0) firstOpaque = y;
      if (allOpaque) lastOpaque = y;
    }
    ASSERT_GE(firstOpaque, 0) << "no row is wholly opaque";
    // Opaque from edge to edge, transparent above and below, one soft row at most each side.
    EXPECT_LE(firstOpaque - firstShown, 1);
    EXPECT_LE(lastShown - lastOpaque, 1);
    const double artHeight = size * 39.0 / 50.0;
    EXPECT_NEAR(lastShown - firstShown + 1, artHeight, 1.0) << "the art keeps its proportions";
    EXPECT_NEAR((firstShown + lastShown + 1) / 2.0, size / 2.0, 1.0) << "centred top to bottom";
  }
}

TEST(DesktopIcons, EachSizeShowsTheProgramIconsPicture) {
  const QImage art = programIcon();
  ASSERT_EQ(art.size(), QSize(50, 39));
  for (const int size : kSizes) {
    SCOPED_TRACE(size);
    const QImage icon = committedIcon(size);
    ASSERT_EQ(icon.size(), QSize(size, size));
    const double same = meanDifference(icon, placed(art, size, centredBox(size, art)));
    const double mirrored = meanDifference(icon, placed(art.mirrored(true, false), size, centredBox(size, art)));
    const double stretched = meanDifference(icon, placed(art, size, QRectF(0, 0, size, size)));
    // Drawn afresh from the same art, an icon differs from the resampled picture by a few
    // levels along its edges; a mirrored or stretched one differs by over forty.
    EXPECT_LT(same, kSameArt);
    EXPECT_GT(mirrored, 3 * kSameArt) << "the comparison cannot tell a mirrored icon apart";
    EXPECT_GT(stretched, 3 * kSameArt) << "the comparison cannot tell a stretched icon apart";
  }
}

TEST(DesktopIcons, TheProgramIconCarriesEachDesktopIconPixelForPixel) {
  const std::vector<QImage> images = programIconImages();
  for (const int size : kSizes) {
    SCOPED_TRACE(size);
    const auto square = std::find_if(images.begin(), images.end(), [&](const QImage& image) { return image.size() == QSize(size, size); });
    ASSERT_NE(square, images.end()) << "no square of that size in the program icon";
    EXPECT_EQ(*square, committedIcon(size)) << "regenerate them with the art target";
  }
}

TEST(DesktopIcons, TheCommittedIconsAreWhatTheArtDrawsNow) {
  for (const int size : kSizes) {
    SCOPED_TRACE(size);
    EXPECT_EQ(committedIcon(size), art::drawDesktopIcon(size).convertToFormat(QImage::Format_ARGB32))
        << "regenerate them with the art target";
  }
}

}  // namespace

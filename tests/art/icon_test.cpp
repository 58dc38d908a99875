// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program icon: two 50 x 39 images, a colour one that is wholly opaque and a plain white
// one, then square colour images in the sizes of the desktop's icons, laid out as Windows and
// Qt's icon reader expect.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include "tests/art/committed_art.h"

namespace art_tests {
namespace {

constexpr int kWidth = 50;
constexpr int kHeight = 39;
constexpr std::size_t kMaskRowSize = 8;  // 50 bits, padded to four bytes
constexpr std::size_t kMaskSize = kMaskRowSize * kHeight;

// The sides of the square images, in the directory's order after the two 50 x 39 ones.
constexpr int kSquareSides[] = {16, 22, 24, 32, 48, 64, 128, 256};
constexpr std::size_t kImageCount = 2 + std::size(kSquareSides);

struct IconImage {
  int width;
  int height;
  std::uint16_t bitsPerPixel;
  std::span<const std::uint8_t> data;  // its info header, colours, pixels and mask
};

class ProgramIcon : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_GE(bytes_.size(), 6u + kImageCount * 16);
    ASSERT_EQ(u16At(bytes_, 0), 0) << "reserved";
    ASSERT_EQ(u16At(bytes_, 2), 1) << "an icon";
    ASSERT_EQ(u16At(bytes_, 4), kImageCount);
    for (std::size_t entry = 6; entry < 6 + kImageCount * 16; entry += 16) {
      EXPECT_EQ(u16At(bytes_, entry + 4), 1) << "planes";
      const std::uint32_t size = u32At(bytes_, entry + 8);
      const std::uint32_t offset = u32At(bytes_, entry + 12);
      ASSERT_LE(std::size_t{offset} + size, bytes_.size());
      // A side of 256 is written 0 in the directory's byte.
      const int width = bytes_[entry] == 0 ? 256 : bytes_[entry];
      const int height = bytes_[entry + 1] == 0 ? 256 : bytes_[entry + 1];
      images_.push_back({width, height, u16At(bytes_, entry + 6), std::span(bytes_).subspan(offset, size)});
    }
  }

  // The 50 x 39 image of that depth.
  const IconImage& imageOf(std::uint16_t bitsPerPixel) const {
    for (const IconImage& image : images_) {
      if (image.width == kWidth && image.height == kHeight && image.bitsPerPixel == bitsPerPixel) return image;
    }
    throw std::runtime_error("no 50 x 39 image of " + std::to_string(bitsPerPixel) + " bits per pixel");
  }

  const std::vector<std::uint8_t> bytes_ = readResourceFile("icons/MAINICON.ico");
  std::vector<IconImage> images_;
};

void expectIconHeader(const IconImage& image) {
  ASSERT_GE(image.data.size(), 40u);
  EXPECT_EQ(u32At(image.data, 0), 40u) << "header size";
  EXPECT_EQ(i32At(image.data, 4), kWidth);
  EXPECT_EQ(i32At(image.data, 8), 2 * kHeight) << "an icon's height counts its colours and its mask";
  EXPECT_EQ(u16At(image.data, 14), image.bitsPerPixel);
  EXPECT_EQ(u32At(image.data, 16), 0u) << "compression";
}

void expectClearMask(std::span<const std::uint8_t> mask) {
  ASSERT_EQ(mask.size(), kMaskSize);
  EXPECT_EQ(std::count(mask.begin(), mask.end(), 0), static_cast<std::ptrdiff_t>(kMaskSize)) << "nothing is transparent";
}

TEST_F(ProgramIcon, ColourImageIsOpaqueEverywhereWithAWhiteBackground) {
  const IconImage& image = imageOf(32);
  expectIconHeader(image);
  constexpr std::size_t kPixelBytes = kWidth * 4 * kHeight;
  ASSERT_EQ(image.data.size(), 40 + kPixelBytes + kMaskSize);
  const auto pixels = image.data.subspan(40, kPixelBytes);
  int translucent = 0;
  for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) translucent += pixels[alpha] != 255;
  EXPECT_EQ(translucent, 0);
  // Rows are bottom-up: the last row stored is the top one, its first pixel the top-left corner.
  const auto topLeft = pixels.subspan((kHeight - 1) * kWidth * 4, 3);
  EXPECT_EQ(std::vector(topLeft.begin(), topLeft.end()), std::vector<std::uint8_t>(3, 255));
  expectClearMask(image.data.subspan(40 + kPixelBytes));
}

TEST_F(ProgramIcon, OneBitImageIsPlainWhite) {
  const IconImage& image = imageOf(1);
  expectIconHeader(image);
  ASSERT_EQ(image.data.size(), 40 + 8 + kMaskSize + kMaskSize);
  const std::uint32_t colours[] = {u32At(image.data, 40) & 0xffffff, u32At(image.data, 44) & 0xffffff};
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const std::uint8_t byte = image.data[48 + static_cast<std::size_t>(y) * kMaskRowSize + static_cast<std::size_t>(x / 8)];
      const int index = (byte >> (7 - x % 8)) & 1;
      EXPECT_EQ(colours[index], 0xffffffu) << "pixel " << x << ", " << y;
    }
  }
  expectClearMask(image.data.subspan(48 + kMaskSize));
}

TEST_F(ProgramIcon, TheOriginalPictureComesFirstThenASquareOfEachDesktopSize) {
  ASSERT_EQ(images_.size(), kImageCount);
  EXPECT_EQ(images_[0].width, kWidth);
  EXPECT_EQ(images_[0].bitsPerPixel, 32) << "a window system that takes the first image takes the picture";
  EXPECT_EQ(images_[1].width, kWidth);
  for (std::size_t index = 0; index < std::size(kSquareSides); ++index) {
    const IconImage& image = images_[2 + index];
    SCOPED_TRACE(kSquareSides[index]);
    EXPECT_EQ(image.width, kSquareSides[index]);
    EXPECT_EQ(image.height, kSquareSides[index]);
    EXPECT_EQ(image.bitsPerPixel, 32);
  }
}

// Each square image: its header, its pixels with alpha, and a mask that marks exactly the wholly
// transparent pixels, for the readers that know nothing of alpha.
TEST_F(ProgramIcon, SquareImagesMaskTheirTransparentPixelsAndShowTheArtAcrossTheMiddle) {
  ASSERT_EQ(images_.size(), kImageCount);
  for (std::size_t index = 2; index < kImageCount; ++index) {
    const IconImage& image = images_[index];
    const int side = image.width;
    SCOPED_TRACE(side);
    ASSERT_GE(image.data.size(), 40u);
    EXPECT_EQ(i32At(image.data, 4), side);
    EXPECT_EQ(i32At(image.data, 8), 2 * side);
    EXPECT_EQ(u32At(image.data, 16), 0u) << "compression";
    const std::size_t pixelBytes = static_cast<std::size_t>(side) * 4 * static_cast<std::size_t>(side);
    const std::size_t maskRowSize = (static_cast<std::size_t>(side) + 31) / 32 * 4;
    ASSERT_EQ(image.data.size(), 40 + pixelBytes + maskRowSize * static_cast<std::size_t>(side));
    const auto pixels = image.data.subspan(40, pixelBytes);
    const auto mask = image.data.subspan(40 + pixelBytes);
    int wrongMaskBits = 0, transparent = 0;
    for (int row = 0; row < side; ++row) {  // bottom-up, as the pixels
      for (int x = 0; x < side; ++x) {
        const std::uint8_t alpha = pixels[(static_cast<std::size_t>(row) * static_cast<std::size_t>(side) + static_cast<std::size_t>(x)) * 4 + 3];
        const bool masked = (mask[static_cast<std::size_t>(row) * maskRowSize + static_cast<std::size_t>(x / 8)] >> (7 - x % 8)) & 1;
        wrongMaskBits += masked != (alpha == 0);
        transparent += alpha == 0;
      }
    }
    EXPECT_EQ(wrongMaskBits, 0);
    EXPECT_GT(transparent, 0) << "the bands above and below the art are transparent";
    // The middle row is the art, opaque from edge to edge.
    const auto middle = pixels.subspan(static_cast<std::size_t>(side / 2) * static_cast<std::size_t>(side) * 4, static_cast<std::size_t>(side) * 4);
    int opaque = 0;
    for (std::size_t alpha = 3; alpha < middle.size(); alpha += 4) opaque += middle[alpha] == 255;
    EXPECT_EQ(opaque, side);
  }
}

TEST_F(ProgramIcon, QtReadsEveryImageAtItsSize) {
  QByteArray data(reinterpret_cast<const char*>(bytes_.data()), static_cast<qsizetype>(bytes_.size()));
  QBuffer buffer(&data);
  QImageReader reader(&buffer, "ico");
  ASSERT_EQ(reader.imageCount(), static_cast<int>(kImageCount));
  for (int index = 0; index < static_cast<int>(kImageCount); ++index) {
    ASSERT_TRUE(reader.jumpToImage(index));
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(image.size(), QSize(images_[static_cast<std::size_t>(index)].width, images_[static_cast<std::size_t>(index)].height));
  }
  ASSERT_TRUE(reader.jumpToImage(0));
  EXPECT_EQ(qAlpha(reader.read().pixel(0, 0)), 255);
}

}  // namespace
}  // namespace art_tests

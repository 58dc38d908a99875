// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/bitmap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "platform/core/errors.h"

namespace {

using platform::Bitmap;
using platform::EInvalidGraphic;
using platform::readStoredBitmap;
using platform::Rgb;
using platform::writeStoredBitmap;

// The three channels follow different formulas, so swapped channels, flipped rows or shifted
// columns yield another picture: pixel (2, 1) is 14, 11, 3. The cast wraps values past 255; row 25
// of the 32 x 26 sprite has green 275 - 256 = 19.
Bitmap gradient(int width, int height) {
  std::vector<std::uint8_t> rgb;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      rgb.push_back(static_cast<std::uint8_t>(x * 7));
      rgb.push_back(static_cast<std::uint8_t>(y * 11));
      rgb.push_back(static_cast<std::uint8_t>(x + y));
    }
  }
  return Bitmap(width, height, std::move(rgb));
}

// Writes the lowest byte first, as the stored header's fields are: 0xFFFFFFFC over four bytes
// becomes FC FF FF FF. It overwrites in place, so `data` must already reach offset + bytes.
void putField(std::vector<std::uint8_t>& data, std::size_t offset, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) data[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

TEST(StoredBitmap, FirstStoredRowIsTheBottomRowAndPixelsAreBlueGreenRed) {
  // 3 x 1 rows of 9 bytes padded to 12; top row red, green, blue; bottom row white, black, grey.
  std::vector<std::uint8_t> data = writeStoredBitmap(Bitmap(3, 2, std::vector<std::uint8_t>(18)), 2834);
  const std::uint8_t bottom[] = {255, 255, 255, 0, 0, 0, 128, 128, 128, 0, 0, 0};
  const std::uint8_t top[] = {0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0};
  // The rows begin right after the 40-byte header and take 12 bytes each, hence 40 and 52. Laying
  // the pixels by hand, with just the header taken from the writer, keeps a row or channel order
  // that writer and reader both get wrong from cancelling out.
  std::memcpy(data.data() + 40, bottom, 12);
  std::memcpy(data.data() + 52, top, 12);

  const Bitmap bitmap = readStoredBitmap(data, "TEST");
  ASSERT_EQ(bitmap.width(), 3);
  ASSERT_EQ(bitmap.height(), 2);
  EXPECT_EQ(bitmap.pixel(0, 0), (Rgb{255, 0, 0}));
  EXPECT_EQ(bitmap.pixel(1, 0), (Rgb{0, 255, 0}));
  EXPECT_EQ(bitmap.pixel(2, 0), (Rgb{0, 0, 255}));
  EXPECT_EQ(bitmap.pixel(0, 1), (Rgb{255, 255, 255}));
  EXPECT_EQ(bitmap.pixel(1, 1), (Rgb{0, 0, 0}));
  EXPECT_EQ(bitmap.pixel(2, 1), (Rgb{128, 128, 128}));
}

TEST(StoredBitmap, WrittenFormHasTheSpriteHeaderAndReadsBackUnchanged) {
  const Bitmap sprite = gradient(32, 26);
  const std::vector<std::uint8_t> data = writeStoredBitmap(sprite, 7874);
  // The 40-byte header plus 26 rows of 32 * 3 = 96 bytes, which need no padding: 40 + 2496.
  ASSERT_EQ(data.size(), 2536u);
  // Multi-byte fields are little-endian: C0 09 is 0x09C0 = 2496, the size of the rows, and C2 1E
  // is 0x1EC2 = 7874, the second argument above, stored twice. The eight bytes not listed are
  // zero, and are compared too.
  const std::uint8_t expectedHeader[40] = {40, 0, 0, 0, 32, 0, 0, 0, 26, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0,
                                           0xC0, 0x09, 0, 0, 0xC2, 0x1E, 0, 0, 0xC2, 0x1E, 0, 0};
  EXPECT_EQ(0, std::memcmp(data.data(), expectedHeader, 40));
  EXPECT_EQ(readStoredBitmap(data, "TEST"), sprite);

  // Odd widths get their rows padded to a multiple of four bytes.
  const Bitmap odd = gradient(5, 3);
  const std::vector<std::uint8_t> padded = writeStoredBitmap(odd, 2834);
  // Five pixels take 15 bytes, padded to 16, for three rows.
  EXPECT_EQ(padded.size(), 40u + 16u * 3u);
  EXPECT_EQ(readStoredBitmap(padded, "TEST"), odd);
}

// One overwrite of a valid header: `bytes` low bytes of `value` at `offset`. `what` appears in
// failure messages and, once cleaned up, in the test's name, so it must stay distinct between
// cases.
struct BrokenHeader {
  const char* what;
  std::size_t offset;
  std::uint32_t value;
  int bytes;
};
// Test names show the case by its name, not as raw bytes.
void PrintTo(const BrokenHeader& header, std::ostream* out) { *out << header.what; }

class BrokenStoredBitmap : public ::testing::TestWithParam<BrokenHeader> {};

TEST_P(BrokenStoredBitmap, IsRefusedAsABadBitmapNamingTheResource) {
  std::vector<std::uint8_t> data = writeStoredBitmap(gradient(4, 4), 2834);
  putField(data, GetParam().offset, GetParam().value, GetParam().bytes);
  try {
    readStoredBitmap(data, "BODYUP");
    // Reached when nothing was thrown. An exception of another type passes the handler below and
    // fails the test as well.
    FAIL() << "accepted a bitmap with a bad " << GetParam().what;
  } catch (const EInvalidGraphic& error) {
    EXPECT_NE(std::string(error.what()).find("BODYUP"), std::string::npos) << error.what();
  }
}

// The valid 4 x 4 picture has 48 bytes of rows. Width 5 would need 4 * 16 = 64 and height 5 would
// need 5 * 12 = 60, so both outrun the data. The absurd height times 12 is 3 * 2^32, which wraps
// to 0 in 32 bits, so a size check done in 32 bits would let it through.
INSTANTIATE_TEST_SUITE_P(
    Headers, BrokenStoredBitmap,
    ::testing::Values(BrokenHeader{"header size (file header)", 0, 14, 4}, BrokenHeader{"header size (v5)", 0, 124, 4},
                      BrokenHeader{"zero width", 4, 0, 4}, BrokenHeader{"negative width", 4, 0xFFFFFFFCu, 4},
                      BrokenHeader{"absurd width", 4, 0x7FFFFFFFu, 4}, BrokenHeader{"zero height", 8, 0, 4},
                      BrokenHeader{"negative height (top-down)", 8, 0xFFFFFFFCu, 4},
                      BrokenHeader{"absurd height", 8, 0x40000000u, 4}, BrokenHeader{"planes", 12, 2, 2},
                      BrokenHeader{"bits per pixel 8", 14, 8, 2}, BrokenHeader{"bits per pixel 32", 14, 32, 2},
                      BrokenHeader{"compression", 16, 1, 4}, BrokenHeader{"colour table", 32, 16, 4},
                      BrokenHeader{"width wider than the rows", 4, 5, 4},
                      BrokenHeader{"height taller than the rows", 8, 5, 4}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& c : name) {
        // GoogleTest takes only letters, digits and underscores in these names. The cast matters
        // because isalnum is undefined for a negative char.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

TEST(StoredBitmap, DataShorterThanItsRowsOrItsHeaderIsRefused) {
  const std::vector<std::uint8_t> whole = writeStoredBitmap(gradient(4, 4), 2834);
  // In order: no data, one byte short of the header, a header without rows, and 87 of the 88
  // bytes.
  for (std::size_t length : {std::size_t{0}, std::size_t{39}, std::size_t{40}, whole.size() - 1}) {
    // An exactly sized copy, so that a read past the end is caught by the address sanitizer.
    const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_THROW(readStoredBitmap(cut, "HEADUP"), EInvalidGraphic) << "length " << length;
  }
}

TEST(StoredBitmap, TrailingBytesAfterTheRowsAreIgnored) {
  const Bitmap picture = gradient(4, 4);
  std::vector<std::uint8_t> data = writeStoredBitmap(picture, 2834);
  data.resize(data.size() + 7, 0xAB);
  EXPECT_EQ(readStoredBitmap(data, "TEST"), picture);
}

TEST(Bitmap, RefusesPixelDataThatDoesNotMatchItsSize) {
  // A 2 x 2 picture needs 2 * 2 * 3 = 12 bytes, so 11 is one short.
  EXPECT_THROW(Bitmap(2, 2, std::vector<std::uint8_t>(11)), std::invalid_argument);
  EXPECT_THROW(Bitmap(-1, 2, std::vector<std::uint8_t>()), std::invalid_argument);
}

}  // namespace

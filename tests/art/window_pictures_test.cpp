// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures of the help and about windows: complete 24-bit BMP files of their sizes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/art/committed_art.h"

namespace art_tests {
namespace {

// Checks the two window pictures as whole BMP files, then looks at the content of one of them.
// WindowPictureTest takes name and size from kPictures, verifies the 14-byte file header, and
// skips it to treat the rest as a stored bitmap for platform::readStoredBitmap. The separate test
// on the arrow keys decodes its file the same way and counts pixels.
struct WindowPicture {
  const char* name;
  std::int32_t width;
  std::int32_t height;
  std::string file() const { return "pictures/" + std::string(name) + ".bmp"; }
};

constexpr WindowPicture kPictures[] = {
    {"AIDE_FLECHES", 93, 88},
    {"APROPOS_SERPENT", 120, 144},
};

void PrintTo(const WindowPicture& picture, std::ostream* out) { *out << picture.name; }

class WindowPictureTest : public testing::TestWithParam<WindowPicture> {};

TEST_P(WindowPictureTest, IsACompleteUncompressedTwentyFourBitBmp) {
  const WindowPicture& picture = GetParam();
  const std::vector<std::uint8_t> bytes = readResourceFile(picture.file());
  // 54 bytes are the 14 of the file header and the 40 of the info header; the fixed offsets read
  // below all lie within them.
  ASSERT_GT(bytes.size(), 54u);
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  EXPECT_EQ(u32At(bytes, 2), bytes.size()) << "file size";
  EXPECT_EQ(u32At(bytes, 10), 54u) << "the pixels follow the headers at once";
  // From here offsets count from the info header, so width is at 4 and height at 8.
  const auto stored = std::span(bytes).subspan(14);
  EXPECT_EQ(i32At(stored, 4), picture.width);
  EXPECT_EQ(i32At(stored, 8), picture.height);
  EXPECT_EQ(u16At(stored, 14), 24);
  EXPECT_EQ(u32At(stored, 16), 0u) << "compression";
  // Rounds a row up to a multiple of four bytes: 93 pixels take 279 bytes and are stored as 280,
  // while 120 pixels take 360 and need no padding. The whole files are then 54 + 280 * 88 = 24694
  // and 54 + 360 * 144 = 51894 bytes.
  const std::size_t rowSize = (static_cast<std::size_t>(picture.width) * 3 + 3) / 4 * 4;
  EXPECT_EQ(bytes.size(), 54 + rowSize * static_cast<std::size_t>(picture.height));
  const platform::Bitmap bitmap = platform::readStoredBitmap(stored, picture.name);
  EXPECT_EQ(bitmap.width(), picture.width);
  EXPECT_EQ(bitmap.height(), picture.height);
}

INSTANTIATE_TEST_SUITE_P(BothWindows, WindowPictureTest, testing::ValuesIn(kPictures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ArrowKeysPicture, IsDrawnInGreysOnWhite) {
  const std::vector<std::uint8_t> bytes = readResourceFile("pictures/AIDE_FLECHES.bmp");
  const platform::Bitmap keys = platform::readStoredBitmap(std::span(bytes).subspan(14), "AIDE_FLECHES");
  EXPECT_EQ(keys.pixel(0, 0), kWhite);
  int coloured = 0;
  int drawn = 0;
  for (int y = 0; y < keys.height(); ++y) {
    for (int x = 0; x < keys.width(); ++x) {
      const platform::Rgb p = keys.pixel(x, y);
      // The comparison adds 1 for a pixel whose three channels are not all equal.
      coloured += p.red != p.green || p.green != p.blue;
      // Red alone can stand for brightness, because the check on coloured demands equal channels.
      drawn += p.red < 160;
    }
  }
  EXPECT_EQ(coloured, 0);
  EXPECT_GT(drawn, 300) << "lines dark enough to see";
}

}  // namespace
}  // namespace art_tests

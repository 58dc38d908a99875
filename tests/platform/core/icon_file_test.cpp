// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/icon_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/errors.h"

namespace {

using platform::EInvalidGraphic;
using platform::readIconImages;

// Stores the low `bytes` bytes of `value`, lowest first, and drops the rest: 40 over four bytes
// becomes 28 00 00 00 in hexadecimal. `data` must already be long enough.
void put(std::vector<std::uint8_t>& data, std::size_t offset, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) data[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The size and depth are what the directory entry will state; `bytes` is the image's whole block,
// copied as it stands. Nothing ties the two together, so they can be made to disagree.
struct StoredImage {
  int width;
  int height;
  std::uint16_t bitsPerPixel;
  std::vector<std::uint8_t> bytes;
};

// An image as an icon file keeps it: the info header, then `pixelBytes` bytes counting up
// from `first`, then a clear mask.
StoredImage infoImage(int width, int height, std::uint16_t bitsPerPixel, std::size_t pixelBytes, std::uint8_t first) {
  std::vector<std::uint8_t> bytes(40);
  put(bytes, 0, 40, 4);
  put(bytes, 4, static_cast<std::uint32_t>(width), 4);
  // The header's height counts the colour rows and the mask rows together, so an image of 2 rows
  // states 4.
  put(bytes, 8, static_cast<std::uint32_t>(height) * 2, 4);
  put(bytes, 12, 1, 2);
  put(bytes, 14, bitsPerPixel, 2);
  for (std::size_t at = 0; at < pixelBytes; ++at) bytes.push_back(static_cast<std::uint8_t>(first + at));
  // The mask has one bit per pixel, with rows padded to 32 bits: a width of 3 gives (3 + 31) / 32
  // * 4 = 4 bytes a row, 8 for two rows. The resize fills them with zeros.
  bytes.resize(bytes.size() + (static_cast<std::size_t>(width) + 31) / 32 * 4 * static_cast<std::size_t>(height));
  return {width, height, bitsPerPixel, std::move(bytes)};
}

// At four bytes a pixel the rows are already multiples of four and need no padding: 3 x 2 makes 24
// bytes.
StoredImage colourImage(int width, int height, std::uint8_t first) {
  return infoImage(width, height, 32, static_cast<std::size_t>(width) * 4 * static_cast<std::size_t>(height), first);
}

// Lays out a 6-byte header, one 16-byte directory entry per image, then the image blocks in the
// same order. The directory is sized up front, so appending blocks never moves an entry.
std::vector<std::uint8_t> iconFile(const std::vector<StoredImage>& images) {
  std::vector<std::uint8_t> data(6 + 16 * images.size());
  put(data, 2, 1, 2);
  put(data, 4, static_cast<std::uint32_t>(images.size()), 2);
  for (std::size_t index = 0; index < images.size(); ++index) {
    const std::size_t entry = 6 + 16 * index;
    // One byte cannot hold 256, which the format writes as 0; the modulo gives just that.
    data[entry] = static_cast<std::uint8_t>(images[index].width % 256);
    data[entry + 1] = static_cast<std::uint8_t>(images[index].height % 256);
    put(data, entry + 4, 1, 2);
    put(data, entry + 6, images[index].bitsPerPixel, 2);
    put(data, entry + 8, static_cast<std::uint32_t>(images[index].bytes.size()), 4);
    // The image's offset is the length so far, so it must be written before the block is appended.
    // With four entries the first block lands at 6 + 4 * 16 = 70.
    put(data, entry + 12, static_cast<std::uint32_t>(data.size()), 4);
    data.insert(data.end(), images[index].bytes.begin(), images[index].bytes.end());
  }
  return data;
}

// A picture of 3 x 2, a plain one of the same size, a compressed one and a square of 256.
std::vector<StoredImage> programLikeIcon() {
  // The block opens with the PNG signature where the others have an info header, though its entry
  // states 32 bits per pixel; the depth alone does not mark a readable colour image.
  StoredImage compressed{16, 16, 32, {0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0}};
  // The plain picture's 8 + 8 bytes are a two-colour table of four bytes a colour, then two 1-bit
  // rows padded to four bytes.
  return {colourImage(3, 2, 1), infoImage(3, 2, 1, 8 + 8, 0), compressed, colourImage(256, 256, 7)};
}

TEST(IconFile, ColourImagesAreReadInPlaceInTheDirectorysOrderAndTheOthersLeftOut) {
  const std::vector<std::uint8_t> data = iconFile(programLikeIcon());
  const auto images = readIconImages(data, "MAINICON");
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(images[0].width, 3);
  EXPECT_EQ(images[0].height, 2);
  ASSERT_EQ(images[0].bgraBottomUp.size(), 3u * 4 * 2);
  EXPECT_EQ(images[0].bgraBottomUp.front(), 1) << "the first byte after the header";
  // The 24 pixel bytes count up from 1, so ending on 24 shows that the zeros of the mask are left
  // out.
  EXPECT_EQ(images[0].bgraBottomUp.back(), 24);
  EXPECT_GE(images[0].bgraBottomUp.data(), data.data()) << "a view into the data";
  EXPECT_EQ(images[1].width, 256) << "the directory's 0 stands for 256";
  EXPECT_EQ(images[1].height, 256);
  EXPECT_EQ(images[1].bgraBottomUp.size(), 256u * 4 * 256);
  EXPECT_EQ(images[1].bgraBottomUp.front(), 7);
}

TEST(IconFile, AskedForTheFirstImageAloneTheOthersAreNotLookedAt) {
  std::vector<std::uint8_t> data = iconFile(programLikeIcon());
  // The square's header, past the first three images, says another width: read whole, refused.
  const std::size_t squareHeader = data.size() - 40 - 256 * 4 * 256 - 256 * 256 / 8;
  // Changes the low byte of the width, turning 256 (00 01) into 265 (09 01), while the directory
  // still says 256.
  data[squareHeader + 4] = 9;
  EXPECT_THROW(readIconImages(data, "MAINICON"), EInvalidGraphic);
  // The limit of 1 is met by the first picture, so the damaged square is never reached.
  const auto first = readIconImages(data, "MAINICON", 1);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].width, 3);
}

TEST(IconFile, AnIconWithNoColourImageHasNone) {
  // A well-formed file without a colour image gives an empty result, not an error; the same goes
  // for a directory with no entries.
  EXPECT_TRUE(readIconImages(iconFile({infoImage(3, 2, 1, 16, 0)}), "MAINICON").empty());
  EXPECT_TRUE(readIconImages(iconFile({}), "MAINICON").empty());
}

// One way to spoil a valid icon file, applied in place; `what` names the case in failures.
struct Damage {
  const char* what;
  std::function<void(std::vector<std::uint8_t>&)> apply;
};

// Offsets into iconFile(programLikeIcon()): the directory's entries start at 6, 16 bytes each;
// the first image's header at 6 + 4 * 16.
constexpr std::size_t kFirstEntry = 6;
constexpr std::size_t kFirstImage = 6 + 4 * 16;

TEST(IconFile, DamagedDataIsRefusedNamingTheResource) {
  // Most cases touch the first image, a 3 x 2 picture whose block is 40 + 24 + 8 = 72 bytes.
  // Cutting the data to 6 + 3 * 16 = 54 bytes leaves three of the four promised entries, and the
  // last case states 63 bytes, one short of header and pixels.
  const Damage damages[] = {
      {"shorter than its header", [](auto& data) { data.resize(5); }},
      {"a cursor, not an icon", [](auto& data) { put(data, 2, 2, 2); }},
      {"a directory longer than the data", [](auto& data) { data.resize(kFirstEntry + 3 * 16); }},
      {"an image that starts past the end", [](auto& data) { put(data, kFirstEntry + 12, static_cast<std::uint32_t>(data.size()) + 1, 4); }},
      {"an image that runs past the end", [](auto& data) { put(data, kFirstEntry + 8, 0xffffffff, 4); }},
      {"a header cut short", [](auto& data) { put(data, kFirstEntry + 8, 20, 4); }},
      {"a width the directory contradicts", [](auto& data) { put(data, kFirstImage + 4, 4, 4); }},
      {"a height not counting the mask", [](auto& data) { put(data, kFirstImage + 8, 2, 4); }},
      {"compressed pixels", [](auto& data) { put(data, kFirstImage + 16, 3, 4); }},
      {"fewer pixels than the size says", [](auto& data) { put(data, kFirstEntry + 8, 40 + 3 * 4 * 2 - 1, 4); }},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    // Built afresh for each case, so that one damage cannot hide behind an earlier one.
    std::vector<std::uint8_t> data = iconFile(programLikeIcon());
    damage.apply(data);
    try {
      readIconImages(data, "MAINICON");
      // Unlike FAIL, this does not return, so the remaining cases still run.
      ADD_FAILURE() << "read as an icon";
    } catch (const EInvalidGraphic& error) {
      EXPECT_NE(std::string(error.what()).find("MAINICON"), std::string::npos) << error.what();
    }
  }
}

}  // namespace

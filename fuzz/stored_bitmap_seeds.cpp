// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The seed inputs of the stored bitmap fuzz target: every bitmap resource of the game, small
// well-formed bitmaps for each row padding, and broken variants of each header field and length.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "fuzz/seed_corpora.h"
#include "game/sprite_names.h"
#include "platform/core/bitmap.h"
#include "platform/core/resources.h"

namespace fuzz {

namespace {

platform::Bitmap pattern(int width, int height) {
  Bytes rgb;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      rgb.push_back(static_cast<std::uint8_t>(40 * x + 1));
      rgb.push_back(static_cast<std::uint8_t>(60 * y + 2));
      rgb.push_back(static_cast<std::uint8_t>(x ^ y));
    }
  }
  return platform::Bitmap(width, height, std::move(rgb));
}

Bytes stored(int width, int height) { return platform::writeStoredBitmap(pattern(width, height), 2834); }

Bytes withField(Bytes data, std::size_t offset, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    data.at(offset + static_cast<std::size_t>(i)) = static_cast<std::uint8_t>(value >> (8 * i));
  }
  return data;
}

Bytes cut(const Bytes& data, std::size_t length) {
  return Bytes(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(length));
}

// The same pixels with the rows packed end to end, as a writer that forgets the padding makes them.
Bytes unpadded(int width, int height) {
  const Bytes padded = stored(width, height);
  const std::size_t row = static_cast<std::size_t>(width) * 3;
  const std::size_t paddedRow = (row + 3) / 4 * 4;
  Bytes data = cut(padded, platform::kBitmapInfoHeaderSize);
  for (int y = 0; y < height; ++y) {
    const std::size_t offset = platform::kBitmapInfoHeaderSize + paddedRow * static_cast<std::size_t>(y);
    const auto start = padded.begin() + static_cast<std::ptrdiff_t>(offset);
    data.insert(data.end(), start, start + static_cast<std::ptrdiff_t>(row));
  }
  return data;
}

// A whole BMP file: the 14-byte file header in front of the stored form.
Bytes bmpFile(const Bytes& dib) {
  const std::uint32_t size = static_cast<std::uint32_t>(dib.size() + 14);
  Bytes data = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0};
  data = withField(data, 2, size, 4);
  data.insert(data.end(), dib.begin(), dib.end());
  return data;
}

}  // namespace

Corpus storedBitmapSeeds() {
  Corpus corpus;
  for (const platform::ResourceEntry& entry : platform::ownResources()) {
    if (entry.type == platform::kBitmapResource) {
      corpus["sprite-" + std::string(entry.name) + ".dib"] = Bytes(entry.data.begin(), entry.data.end());
    }
  }
  if (corpus.empty()) throw std::runtime_error("the game has no bitmap resources");

  corpus["valid-1x1-row-padded-by-1.dib"] = stored(1, 1);
  corpus["valid-2x3-rows-padded-by-2.dib"] = stored(2, 3);
  corpus["valid-3x2-rows-padded-by-3.dib"] = stored(3, 2);
  corpus["valid-4x2-rows-unpadded.dib"] = stored(4, 2);
  Bytes trailing = stored(5, 3);
  trailing.insert(trailing.end(), {0xAB, 0xCD, 0xEF, 0x01, 0x23});
  corpus["valid-5x3-trailing-bytes.dib"] = trailing;
  // Image size, resolutions and important colours are not used by the reader.
  Bytes ignored = withField(stored(5, 3), 20, 0xFFFFFFFFu, 4);
  ignored = withField(ignored, 24, 0x80000000u, 4);
  ignored = withField(ignored, 28, 0xFFFFFFFFu, 4);
  corpus["valid-5x3-unused-fields-set.dib"] = withField(ignored, 36, 7, 4);

  const Bytes base = stored(5, 3);  // rows of 15 bytes padded to 16
  corpus["refused-empty.dib"] = {};
  corpus["refused-header-cut-at-39.dib"] = cut(base, 39);
  corpus["refused-header-without-rows.dib"] = cut(base, 40);
  corpus["refused-rows-short-by-1-byte.dib"] = cut(base, base.size() - 1);
  corpus["refused-rows-unpadded.dib"] = unpadded(5, 3);
  const std::span<const std::uint8_t> frog = platform::findResource(platform::kBitmapResource, game::spriteName(game::Sprite::Frog));
  corpus["refused-frog-short-by-one-row.dib"] = Bytes(frog.begin(), frog.end() - 96);
  corpus["refused-bmp-file-header-in-front.dib"] = bmpFile(base);

  struct FieldCase {
    const char* name;
    std::size_t offset;
    std::uint32_t value;
    int bytes;
  };
  const FieldCase fields[] = {
      {"header-size-0", 0, 0, 4},
      {"header-size-12-core", 0, 12, 4},
      {"header-size-14-file", 0, 14, 4},
      {"header-size-41", 0, 41, 4},
      {"header-size-108-v4", 0, 108, 4},
      {"header-size-124-v5", 0, 124, 4},
      {"width-0", 4, 0, 4},
      {"width-minus-5", 4, static_cast<std::uint32_t>(-5), 4},
      {"width-16385", 4, 16385, 4},
      {"width-int-max", 4, 0x7FFFFFFFu, 4},
      {"width-int-min", 4, 0x80000000u, 4},
      {"width-6-on-5-wide-rows", 4, 6, 4},
      {"height-0", 8, 0, 4},
      {"height-minus-3-top-down", 8, static_cast<std::uint32_t>(-3), 4},
      {"height-16385", 8, 16385, 4},
      {"height-int-max", 8, 0x7FFFFFFFu, 4},
      {"height-int-min", 8, 0x80000000u, 4},
      {"height-4-on-3-rows", 8, 4, 4},
      {"planes-0", 12, 0, 2},
      {"planes-2", 12, 2, 2},
      {"bits-per-pixel-0", 14, 0, 2},
      {"bits-per-pixel-1", 14, 1, 2},
      {"bits-per-pixel-4", 14, 4, 2},
      {"bits-per-pixel-8", 14, 8, 2},
      {"bits-per-pixel-16", 14, 16, 2},
      {"bits-per-pixel-32", 14, 32, 2},
      {"compression-1-rle8", 16, 1, 4},
      {"compression-2-rle4", 16, 2, 4},
      {"compression-3-bitfields", 16, 3, 4},
      {"colours-used-1", 32, 1, 4},
      {"colours-used-256", 32, 256, 4},
  };
  for (const FieldCase& field : fields) {
    corpus["refused-" + std::string(field.name) + ".dib"] = withField(base, field.offset, field.value, field.bytes);
  }
  // The largest sides allowed, over a few rows only: refused before anything that size is made.
  corpus["refused-16384x16384-over-3-rows.dib"] = withField(withField(base, 4, 16384, 4), 8, 16384, 4);
  return corpus;
}

}  // namespace fuzz

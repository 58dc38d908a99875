// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/art/byte_writer.h"
#include "tools/art/window_pictures.h"

namespace art {

// Puts a file header in front of the stored bitmap, which is built first because the header
// records its size.
std::vector<std::uint8_t> encodeBmpFile(const platform::Bitmap& picture, std::int32_t pixelsPerMetre) {
  constexpr std::uint32_t kFileHeaderSize = 14;
  const std::vector<std::uint8_t> stored = platform::writeStoredBitmap(picture, pixelsPerMetre);
  ByteWriter out;
  out.u8('B');
  out.u8('M');
  out.u32(static_cast<std::uint32_t>(kFileHeaderSize + stored.size()));
  out.u32(0);  // reserved
  // Where the pixels start, counted from the start of the file: straight after the two headers,
  // with no colour table between.
  out.u32(static_cast<std::uint32_t>(kFileHeaderSize + platform::kBitmapInfoHeaderSize));
  out.append(stored);
  return out.take();
}

}  // namespace art

// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/icon_file.h"

#include <cstddef>
#include <string>

#include "platform/core/errors.h"

namespace platform {

namespace {

// Walks an icon file's directory and follows each entry to its image, keeping the 32-bit
// uncompressed ones. Images of another kind are skipped, while a truncated or contradictory one
// refuses the whole file through refuse. The results are views into the caller's data, which must
// outlive them.
constexpr std::size_t kDirectoryHeaderSize = 6;
constexpr std::size_t kDirectoryEntrySize = 16;
constexpr std::size_t kInfoHeaderSize = 40;

std::uint16_t readU16(std::span<const std::uint8_t> data, std::size_t offset) {
  return static_cast<std::uint16_t>(data[offset] | data[offset + 1] << 8);
}

std::uint32_t readU32(std::span<const std::uint8_t> data, std::size_t offset) {
  return static_cast<std::uint32_t>(readU16(data, offset)) | static_cast<std::uint32_t>(readU16(data, offset + 2)) << 16;
}

[[noreturn]] void refuse(std::string_view name, std::string_view why) {
  throw EInvalidGraphic("Icône incorrecte : " + std::string(name) + " (" + std::string(why) + ")");
}

// A side as the directory gives it: one byte, 0 standing for 256.
int directorySide(std::uint8_t stored) { return stored == 0 ? 256 : stored; }

}  // namespace

// Skipped images do not count towards most, so asking for one gives the first usable image, not
// the first entry. The result is empty when none qualifies.
std::vector<IconImage> readIconImages(std::span<const std::uint8_t> data, std::string_view name, std::size_t most) {
  if (data.size() < kDirectoryHeaderSize) refuse(name, "en-tête tronqué");
  if (readU16(data, 0) != 0 || readU16(data, 2) != 1) refuse(name, "pas une icône");
  const std::size_t count = readU16(data, 4);
  if (data.size() < kDirectoryHeaderSize + count * kDirectoryEntrySize) refuse(name, "répertoire tronqué");

  std::vector<IconImage> images;
  for (std::size_t index = 0; index < count && images.size() < most; ++index) {
    const std::size_t entry = kDirectoryHeaderSize + index * kDirectoryEntrySize;
    const int width = directorySide(data[entry]);
    const int height = directorySide(data[entry + 1]);
    const std::uint32_t size = readU32(data, entry + 8);
    const std::uint32_t offset = readU32(data, entry + 12);
    // Compares by subtraction because offset + size could overflow 32 bits; testing offset first
    // keeps the subtraction from wrapping.
    if (offset > data.size() || size > data.size() - offset) refuse(name, "image hors du fichier");
    const std::span<const std::uint8_t> image = data.subspan(offset, size);
    // A compressed image starts with its own signature instead of a header; it is left out.
    if (image.size() < 4 || readU32(image, 0) != kInfoHeaderSize) continue;
    // Only the first four bytes are known to exist so far; the fields read below, up to offset 19,
    // need the whole header.
    if (image.size() < kInfoHeaderSize) refuse(name, "en-tête d'image tronqué");
    // The depth comes from the image's own header, not from its directory entry.
    if (readU16(image, 14) != 32) continue;
    // The header counts the colour rows and the mask rows together.
    if (readU32(image, 4) != static_cast<std::uint32_t>(width) ||
        readU32(image, 8) != 2 * static_cast<std::uint32_t>(height)) {
      refuse(name, "taille contradictoire");
    }
    if (readU32(image, 16) != 0) refuse(name, "compression non prise en charge");
    // Rows of 4-byte pixels need no padding, so a 32 by 32 image takes 4096 bytes. The mask rows
    // that follow are neither required nor part of the view.
    const std::size_t pixelBytes = static_cast<std::size_t>(width) * 4 * static_cast<std::size_t>(height);
    if (image.size() - kInfoHeaderSize < pixelBytes) refuse(name, "pixels tronqués");
    images.push_back({width, height, image.subspan(kInfoHeaderSize, pixelBytes)});
  }
  return images;
}

}  // namespace platform

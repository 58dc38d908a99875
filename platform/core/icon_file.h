// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The colour images of a Windows icon file (.ico), read in place from the program's own
// resource: the window system is handed their pixels as they are stored, with no picture
// library to load and nothing to decompress.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

struct IconImage {
  int width = 0;
  int height = 0;
  // Bottom-up rows of width * 4 bytes, each pixel blue, green, red, alpha: a view into the data read.
  std::span<const std::uint8_t> bgraBottomUp;
};

// The 32-bit images of an icon file, in the order of its directory, `most` of them at most; the
// others (fewer colours, or compressed) are left out. Only the headers of the images read are
// looked at, so asking for the first one leaves the pages of the others untouched. Throws
// EInvalidGraphic, naming `name`, when the directory or an image's header does not fit in the
// data or contradicts itself; never reads past data.
std::vector<IconImage> readIconImages(std::span<const std::uint8_t> data, std::string_view name,
                                      std::size_t most = SIZE_MAX);

}  // namespace platform

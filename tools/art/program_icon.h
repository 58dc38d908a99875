// The program's icon: a snake's head in profile, and the Windows icon file that carries it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/bitmap.h"

namespace art {

inline constexpr int kIconWidth = 50;
inline constexpr int kIconHeight = 39;

platform::Bitmap drawIconPicture();

// An .ico file of two images the size of `picture`: the picture itself at 32 bits per pixel,
// wholly opaque, and a plain white one at 1 bit per pixel for displays without colour.
std::vector<std::uint8_t> encodeIcon(const platform::Bitmap& picture);

}  // namespace art

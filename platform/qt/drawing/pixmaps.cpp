// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/drawing/pixmaps.h"

#include <bit>
#include <cstring>

#include "platform/core/errors.h"
#include "platform/core/icon_file.h"
#include "platform/core/resources.h"

namespace platform {

QImage toImage(const Bitmap& bitmap) {
  return QImage(bitmap.rgbBytes().data(), bitmap.width(), bitmap.height(), bitmap.width() * 3, QImage::Format_RGB888);
}

QPixmap toPixmap(const Bitmap& bitmap) { return QPixmap::fromImage(toImage(bitmap)); }

namespace {

// The image turned top-down. Qt's 32-bit format with alpha is the stored byte order on a
// little-endian machine, so each row is copied whole there.
QImage iconPicture(const IconImage& stored) {
  QImage picture(stored.width, stored.height, QImage::Format_ARGB32);
  const auto rowBytes = static_cast<std::size_t>(stored.width) * 4;
  for (int y = 0; y < stored.height; ++y) {
    const std::uint8_t* from = stored.bgraBottomUp.data() + static_cast<std::size_t>(stored.height - 1 - y) * rowBytes;
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(picture.scanLine(y), from, rowBytes);
    } else {
      auto* to = reinterpret_cast<QRgb*>(picture.scanLine(y));
      for (int x = 0; x < stored.width; ++x, from += 4) to[x] = qRgba(from[2], from[1], from[0], from[3]);
    }
  }
  return picture;
}

}  // namespace

QIcon iconResource(std::string_view name) {
  try {
    QIcon icon;
    for (const IconImage& stored : readIconImages(findResource(kIconResource, name), name, 1)) {
      icon.addPixmap(QPixmap::fromImage(iconPicture(stored)));
    }
    return icon;
  } catch (const EResNotFound&) {
    return {};
  } catch (const EInvalidGraphic&) {
    return {};
  }
}

}  // namespace platform

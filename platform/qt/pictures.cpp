// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/pictures.h"

#include "platform/core/errors.h"
#include "platform/core/resources.h"

namespace platform {

QImage toImage(const Bitmap& bitmap) {
  // QImage uses these bytes in place, so they must outlive it. The explicit stride says rows are
  // unpadded: 10 pixels take 30 bytes, where QImage would otherwise assume 32.
  return QImage(bitmap.rgbBytes().data(), bitmap.width(), bitmap.height(), bitmap.width() * 3, QImage::Format_RGB888);
}

QPixmap toPixmap(const Bitmap& bitmap) { return QPixmap::fromImage(toImage(bitmap)); }

// A missing resource and undecodable data both give a null icon.
QIcon iconResource(std::string_view name) {
  try {
    const std::span<const std::uint8_t> data = findResource(kIconResource, name);
    QPixmap icon;
    if (!icon.loadFromData(data.data(), static_cast<uint>(data.size()), "ICO")) return {};
    return QIcon(icon);
  } catch (const EResNotFound&) {
    return {};
  }
}

}  // namespace platform

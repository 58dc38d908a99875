// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/resources.h"

#include <string>

#include "platform/core/errors.h"

namespace platform {

// Goes through the table in order, so the first entry wins if two share a type and name. Both must
// match exactly, case included. The result is a view of the entry's bytes, not a copy.
std::span<const std::uint8_t> findResource(std::string_view type, std::string_view name) {
  for (const ResourceEntry& entry : ownResources()) {
    if (entry.type == type && entry.name == name) return entry.data;
  }
  throw EResNotFound("Ressource " + std::string(name) + " introuvable");
}

Bitmap loadBitmapResource(std::string_view name) {
  return readStoredBitmap(findResource(kBitmapResource, name), name);
}

}  // namespace platform

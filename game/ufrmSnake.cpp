// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/ufrmSnake.h"

#include <stdexcept>
#include <string_view>

#include "game/constants.h"
#include "game/sprite_names.h"
#include "platform/core/resources.h"

namespace game {

namespace {

// Builds a segment from its kind and cell. The kind is turned into a resource name first, so an
// unknown one throws before a bitmap is loaded.
std::string_view startingPictureOf(std::int32_t kind) {
  switch (kind) {
    case skHead: return spriteName(Sprite::HeadRight);
    case skBody: return spriteName(Sprite::BodyRight);
    case skTail: return spriteName(Sprite::BackRight);
    default: throw std::invalid_argument("TSnake: unknown segment kind");
  }
}

}  // namespace

// Picture points at this object's own Image, so a segment must stay where it was built.
TSnake::TSnake(std::int32_t Kind, std::int32_t Col, std::int32_t Row)
    : Image(platform::loadBitmapResource(startingPictureOf(Kind))),
      Col(Col),
      Row(Row),
      Picture(&Image),
      Kind(Kind) {}

}  // namespace game

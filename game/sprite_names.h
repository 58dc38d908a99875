// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The thirteen pictures of the sprite set, in its member order, and the names of the bitmap
// resources they are loaded from: the one list of them, read by the sprite set, the build's
// resource list (which takes the quoted names between the braces of kSpriteNames), the art
// generator and the tests.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace game {

enum class Sprite : std::size_t {
  HeadUp, HeadDown, HeadLeft, HeadRight,
  BodyUp, BodyDown, BodyLeft, BodyRight,
  BackUp, BackDown, BackLeft, BackRight,
  Frog,
};
inline constexpr std::size_t kSpriteCount = 13;

inline constexpr std::array<std::string_view, kSpriteCount> kSpriteNames{
    "HEADUP", "HEADDOWN", "HEADLEFT", "HEADRIGHT",
    "BODYUP", "BODYDOWN", "BODYLEFT", "BODYRIGHT",
    "BACKUP", "BACKDOWN", "BACKLEFT", "BACKRIGHT",
    "GRENOUILLE"};

constexpr std::string_view spriteName(Sprite sprite) { return kSpriteNames[static_cast<std::size_t>(sprite)]; }

// The snake's pictures come as three kinds of piece, each in the four directions of travel.
enum class SnakePiece : std::size_t { Head, Body, Tail };
enum class Travel : std::size_t { Up, Down, Left, Right };
inline constexpr std::array kSnakePieces{SnakePiece::Head, SnakePiece::Body, SnakePiece::Tail};
inline constexpr std::array kTravels{Travel::Up, Travel::Down, Travel::Left, Travel::Right};

constexpr Sprite snakeSprite(SnakePiece piece, Travel travel) {
  return static_cast<Sprite>(static_cast<std::size_t>(piece) * kTravels.size() + static_cast<std::size_t>(travel));
}

}  // namespace game

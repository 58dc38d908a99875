// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws every picture of the game and writes it under the resource folder given as the only
// argument. Run by hand (the `art` target) when the art changes; the output is committed.
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/sprite_names.h"
#include "platform/core/bitmap.h"
#include "tools/art/bitmap_turns.h"
#include "tools/art/desktop_icons.h"
#include "tools/art/frog_sprite.h"
#include "tools/art/program_icon.h"
#include "tools/art/snake_sprites.h"
#include "tools/art/window_pictures.h"

namespace {

// Nobody reads the resolution of the sprites; these are 72 and 200 dots per inch.
constexpr std::int32_t kSnakePixelsPerMetre = 2834;
constexpr std::int32_t kFrogPixelsPerMetre = 7874;
// The windows are laid out at 96 dots per inch.
constexpr std::int32_t kWindowPicturePixelsPerMetre = 3780;

void writeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::filesystem::path spriteFile(const std::filesystem::path& bitmaps, game::Sprite sprite) {
  return bitmaps / (std::string(game::spriteName(sprite)) + ".dib");
}

// Writes the piece's four pictures from its one upward drawing.
void writeFourWays(const std::filesystem::path& bitmaps, game::SnakePiece piece, const platform::Bitmap& up) {
  const auto write = [&](game::Travel travel, const platform::Bitmap& picture) {
    writeFile(spriteFile(bitmaps, game::snakeSprite(piece, travel)),
              platform::writeStoredBitmap(picture, kSnakePixelsPerMetre));
  };
  write(game::Travel::Up, up);
  write(game::Travel::Down, art::turnHalf(up));
  write(game::Travel::Left, art::turnQuarterAnticlockwise(up));
  write(game::Travel::Right, art::turnQuarterClockwise(up));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: art_generator <resource folder>\n";
    return EXIT_FAILURE;
  }
  try {
    const std::filesystem::path resources = argv[1];
    const std::filesystem::path bitmaps = resources / "bitmaps";
    writeFourWays(bitmaps, game::SnakePiece::Head, art::drawHeadUp());
    writeFourWays(bitmaps, game::SnakePiece::Body, art::drawBodyUp());
    writeFourWays(bitmaps, game::SnakePiece::Tail, art::drawTailUp());
    writeFile(spriteFile(bitmaps, game::Sprite::Frog), platform::writeStoredBitmap(art::drawFrog(), kFrogPixelsPerMetre));
    std::vector<QImage> squareIcons;
    for (const int size : art::kDesktopIconSizes) squareIcons.push_back(art::drawDesktopIcon(size));
    writeFile(resources / "icons" / "MAINICON.ico", art::encodeIcon(art::drawIconPicture(), squareIcons));
    writeFile(resources / "pictures" / "AIDE_FLECHES.bmp",
              art::encodeBmpFile(art::drawArrowKeys(), kWindowPicturePixelsPerMetre));
    writeFile(resources / "pictures" / "APROPOS_SERPENT.bmp",
              art::encodeBmpFile(art::drawAboutPicture(), kWindowPicturePixelsPerMetre));
  } catch (const std::exception& error) {
    std::cerr << "art_generator: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

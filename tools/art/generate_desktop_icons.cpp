// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the desktop icons into <folder>/hicolor/<n>x<n>/apps/jeu-du-serpent.png, the layout
// of the icon theme they are installed into. Run by hand (the `art` target) when the art
// changes; the output is committed.
#include <QImage>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/art/desktop_icons.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: desktop_icon_generator <icon folder>\n";
    return EXIT_FAILURE;
  }
  const std::filesystem::path folder = argv[1];
  for (const int size : art::kDesktopIconSizes) {
    const std::string square = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path apps = folder / "hicolor" / square / "apps";
    std::filesystem::create_directories(apps);
    const std::filesystem::path file = apps / "jeu-du-serpent.png";
    if (!art::drawDesktopIcon(size).save(QString::fromStdString(file.string()), "PNG")) {
      std::cerr << "desktop_icon_generator: cannot write " << file.string() << '\n';
      return EXIT_FAILURE;
    }
  }
  return EXIT_SUCCESS;
}

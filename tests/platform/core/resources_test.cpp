// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/resources.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/errors.h"

namespace {

using platform::EInvalidGraphic;
using platform::EResNotFound;
using platform::findResource;
using platform::loadBitmapResource;

std::string text(std::span<const std::uint8_t> bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(Resources, AreFoundByTypeAndName) {
  EXPECT_EQ(text(findResource("TEXT", "GREETING")), "Bonjour");
  // The 40-byte header and two rows of three pixels, each padded from 9 to 12 bytes.
  EXPECT_EQ(findResource("BITMAP", "TINY").size(), 64u);
}

TEST(Resources, AMissingOneNamesItselfInTheError) {
  // The second pair asks for a name that exists under TEXT but not under BITMAP; the third differs
  // from a real name in case alone. Lookup therefore depends on the type and on exact spelling.
  for (const auto& [type, name] : {std::pair{"TEXT", "NOPE"}, std::pair{"BITMAP", "GREETING"}, std::pair{"TEXT", "greeting"}}) {
    try {
      findResource(type, name);
      FAIL() << type << " " << name << " was found";
    } catch (const EResNotFound& error) {
      EXPECT_EQ(std::string(error.what()), "Ressource " + std::string(name) + " introuvable");
    }
  }
}

TEST(Resources, BitmapResourcesLoadAndBrokenOnesAreRefused) {
  const platform::Bitmap tiny = loadBitmapResource("TINY");
  EXPECT_EQ(tiny.width(), 3);
  EXPECT_EQ(tiny.height(), 2);
  EXPECT_EQ(tiny.pixel(0, 0), (platform::Rgb{255, 0, 0}));
  EXPECT_EQ(tiny.pixel(2, 1), (platform::Rgb{128, 128, 128}));
  // This resource is found and its content refused, while the next fails at the lookup; the two
  // error types keep these apart.
  EXPECT_THROW(loadBitmapResource("TRUNCATED"), EInvalidGraphic);
  EXPECT_THROW(loadBitmapResource("ABSENT"), EResNotFound);
}

}  // namespace

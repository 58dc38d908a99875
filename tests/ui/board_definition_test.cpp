// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's rectangle, which the program knows before it reads any window definition (the
// scale the windows are drawn at is chosen first), is the one its definition gives.
#include <gtest/gtest.h>

#include <QFile>
#include <QRect>
#include <QXmlStreamReader>
#include <optional>

#include "ui/ufrmplateau.h"

namespace ui::testing {
namespace {

// The geometry property of the definition's top-level widget.
std::optional<QRect> definedGeometry(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QXmlStreamReader xml(&file);
  int depth = 0;
  bool inGeometry = false;
  QRect rect;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      if (xml.name() == QLatin1String("widget")) ++depth;
      if (depth == 1 && xml.name() == QLatin1String("property") &&
          xml.attributes().value(QLatin1String("name")) == QLatin1String("geometry")) {
        inGeometry = true;
      } else if (inGeometry && xml.name() == QLatin1String("x")) {
        rect.moveLeft(xml.readElementText().toInt());
      } else if (inGeometry && xml.name() == QLatin1String("y")) {
        rect.moveTop(xml.readElementText().toInt());
      } else if (inGeometry && xml.name() == QLatin1String("width")) {
        rect.setWidth(xml.readElementText().toInt());
      } else if (inGeometry && xml.name() == QLatin1String("height")) {
        rect.setHeight(xml.readElementText().toInt());
      }
    } else if (xml.isEndElement()) {
      if (inGeometry && xml.name() == QLatin1String("property")) return rect;
      if (xml.name() == QLatin1String("widget")) --depth;
    }
  }
  return std::nullopt;
}

TEST(BoardDefinition, TheDesignedGeometryIsTheDefinitionsWithTheMenuBarAbove) {
  const std::optional<QRect> defined = definedGeometry(QStringLiteral(SERPENT_BOARD_DEFINITION));
  ASSERT_TRUE(defined) << "no geometry read from " << SERPENT_BOARD_DEFINITION;
  const QRect designed = Tfrmplateau::DesignedGeometry();
  EXPECT_EQ(designed.topLeft(), defined->topLeft());
  EXPECT_EQ(designed.width(), defined->width());
  // The client area, and the menu bar's 18 pixels above it.
  EXPECT_EQ(designed.height(), defined->height() + 18);
}

}  // namespace
}  // namespace ui::testing

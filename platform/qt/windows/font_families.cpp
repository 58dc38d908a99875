// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/drawing/fonts.h"

#include <QFont>
#include <QStringList>

namespace platform {

void installFontSubstitutions() {
  QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                             QStringList() << QStringLiteral("Comic Neue") << QStringLiteral("Comic Sans"));
  // Liberation Sans has the widths of the fonts the layouts were measured with; DejaVu Sans is
  // wider and would wrap the help window's lines.
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), QStringList() << QStringLiteral("Microsoft Sans Serif")
                                                                            << QStringLiteral("Liberation Sans")
                                                                            << QStringLiteral("DejaVu Sans"));
}

}  // namespace platform
